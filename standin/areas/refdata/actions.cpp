/*
 * Lets an institution's top user maintain its majors, classes, staff and contact details.
 * refdataActions wraps the handlers in one check for that right, so they do not check it
 * themselves. A handler validates its input before it first writes, and require ends the call with
 * a refusal code. Conditions for changes and deletions include the user's own institution, so a
 * key that belongs to another one matches no row.
 */
#include "standin/areas/refdata/refdata.h"
#include "standin/files.h"

namespace kovra::standin {
namespace {

// The order of the placeholders is that of majorKey: institution, major, year. The two must change
// together.
const QString kMajorKey = "yx_h=? and yxzy_h=? and yxzy_nf=?";

/// An absent field is null. `index` is "0" for lists of one element.
FieldValues valuesOf(const Request& request, const QStringList& fields, const QString& index = {})
{
    FieldValues values;
    for (const QString& field : fields)
        values.append({field, request.text(field + index)});
    return values;
}

bool exists(const Call& call, const QString& tableAndCondition, const QVariantList& params)
{
    return call.db.value("select 1 from " + tableAndCondition, params).isValid();
}

FieldValues majorValues(const Call& call)
{
    const Request& request = call.request;
    // Majors can be added or changed only for the working year, so those of earlier years stay as
    // they are.
    require(request.integer("yxzy_nf") == call.workingYear() && !isBlank(request.text("yxzy_mc"))
            && exists(call, "c_bxcc where bxcc_h=?", {request.integer("bxcc_h")}));
    return valuesOf(request, {"yxzy_mc", "xz", "bxcc_h", "zylb_h", "zygbm", "nf", "xq_x", "x", "zyjj"});
}

QVariantList majorKey(const Call& call)
{
    return {call.user.institution, call.request.integer("yxzy_h"), call.request.integer("yxzy_nf")};
}

/// With a key it is a copy from an earlier year, and keeps that key.
Reply addMajor(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const bool isCopy = request.has("yxzy_h");
    // The highest key is taken over all institutions and years: after 234 comes 235, and an empty
    // table gives 1.
    const int key =
        isCopy ? request.integer("yxzy_h") : db.value("select nvl(max(yxzy_h),0)+1 from y_yxzy").toInt();
    // Checks the year that was sent, while the insert uses the working year. majorValues refuses
    // the request if the two differ, and it runs before anything is inserted.
    require(!isCopy || !exists(call, "y_yxzy where " + kMajorKey, majorKey(call)), Duplicate);
    const FieldValues identity{{"yx_h", user.institution}, {"yxzy_h", key}, {"yxzy_nf", call.workingYear()}};
    db.insert("y_yxzy", identity + majorValues(call) + FieldValues{{"sfsc", 0}});
    // Assigns the major to the user who added it. The plan actions find students through
    // y_user_zy, so without this row the user could not file for students of the major.
    db.insert("y_user_zy", identity + FieldValues{{"yx_uid", user.key}});
    return Reply::code(key);
}

Reply modifyMajor(const Call& call)
{
    require(call.db.update("y_yxzy", majorValues(call), kMajorKey, majorKey(call)), ChangedMeanwhile);
    return Reply::code(0);
}

Reply deleteMajor(const Call& call)
{
    const QVariantList key = majorKey(call);
    require(!exists(call, "y_yxzy where sfsc=1 and " + kMajorKey, key), NoPermission);
    require(!exists(call, "p_pq where yx_h1=? and yxzy_h1=? and yxzy_nf1=?", key), DatabaseFailure);
    // The major goes first, so that if no row matches, the refusal comes before any assignment is
    // removed. The assignments then go for all users, since kMajorKey names no yx_uid.
    require(call.db.exec("delete from y_yxzy where " + kMajorKey, key), ChangedMeanwhile);
    call.db.exec("delete from y_user_zy where " + kMajorKey, key);
    return Reply::code(0);
}

Reply modifyInstitution(const Call& call)
{
    require(exists(call, "c_dq where dq_h=?", {call.request.integer("dq_h")}));
    // A field missing from the request is written as null, so the caller has to send the full set
    // even to change one.
    const QStringList fields{"dq_h", "lxdz",  "lxr",     "lxdh",      "http",      "email", "xxgk",
                             "yzbm", "bdlxr", "sqxglxr", "xssqpqlxr", "xssqzhlxr", "fax",   "lastmodify"};
    call.db.update("y_yx", valuesOf(call.request, fields), "yx_h=?", {call.user.institution});
    return Reply::code(0);
}

/// Refuses a name that another class of the year has.
FieldValues classValues(const Call& call, int key)
{
    const QString name = call.request.text("yxbj_mc");
    const int year = call.request.integer("bynf");
    require(!isBlank(name));
    // The class's own key is left out of the search, otherwise saving it under an unchanged name
    // would be refused as a duplicate. addClass passes 0 because it has no key yet.
    require(!exists(call, "y_yxbj where yx_h=? and bynf=? and yxbj_mc=? and yxbj_h<>?",
                    {call.user.institution, year, name, key}),
            Duplicate);
    return {{"yx_h", call.user.institution}, {"yxbj_mc", name}, {"bynf", year}};
}

Reply addClass(const Call& call)
{
    return Reply::values({call.db.insert("y_yxbj", classValues(call, 0))});
}

Reply modifyClass(const Call& call)
{
    const int key = call.request.integer("yxbj_h");
    require(
        call.db.update("y_yxbj", classValues(call, key), "yxbj_h=? and yx_h=?", {key, call.user.institution}),
        ChangedMeanwhile);
    return Reply::code(0);
}

Reply deleteClass(const Call& call)
{
    const int key = call.request.integer("yxbj_h");
    require(!exists(call, "p_pq where yxbj_h=?", {key}), DatabaseFailure);
    require(call.db.exec("delete from y_yxbj where yxbj_h=? and yx_h=?", {key, call.user.institution}),
            ChangedMeanwhile);
    return Reply::code(0);
}

FieldValues staffValues(const Call& call)
{
    const QStringList fields{"xm",   "xl", "dw", "bm",   "zw",   "zc",  "bgdh",
                             "yddh", "kt", "xb", "csny", "bysj", "qssj"};
    // Staff fields arrive as lists, and exactly one element is required of each. A missing field
    // is therefore refused here, not stored as null as it is for majors.
    for (const QString& field : fields)
        require(call.request.count(field) == 1);
    return valuesOf(call.request, fields, "0") + FieldValues{{"yx_h", call.user.institution}};
}

QVariantList staffKey(const Call& call)
{
    require(call.request.count("gzry_h") == 1);
    return {call.request.integer("gzry_h", 0), call.user.institution};
}

Reply insertStaff(const Call& call)
{
    return Reply::values({call.db.insert("y_gzry", staffValues(call))});
}

Reply updateStaff(const Call& call)
{
    // A missing row is answered with a message in a normal reply, not with a refusal as for majors
    // and classes.
    const bool found = call.db.update("y_gzry", staffValues(call), "gzry_h=? and yx_h=?", staffKey(call));
    return Reply::values({found ? "修改成功" : "没有这个工作人员"});
}

Reply deleteStaff(const Call& call)
{
    const bool found = call.db.exec("delete from y_gzry where gzry_h=? and yx_h=?", staffKey(call));
    return Reply::values({found ? "删除成功" : "没有这个工作人员"});
}

} // namespace

Actions refdataActions()
{
    Actions actions{
        {"yxres/addyxzy", addMajor},        {"yxres/modifyyxzy", modifyMajor},
        {"yxres/deleteyxzy", deleteMajor},  {"yxres/modifyyx", modifyInstitution},
        {"yxres/addyxbj", addClass},        {"yxres/modifyyxbj", modifyClass},
        {"yxres/deleteyxbj", deleteClass},  {"yxres/gzry/insert", insertStaff},
        {"yxres/gzry/update", updateStaff}, {"yxres/gzry/delete", deleteStaff},
    };
    for (auto& action : actions) {
        // `run` holds a copy of the handler taken before the assignment. Capturing `action` by
        // reference would refer to the wrapper itself.
        action = [run = action](const Call& call) {
            require(call.user.isTopUser, NoPermission);
            return run(call);
        };
    }
    // Added after the loop, so it stays open to users who are not top users.
    actions.insert("FileUrlRoot", [](const Call& call) { return Reply::values({call.root + kFileRoot}); });
    return actions;
}

} // namespace kovra::standin
