#include "modules/modrefdata/staff_rules.h"

#include "framework/core/values.h"

namespace kovra::refdata {
namespace {

pub::RequestFields listOfOne(const QString& name, const QString& value)
{
    return pub::RequestFields().addItem(name, 0, value).addCount(name, 1);
}

QString reasonIn(const QString& reply)
{
    const std::optional<qint64> code = toInteger(reply);
    return code ? pub::tools::rvToString(int(*code)) : reply;
}

} // namespace

const RecordFields& staffFields()
{
    using enum Input;
    using enum WhenEmpty;
    constexpr int typed = RecordField::AsTyped;
    // clang-format off
    static const RecordFields fields{
    //   field  input editor              label                   bytes required       checked when empty flags
    //   shown choices lock fresh check sent as sent form
        {"xm",   Line, "AdvEdit1",        "姓    名",              30, "请输入姓名！", 1, AsIs, typed},
        {"xl",   Line, "AdvEdit2",        "学    历",              30, {},             0, AsIs, typed},
        {"dw",   Line, "AdvEdit3",        "单    位",             100, {},             0, AsIs, typed},
        {"bm",   Line, "AdvEdit4",        "部    门",              60, {},             0, AsIs, typed},
        {"zw",   Line, "AdvEdit5",        "职    务",              40, {},             0, AsIs, typed},
        {"zc",   Line, "AdvEdit6",        "职    称",              40, {},             0, AsIs, typed},
        {"bgdh", Line, "AdvEdit7",        "办公电话",              30, {},             0, AsIs, typed},
        {"yddh", Line, "AdvEdit8",        "移动电话",              30, {},             0, AsIs, typed},
        {"kt",   Memo, "Memo1",           "就业相关文章及课题",  2000, {},             0, AsIs, typed,
         {},   {},     0,   {},   {},   {},     {},          {}, {}, 6},
        {"xb",   List, "AdvComboBox1",    "性    别",               0, "请选择性别！", 2, AsIs, 0,
         {},   "sex"},
        {"csny", Date, "DateTimePicker1", "出生年月",               0, {},             0, AsIs},
        {"bysj", Date, "DateTimePicker2", "毕业时间",               0, {},             0, AsIs, 0,
         {},   {},     0,   {},   {},   {},     "%1 00:00:00"},
        {"qssj", Date, "DateTimePicker3", "从事就业工作起始时间",   0, {},             0, AsIs, 0,
         {},   {},     0,   {},   {},   {},     "%1 00:00:00"},
    };
    // clang-format on
    return fields;
}

pub::RequestFields staffRequest(const Entries& member)
{
    pub::RequestFields fields;
    for (const auto& [name, value] : requestOf(staffFields(), member))
        fields.add(listOfOne(name, value.toString()));
    return fields;
}

pub::RequestFields staffKey(const Row& member)
{
    return listOfOne("gzry_h", member.text("gzry_h"));
}

std::optional<QString> insertRefusal(const QString& reply)
{
    return toInteger(reply) > 0 ? std::nullopt : std::optional(reasonIn(reply));
}

std::optional<QString> updateOrDeleteRefusal(const QString& reply)
{
    return reply.contains("成功") ? std::nullopt : std::optional(reasonIn(reply));
}

} // namespace kovra::refdata
