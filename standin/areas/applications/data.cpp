#include "standin/areas/area.h"
#include "standin/demo.h"
#include "standin/pictures.h"

namespace kovra::standin {
namespace {

using namespace demo;

/// The scanned application form is picture 0 of an application, the further materials 1 onwards.
const pictures::Album kApplicationPictures{
    "cgsq", "cgsq_h", "sqtp",
    [](const Call& call, qint64 key) {
        return call.db
            .value("select 1 from p_cgsq c join p_pq p on p.xsda_h=c.xsda_h where c.cgsq_h=? and p.yx_h1=?",
                   {key, call.user.institution})
            .isValid();
    },
    10};

} // namespace

void createApplicationsData(Database& db)
{
    pictures::createTable(db);
    db.script("create table p_cgsq(cgsq_h integer primary key autoincrement, xsda_h integer, sqzt integer,"
              " pqlx integer, cg_zl integer)");
    const QString students = "select xsda_h from p_pq where yx_h1=? and yxzy_nf1=? and dazt_h>=10"
                             " order by xsda_h limit 1 offset ?";
    // Abroad to study, further study and deferral, and one of the other institution.
    const std::tuple<int, int, int, QVariant> applications[]{{kInstitution, 0, 1, 20},
                                                             {kInstitution, 1, 10, {}},
                                                             {kInstitution, 2, 20, {}},
                                                             {kOtherInstitution, 0, 1, 30}};
    for (const auto& [institution, n, kind, subKind] : applications) {
        const QVariant student = db.value(students, {institution, workingYear(db), n});
        db.insert("p_cgsq", {{"xsda_h", student}, {"sqzt", 0}, {"pqlx", kind}, {"cg_zl", subKind}});
    }
}

Actions applicationsActions()
{
    using namespace pictures;
    return {
        {"pqzh/cgsq/uploadimage", [](const Call& call) { return upload(call, kApplicationPictures); }},
        {"pqzh/cgsq/sqb", [](const Call& call) { return serve(call, kApplicationPictures, 0); }},
        {"pqzh/cgsq/qtclcount", [](const Call& call) { return countFrom(call, kApplicationPictures, 1); }},
        {"pqzh/cgsq/qtcl", [](const Call& call) { return serve(call, kApplicationPictures, 0, "tph"); }},
    };
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(applications, {"core"}, kovra::standin::createApplicationsData,
                     kovra::standin::applicationsActions)
