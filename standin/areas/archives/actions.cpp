#include "standin/areas/archives/archives.h"
#include "standin/pictures.h"

namespace kovra::standin {
namespace {

/// The notes whose sign-off pictures the user may see are those of the institution's students.
const pictures::Album kSignOffAlbum{
    archives::kSignOffs, "dazcd_h", "tp",
    [](const Call& call, qint64 key) {
        return call.db
            .value("select 1 from p_dadt d join p_pq p on p.xsda_h=d.xsda_h where d.dazcd_h=? and p.yx_h1=?",
                   {key, call.user.institution})
            .isValid();
    },
    1};

/// An empty text is stored as nothing, so that "is set" tests read it as unset.
QVariant orNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool isOwnStudent(const Call& call, int student)
{
    return call.db.value("select 1 from p_pq where xsda_h=? and yx_h1=?", {student, call.user.institution})
        .isValid();
}

Reply saveDestination(const Call& call)
{
    const Request& request = call.request;
    const int student = request.integer("xsda_h");
    if (!isOwnStudent(call, student))
        return Reply::code(InvalidParameters);
    call.db.exec("update p_pq set usedaqx=?, daqx=?, daqxyjdz=?, daqxyzbm=? where xsda_h=?",
                 {request.integer("usedaqx"), orNull(request.text("daqx")), orNull(request.text("daqxyjdz")),
                  orNull(request.text("daqxyzbm")), student});
    return Reply::code(0);
}

/// Registers the hand-over of the archives; the students that cannot be handed over are named in a text.
Reply registerHandOver(const Call& call)
{
    const Request& request = call.request;
    QStringList refused;
    QList<int> students;
    for (int i = 0; i < request.count("xsda_h"); ++i) {
        const int student = request.integer("xsda_h", i);
        const RowSet found = call.db.select("select xm,dazt_h from p_pq where xsda_h=? and yx_h1=?",
                                            {student, call.user.institution});
        if (found.isEmpty())
            refused.append(concat("档案", student, "不存在"));
        else if (found[0].integer("dazt_h") < 30)
            refused.append(found[0].text("xm") + "尚未派遣，不能交寄");
        else
            students.append(student);
    }
    if (!refused.isEmpty())
        return Reply::values({refused.join('|')});
    for (const int student : students)
        call.db.insert("p_yxdadt", {{"xsda_h", student}, {"yx_uid", call.user.key}, {"dysj", call.db.now()}});
    return Reply::code(0);
}

Reply newNote(const Call& call)
{
    const int type = call.request.integer("zl");
    if (type != 0 && type != 1)
        return Reply::code(InvalidParameters);
    return Reply::code(int(call.db.insert(
        "p_yxdsd", {{"yx_h", call.user.institution}, {"cdate", call.db.now()}, {"zl", type}})));
}

/// The field that identifies an archive on a note of this type; empty for an unknown note.
QString barcodeOf(const Call& call, int note)
{
    const QVariant type =
        call.db.value("select zl from p_yxdsd where dsd_h=? and yx_h=?", {note, call.user.institution});
    if (!type.isValid())
        return {};
    return type.toInt() == 0 ? "dabh" : "bdz_h";
}

Reply addToNote(const Call& call)
{
    const int note = call.request.integer("dsd_h");
    const QString field = barcodeOf(call, note);
    if (field.isEmpty() || !call.request.has(field))
        return Reply::code(1);
    const int changed =
        call.db.exec(concat("update p_pq set dsd_h=? where ", field, "=? and yx_h1=? and dsd_h is null"),
                     {note, call.request.text(field), call.user.institution});
    return Reply::code(changed > 0 ? 0 : 1);
}

Reply removeFromNote(const Call& call)
{
    const int note = call.request.integer("dsd_h");
    const QString field = barcodeOf(call, note);
    if (field.isEmpty())
        return Reply::code(1);
    int changed = 0;
    for (int i = 0; i < call.request.count(field); ++i)
        changed +=
            call.db.exec(concat("update p_pq set dsd_h=null where ", field, "=? and dsd_h=? and yx_h1=?"),
                         {call.request.text(field, i), note, call.user.institution});
    return Reply::code(changed > 0 ? 0 : 1);
}

} // namespace

Actions archivesActions()
{
    using namespace pictures;
    return {
        {"dagl/bcdaqx", saveDestination},
        {"dagl/qspj", [](const Call& call) { return serve(call, kSignOffAlbum, 0, "tph"); }},
        {"dagl/qspjcount", [](const Call& call) { return countFrom(call, kSignOffAlbum, 0); }},
        {"dagl/print", registerHandOver},
        {"dagl/dsd/new", newNote},
        {"dagl/dsd/addtodsd", addToNote},
        {"dagl/dsd/removefromdsd", removeFromNote},
    };
}

} // namespace kovra::standin
