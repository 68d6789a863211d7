/*
 * Answers the posted requests that create and change user accounts, their roles and majors, a
 * user's own password, and teacher accounts. Handlers answer with a code of their own or throw a
 * Refusal. Rights over users rest on two things: the owner chain, which isBelow() walks, and
 * grantableBy(), which yields the roles and majors that setMemberships() may touch. Teachers have
 * no such chain; their rows are bound to the caller's institution. The table at the end maps
 * request paths to the handlers.
 */
#include "standin/areas/accounts/accounts.h"
#include "standin/demo.h"
#include "standin/password.h"

#include <QRegularExpression>

namespace kovra::standin {
namespace {

// The codes of "usermng/modifyuser".
constexpr int kNotOneself = 10;
constexpr int kNotBelow = 20;
constexpr int kTooWeak = 60;

QStringList listOf(const Request& request, const QString& field)
{
    return request.text(field).split(',', Qt::SkipEmptyParts);
}

/// Two kinds of character at least among lower case, upper case, digits and the rest; not the login, and
/// not one run of the alphabet or of digits.
bool isStrongEnough(const QString& password, const QString& login)
{
    if (password.size() < 6 || password.compare(login, Qt::CaseInsensitive) == 0)
        return false;
    const QRegularExpression kinds[]{QRegularExpression("[a-z]"), QRegularExpression("[A-Z]"),
                                     QRegularExpression("[0-9]"), QRegularExpression("[^a-zA-Z0-9]")};
    int found = 0;
    for (const QRegularExpression& kind : kinds)
        found += password.contains(kind);
    // The run test compares neighbouring code units over the whole password. "/01234" shows two
    // kinds, but each character is one above the last, so it is refused; "abc123" passes because
    // "1" does not directly follow "c".
    bool isRun = true;
    for (qsizetype i = 1; i < password.size(); ++i)
        isRun = isRun && password[i].unicode() == password[i - 1].unicode() + 1;
    return found >= 2 && !isRun;
}

bool holdsRole(const Call& call, int user, int role)
{
    return call.db.value("select 1 from y_js_yh where yx_uid=? and yxjs_h=?", {user, role}).isValid();
}

/// What the caller may hand out: the top user every role fit for the institution's kind and every major
/// of the year; anyone else what they hold.
struct Grantable
{
    QSet<int> roles;
    QSet<int> majors;
};

QSet<int> keysOf(const RowSet& rows)
{
    QSet<int> keys;
    for (const Row& row : rows)
        keys.insert(row.integer(0));
    return keys;
}

Grantable grantableBy(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int year = call.workingYear();
    if (user.isTopUser) {
        const int kindBit = user.institution > 1100000 && user.institution < 9999999 ? 16 : 1;
        // A role qualifies only when each of its functions has the bit, since one that lacks it
        // brings the minimum down to 0. For bit 16, functions with foryx 17 and 16 give 16 and
        // pass, while 17 and 1 give 0 and fail. The join leaves out a role without functions.
        return {keysOf(db.select("select jf.yxjs_h from y_js_func jf join y_func f on f.yf_h=jf.yf_h"
                                 " group by jf.yxjs_h having min(bitand(f.foryx,?))=?",
                                 {kindBit, kindBit})),
                keysOf(db.select("select yxzy_h from y_yxzy where yx_h=? and yxzy_nf=?",
                                 {user.institution, year}))};
    }
    return {keysOf(db.select("select yxjs_h from y_js_yh where yx_uid=?", {user.key})),
            keysOf(db.select("select yxzy_h from y_user_zy where yx_uid=? and yx_h=? and yxzy_nf=?",
                             {user.key, user.institution, year}))};
}

/// Only a holder of the user-management role works on accounts.
void requireManager(const Call& call)
{
    require(holdsRole(call, call.user.key, demo::UserManagement), NoPermission);
}

bool isBelow(const Call& call, int user)
{
    // The walk starts with the accounts whose owner is the caller, not with the caller, and adds
    // level by level the accounts those own. This is why modifyUser() treats one's own account
    // apart. The union drops repeated rows, so the recursion ends even if owners form a circle.
    return call.db
        .value("with recursive below(uid) as (select yx_uid from y_yxuser where owner=?"
               " union select u.yx_uid from y_yxuser u join below b on u.owner=b.uid)"
               " select 1 from below where uid=?",
               {call.user.key, user})
        .isValid();
}

/// Sets the user's memberships that the caller may hand out to those listed; the others stay.
void setMemberships(const Call& call, int user, const QStringList& listed, const QSet<int>& grantable,
                    const QString& table, const QString& keyField, const QString& scope,
                    const QVariantList& scopeValues)
{
    // The whole list is checked before the first row is removed. toInt() turns a key that is no
    // number into 0, which is then looked up like the others.
    for (const QString& key : listed)
        require(grantable.contains(key.toInt()), NoPermission);
    // Example: the user holds 131 and 132, the caller may grant 132 and 133, and "133" is listed.
    // Then 132 is deleted, 133 is inserted, and 131 stays because the caller has no say over it. A
    // listed key that is already held is deleted here too, so the insert below does not give it a
    // second row.
    for (const Row& held :
         call.db.select(concat("select ", keyField, " from ", table, " where yx_uid=?", scope),
                        QVariantList{user} + scopeValues)) {
        if (grantable.contains(held.integer(0)))
            call.db.exec(concat("delete from ", table, " where yx_uid=? and ", keyField, "=?", scope),
                         QVariantList{user, held.value(0)} + scopeValues);
    }
    for (const QString& key : listed)
        call.db.insert(table, FieldValues{{"yx_uid", user}, {keyField, key.toInt()}}
                                  + (scopeValues.isEmpty() ? FieldValues{}
                                                           : FieldValues{{"yx_h", scopeValues[0]},
                                                                         {"yxzy_nf", scopeValues[1]}}));
}

void setRoles(const Call& call, int user, const QStringList& roles, const Grantable& grantable)
{
    setMemberships(call, user, roles, grantable.roles, "y_js_yh", "yxjs_h", {}, {});
}

void setMajors(const Call& call, int user, const QStringList& majors, const Grantable& grantable)
{
    // The scope keeps the user's majors of other years and other institutions out of the delete.
    setMemberships(call, user, majors, grantable.majors, "y_user_zy", "yxzy_h", " and yx_h=? and yxzy_nf=?",
                   {call.user.institution, call.workingYear()});
}

int activeFlag(const Request& request)
{
    const int active = request.integer("active");
    require(active == 0 || active == 1);
    return active;
}

Reply addUser(const Call& call)
{
    const auto& [db, request, user, root] = call;
    requireManager(call);
    const QString login = request.text("login");
    const QString password = request.text("passwd");
    require(!isBlank(login) && !password.isEmpty());
    require(!db.value("select 1 from y_yxuser where login=?", {login}).isValid(), Duplicate);
    const int key = db.value("select nvl(max(yx_uid),0)+1 from y_yxuser").toInt();
    // The owner field makes the caller the parent of the new account, so isBelow() will find it
    // for the caller and for those above.
    db.insert("y_yxuser", {{"yx_uid", key},
                           {"login", login},
                           {"passwd_hash", hashPassword(password)},
                           {"xm", request.text("xm")},
                           {"yx_h", user.institution},
                           {"owner", user.key},
                           {"active", activeFlag(request)},
                           {"dlcs", 0}});
    // The account row exists by now; a role or major outside the caller's grant throws and takes
    // the row back with it.
    const Grantable grantable = grantableBy(call);
    setRoles(call, key, listOf(request, "yxjs_hList"), grantable);
    setMajors(call, key, listOf(request, "yxzy_hList"), grantable);
    return Reply::code(key);
}

Reply modifyUser(const Call& call)
{
    const auto& [db, request, user, root] = call;
    requireManager(call);
    const int target = request.integer("yx_uid");
    const bool isOneself = target == user.key;
    // Only the top user gets past this with their own key, so the later tests of isOneself concern
    // the top user alone.
    if (isOneself && !user.isTopUser)
        return Reply::code(kNotOneself);
    if (!isOneself && !isBelow(call, target))
        return Reply::code(kNotBelow);
    const Row account = db.select("select login from y_yxuser where yx_uid=?", {target}).first();
    if (request.has("passwd") && !isStrongEnough(request.text("passwd"), account.text("login")))
        return Reply::code(kTooWeak);

    FieldValues changes;
    if (request.has("xm"))
        changes.append({"xm", request.text("xm")});
    if (request.has("passwd"))
        changes.append({"passwd_hash", hashPassword(request.text("passwd"))});
    // The field has to be sent, as integer() refuses its absence; -5 leaves the flag as it is.
    if (request.integer("active") != -5) {
        require(!isOneself, NoPermission); // Nobody switches their own account off.
        changes.append({"active", activeFlag(request)});
    }
    if (!changes.isEmpty())
        db.update("y_yxuser", changes, "yx_uid=?", {target});
    const Grantable grantable = grantableBy(call);
    // An absent list changes nothing, while a list sent empty removes whatever the caller may
    // grant.
    if (request.has("yxzy_hList"))
        setMajors(call, target, listOf(request, "yxzy_hList"), grantable);
    if (request.has("yxjs_hList")) {
        const QStringList roles = listOf(request, "yxjs_hList");
        // Someone editing their own roles must keep user management in the list, or
        // requireManager() would shut them out afterwards. The key is compared as text, so it has
        // to be sent as plain digits.
        require(!isOneself || roles.contains(QString::number(demo::UserManagement)), NoPermission);
        setRoles(call, target, roles, grantable);
    }
    return Reply::code(0);
}

/// 0 too weak, 1 a wrong old password, 2 done.
Reply changeOwnPassword(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const Row account =
        db.select("select login,passwd_hash from y_yxuser where yx_uid=?", {user.key}).first();
    // The old password is judged first: a wrong one answers 1 even when the new one is too weak.
    if (!passwordMatches(request.text("oldPasswd"), account.text("passwd_hash")))
        return Reply::code(1);
    const QString password = request.text("newPasswd");
    if (!isStrongEnough(password, account.text("login")))
        return Reply::code(0);
    db.update("y_yxuser", {{"passwd_hash", hashPassword(password)}}, "yx_uid=?", {user.key});
    return Reply::code(2);
}

const QStringList kTeacherFields{"xm", "email", "lxdz", "lxdh", "sfz_h", "zhzc"};

Reply addTeacher(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const QString login = request.text("login");
    // The login must have more characters than the institution number has digits: for 101, at
    // least four.
    require(login.size() > QString::number(user.institution).size() && request.text("passwd").size() >= 6);
    require(!db.value("select 1 from j_teacher where login=?", {login}).isValid(), Duplicate);
    const int sex = request.integer("xb");
    require(sex == 1 || sex == 2);
    FieldValues values{{"yx_h", user.institution},
                       {"login", login},
                       {"passwd_hash", hashPassword(request.text("passwd"))},
                       {"xb", sex},
                       {"active", activeFlag(request)}};
    for (const QString& field : kTeacherFields)
        values.append({field, request.text(field)});
    return Reply::code(int(db.insert("j_teacher", values)));
}

/// A field that is not sent stays; "-5" leaves the sex and the active flag.
Reply modifyTeacher(const Call& call)
{
    const auto& [db, request, user, root] = call;
    // The institution is part of the key, so a teacher of another institution counts as absent and
    // is answered with ChangedMeanwhile.
    const QVariantList key{request.integer("teacher_h"), user.institution};
    require(db.value("select 1 from j_teacher where teacher_h=? and yx_h=?", key).isValid(),
            ChangedMeanwhile);
    FieldValues changes;
    for (const QString& field : kTeacherFields) {
        if (request.has(field))
            changes.append({field, request.text(field)});
    }
    if (request.has("passwd")) {
        require(request.text("passwd").size() >= 6);
        changes.append({"passwd_hash", hashPassword(request.text("passwd"))});
    }
    // Like the active flag below, xb must be sent even when it stays: -5 skips it, 1 or 2 is
    // stored, and another value refuses the request.
    if (const int sex = request.integer("xb"); sex != -5) {
        require(sex == 1 || sex == 2);
        changes.append({"xb", sex});
    }
    if (request.integer("active") != -5)
        changes.append({"active", activeFlag(request)});
    if (!changes.isEmpty())
        db.update("j_teacher", changes, "teacher_h=? and yx_h=?", key);
    return Reply::code(0);
}

} // namespace

Actions accountsActions()
{
    return {
        {"usermng/adduser", addUser},
        {"usermng/modifyuser", modifyUser},
        {"usermng/modifypasswd", changeOwnPassword},
        {"teacher/addteacher", addTeacher},
        {"teacher/modifyteacher", modifyTeacher},
    };
}

} // namespace kovra::standin
