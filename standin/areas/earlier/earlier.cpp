#include "standin/areas/plans/plans.h"
#include "standin/demo.h"

// The earlier generation of plan reporting works on the applications of the present one.
namespace kovra::standin {
namespace {

using namespace demo;
using namespace plans;

constexpr char kChannels[] = R"(
update p_sqpq set zhjyly_h=1+xsda_h%3 where jtdwmc is not null;
)";

int kindOf(const Request& request)
{
    const int kind = request.integer("jyfa_lx");
    if (kind != 2 && kind != 4 && kind != 8)
        throw Refusal{InvalidParameters};
    return kind;
}

/// A field that is counted but has no value is emptied. The agreement's number and the channel, which the
/// dialog cannot edit, are carried over.
Reply file(Applicant applicant, const Call& call)
{
    FieldValues record;
    for (const char* name :
         {"dwxz_h", "zgdw_h", "dq_dwszd", "syyt_h", "jtdwmc", "dwlxr", "dwlxdh", "qysj", "jtlxdz", "jtlxdh",
          "jtyzbm", "bdz_comm", "tjjtdw", "daqx", "daqxyjdz", "daqxyzbm"}) {
        if (call.request.count(name) != 1)
            throw Refusal{InvalidParameters};
        record.append({name, call.request.text(name, 0)});
    }
    return fileApplication(call, applicant, kindOf(call.request), record);
}

Reply decide(const Call& call)
{
    return decideApplications(call, kindOf(call.request),
                              []() -> FieldValues { throw Refusal{InvalidParameters}; });
}

} // namespace

void createEarlierPlanData(Database& db)
{
    addCodeTable(db, "zhjyly", {{1, "校园招聘"}, {2, "网络招聘"}, {3, "亲友推荐"}});
    db.addColumns("p_sqpq", {"zhjyly_h integer"});
    db.script(kChannels);
    addPlanMenu(db, 1100, "旧版就业方案", "planold", "kovra.university.xszl");
}

Actions earlierPlanActions()
{
    return {
        {"pqzh/sq", std::bind_front(file, Applicant::Office)},
        {"pqzh/sq_x", std::bind_front(file, Applicant::Department)},
        {"pqzh/sh", decide},
    };
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(earlier, {"plans"}, kovra::standin::createEarlierPlanData,
                     kovra::standin::earlierPlanActions)
