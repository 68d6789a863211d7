/*
 * Handles the administration of an institution's assessment centre: its projects, their purchased
 * batches and participants, and the site's texts and pictures. The table at the end maps each
 * request path to a handler, which answers a code, texts or bytes. Project handlers start with
 * ownProject, so a project key from the request is used only once it is matched with the user's
 * institution. The site handlers take no key and go by that institution alone.
 */
#include "standin/areas/assess/assess.h"

namespace kovra::standin {
namespace {

enum ProjectReply { InUse = 10 };

/// The request's project, which must be one of the user's institution.
int ownProject(const Call& call)
{
    const int project = call.request.integer("item_h");
    require(call.db.value("select 1 from cp_item where item_h=? and yx_h=?", {project, call.user.institution})
                .isValid(),
            NoPermission);
    return project;
}

Reply addProject(const Call& call)
{
    const QString name = call.request.text("item_mc");
    require(!name.trimmed().isEmpty());
    // The code answered is the key of the new row, not a status.
    return Reply::code(int(call.db.insert("cp_item", {{"item_mc", name},
                                                      {"sj", call.db.now()},
                                                      {"comm", call.request.text("comm")},
                                                      {"yx_h", call.user.institution},
                                                      {"yx_uid", call.user.key}})));
}

Reply modifyProject(const Call& call)
{
    const int project = ownProject(call);
    FieldValues changes;
    for (const QString field : {"item_mc", "comm"})
        if (call.request.has(field))
            changes.append({field, call.request.text(field)});
    // A request with neither field is refused. If only comm came, the name keeps its stored value,
    // and an empty comm clears the remark.
    require(!changes.isEmpty());
    require(!call.request.has("item_mc") || !call.request.text("item_mc").trimmed().isEmpty());
    call.db.update("cp_item", changes, "item_h=?", {project});
    return Reply::code(0);
}

Reply deleteProject(const Call& call)
{
    const int project = ownProject(call);
    // Either a participant or a batch is enough to keep the project. Both must be removed first,
    // through removeParticipants and through setBatches with an empty list.
    if (call.db
            .value("select 1 from cp_xsitem where item_h=? union select 1 from cp_itemmod where item_h=?",
                   {project, project})
            .isValid())
        return Reply::code(InUse);
    call.db.exec("delete from cp_item where item_h=?", {project});
    return Reply::code(0);
}

/// Replaces the project's batches by the listed purchases of the institution.
Reply setBatches(const Call& call)
{
    const int project = ownProject(call);
    const int count = call.request.count("p_h");
    // Zero is accepted and leaves the project without batches.
    require(count >= 0);
    call.db.exec("delete from cp_itemmod where item_h=?", {project});
    for (int i = 0; i < count; ++i) {
        const int batch = call.request.integer("p_h", i);
        require(
            call.db.value("select 1 from cp_yxgmmod where p_h=? and yx_h=?", {batch, call.user.institution})
                .isValid());
        // The table's key is the pair, so a batch listed twice is stored once. The answer
        // therefore counts the stored rows: keys 5, 5 and 6 give 2.
        call.db.exec("insert or ignore into cp_itemmod(item_h,p_h) values(?,?)", {project, batch});
    }
    return Reply::code(call.db.value("select count(*) from cp_itemmod where item_h=?", {project}).toInt());
}

Reply moduleTexts(const Call& call)
{
    const Row module =
        call.db
            .select("select title,describe,detail from cp_module where m_h=?", {call.request.integer("m_h")})
            .first();
    // A missing module shows up here as a row whose title is null; one stored without a title is
    // refused in the same way.
    require(!module.isNull("title"));
    return Reply::values({module.text("title"), module.text("describe"), module.text("detail")});
}

bool isOwnMember(const Call& call, int member)
{
    return call.db.value("select 1 from xs_xshy where xshy_h=? and yx_h=?", {member, call.user.institution})
        .isValid();
}

Reply addParticipants(const Call& call)
{
    const int project = ownProject(call);
    const int count = call.request.count("xshy_h");
    require(count >= 0);
    int added = 0;
    for (int i = 0; i < count; ++i) {
        const int member = call.request.integer("xshy_h", i);
        require(isOwnMember(call, member));
        // A member who already takes part changes no row and adds 0, so three keys of which one is
        // already enrolled answer 2.
        added +=
            call.db.exec("insert or ignore into cp_xsitem(item_h,xshy_h) values(?,?)", {project, member});
    }
    return Reply::code(added);
}

Reply removeParticipants(const Call& call)
{
    const int project = ownProject(call);
    int removed = 0;
    // Empty parts are skipped, so "12,,15" gives two keys, while a part that is not a number
    // refuses the request. A member who is not in the project adds nothing to the count.
    for (const QString& key : call.request.text("xshy_hlist").split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int member = key.toInt(&isNumber);
        require(isNumber);
        removed += call.db.exec("delete from cp_xsitem where item_h=? and xshy_h=?", {project, member});
    }
    return Reply::code(removed);
}

// The institution's site row. Callers test yx_h for null to learn that there is none, since a row
// found by yx_h cannot have it null.
Row ownSite(const Call& call)
{
    return call.db.select("select * from cp_yxcpzx where yx_h=?", {call.user.institution}).first();
}

Reply siteContents(const Call& call)
{
    const Row site = ownSite(call);
    require(!site.isNull("yx_h"), NoPermission);
    return Reply::values({site.text("lm1"), site.text("lm2"), site.text("lm3")});
}

/// The logo for flag 1, the school picture for 2; nothing when there is none.
Reply sitePicture(const Call& call)
{
    const int flag = call.request.integer("flag");
    require(flag == 1 || flag == 2);
    // A column name cannot be a bound parameter, so it is chosen from two literals. The blob is
    // read as hex text and decoded below; a null picture or a missing row gives empty text and so
    // no bytes.
    const QVariant hex =
        call.db.value(concat("select hex(", flag == 1 ? "logo" : "pic", ") from cp_yxcpzx where yx_h=?"),
                      {call.user.institution});
    return {QByteArray::fromHex(hex.toString().toLatin1())};
}

// Answered by changeSite when the institution has no site, where siteContents refuses with
// NoPermission instead.
constexpr int kSiteFailure = -5000;

/// Takes the fields that came, and the pictures.
Reply changeSite(const Call& call)
{
    const auto& [db, request, user, root] = call;
    require(request.text("a") == "1");
    if (ownSite(call).isNull("yx_h"))
        return Reply::code(kSiteFailure);
    // Changes are gathered first and written by one update at the end, so a refused style or
    // picture leaves the whole row as it was.
    FieldValues changes;
    for (const QString field : {"copyright", "lm1title", "lm1", "lm2title", "lm2", "lm3title", "lm3"})
        if (request.has(field))
            changes.append({field, request.text(field)});
    if (request.has("style_h")) {
        // The style must exist in c_pagestyle before it is stored.
        const qint64 style = request.key("style_h");
        require(db.value("select 1 from c_pagestyle where style_h=?", {style}).isValid());
        changes.append({"style_h", style});
    }
    for (const QString part : {"logo", "pic"}) {
        const QList<QByteArray> files = request.files(part);
        // At most one file for each picture; with none, the stored picture stays.
        require(files.size() <= 1);
        if (!files.isEmpty())
            changes.append({part, files.first()});
    }
    // A request that carries no field skips the update, which would have nothing to set, and still
    // answers 0.
    if (!changes.isEmpty())
        db.update("cp_yxcpzx", changes, "yx_h=?", {user.institution});
    return Reply::code(0);
}

} // namespace

Actions assessActions()
{
    return {
        {"cpzx/cpxm/addcpxm", addProject},
        {"cpzx/cpxm/modifycpxm", modifyProject},
        {"cpzx/cpxm/delcpxm", deleteProject},
        {"cpzx/cpxm/setmk", setBatches},
        {"cpzx/getcpmk", moduleTexts},
        {"cpzx/cpxm/addxs", addParticipants},
        {"cpzx/cpxm/removexs", removeParticipants},
        {"cpzx/getzdszclob", siteContents},
        {"cpzx/getzdszphoto", sitePicture},
        {"cpzx/zdsz", changeSite},
    };
}

} // namespace kovra::standin
