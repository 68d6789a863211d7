#include "standin/areas/rounds/rounds.h"

namespace kovra::standin {
namespace {

constexpr int kInstitutionRow = 0;
constexpr int kFigures = 10;
constexpr int kPassed = 10;
constexpr int kFailed = 20;
const QString kRow = "sbsj_h=? and yx_h=? and yxzy_h=?";

int openRound(const Call& call)
{
    const int round = call.request.integer("sbsj_h");
    require(call.db
                .value("select 1 from y_sbsj where sbsj_h=? and nf=? and date(jsrq)>=date(?)",
                       {round, call.request.integer("yxzy_nf"), call.db.today()})
                .isValid(),
            "该上报项目不存在或已经结束！");
    return round;
}

void storeRow(const Call& call, int round, int index)
{
    const auto& [db, request, user, root] = call;
    const int year = request.integer("yxzy_nf");
    const int major = request.integer("yxzy_h", index);
    const QVariantList key{round, user.institution, major};
    if (major == kInstitutionRow) {
        require(user.isTopUser, "只有院校一级用户可以上报院校数据！");
    } else {
        require(db.value("select 1 from y_user_zy where yx_h=? and yxzy_nf=? and yxzy_h=? and yx_uid=?",
                         {user.institution, year, major, user.key})
                    .isValid(),
                "您不管辖该专业！");
    }
    const bool hasPassed = db.value("select shzt from y_sbsj_detail where " + kRow, key).toInt() == kPassed;
    require(user.isTopUser || !hasPassed, "该专业已上报审核通过！");

    // A row that is sent again waits for a new review, unless the reviewer sent it.
    FieldValues row{{"sbsj_h", round},
                    {"yx_h", user.institution},
                    {"yxzy_h", major},
                    {"yxzy_nf", year},
                    {"shzt", hasPassed ? kPassed : 0}};
    for (int number = 1; number <= kFigures; ++number) {
        const QString list = concat("f", number);
        const int figure = request.integer(list, index);
        require(request.count(list) == request.count("yxzy_h") && figure >= 0, "上报的数据不正确！");
        row.append({list, figure});
    }
    db.exec("delete from y_sbsj_detail where " + kRow, key);
    db.insert("y_sbsj_detail", row);
}

void reviewRow(const Call& call, int round, int index)
{
    const int state = call.request.integer("shzt", index);
    require(call.user.isTopUser, "只有院校一级用户可以审核！");
    require(state == kPassed || state == kFailed, "审核状态不正确！");
    require(call.db.update("y_sbsj_detail", {{"shzt", state}}, kRow + " and yxzy_h>0",
                           {round, call.user.institution, call.request.integer("yxzy_h", index)})
                == 1,
            "该专业尚未上报！");
}

auto forEachMajor(void (*change)(const Call&, int round, int index))
{
    return [change](const Call& call) {
        const int round = openRound(call);
        for (int index = 0; index < call.request.count("yxzy_h"); ++index)
            change(call, round, index);
        return Reply::values({""});
    };
}

} // namespace

Actions roundsActions()
{
    return {{"tj/sbsj", forEachMajor(storeRow)}, {"tj/sbsh", forEachMajor(reviewRow)}};
}

} // namespace kovra::standin
