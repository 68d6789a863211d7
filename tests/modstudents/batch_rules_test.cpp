#include "modules/modstudents/batch_rules.h"

#include <gtest/gtest.h>

namespace kovra::students {
namespace {

TEST(BatchKinds, FollowTheColumnsOfTheList)
{
    const std::pair<const char*, std::optional<int>> cases[]{
        {"yxzy_mc", 2},
        {"xb", 5},
        {"mz_mc", 6},
        {"rxnfmc", 10},
        {"yxzy_mc2", 15},
        {"wyyz_mc", 17},
        {"wysp_mc", 18},
        {"yxbj_mc", 23},
        {"jtlxdh", 26},
        {"kzfield1", 27},
        {"kzfield10", 36},
        {"xm", std::nullopt},
        {"sfz_h", std::nullopt},
        {"mobile", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [field, kind] : cases)
        EXPECT_EQ(batchKindOfColumn(field), kind) << field;
    for (int kind = 1; kind <= 36; ++kind)
        EXPECT_EQ(batchKind(kind).kind, kind);
}

/// The new value as entered: typed or shown, the key of the chosen entry or node, and a language's level.
struct BatchValue
{
    QString text;
    QString key;
    QString levelText;
    QString levelKey;
};

Entries entered(const BatchKind& kind, const BatchValue& value)
{
    const auto entry = [](const RecordField& field, const QString& text, const QString& key) {
        if (!field.isChoice())
            return Entry{text, text};
        return Entry{key.isEmpty() ? QVariant() : QVariant(key), text};
    };
    Entries entries{{kind.fields.first().name, entry(kind.fields.first(), value.text, value.key)}};
    if (kind.fields.size() > 1)
        entries.insert(kind.fields.last().name, entry(kind.fields.last(), value.levelText, value.levelKey));
    return entries;
}

TEST(BatchValues, AreCheckedAndSentAsEachKindWants)
{
    struct Case
    {
        int kind;
        BatchValue value;
        const char* fault; ///< Null when it passes.
        QStringList fields = {};
    };
    const Case cases[]{
        {1, {"  "}, "姓名不能为空！"},
        {1, {" 林小雨"}, nullptr, {"xm= 林小雨"}},
        {2, {}, "专业不能为空！"},
        {2, {"日语[4年]", "139"}, nullptr, {"yxzy_h1=139", "yxzy_nf1=2026"}},
        {4, {""}, "身份证不能为空！"},
        {4, {"42011120040315123"}, "身份证号码错误！"},
        {4, {"420111200403151234"}, "身份证号码错误！"},
        {4, {"42011104031512X"}, nullptr, {"sfz_h=42011104031512X"}},
        {5, {}, "性别不能为空！"},
        {5, {"女", "2"}, nullptr, {"xb=2"}},
        {7, {" ", "420100"}, "生源地不能为空！"},
        {7, {"湖北省武汉市", ""}, "生源地不能为空！"},
        {7, {"湖北省", "420000"}, "生源地必须选择到市一级！"},
        {7, {"湖南省", "430000"}, "生源地必须选择到市一级！"},
        {7, {"湖南省长沙市", "430100"}, nullptr, {"dq_syd=430100"}},
        {10, {"215"}, "请输全年份！"},
        {10, {"20a5"}, "入学年份必须为数字！"},
        {10, {"2015"}, nullptr, {"rxsj=2015-09-1 00:00:00"}},
        {11, {}, "是否师范毕业生不能为空！"},
        {13, {"  "}, nullptr, {"xh= "}},
        {14, {""}, nullptr, {"zkz_h= "}},
        {15, {}, nullptr, {"yxzy_h2= ", "yxzy_nf2= "}},
        {15, {"汉语言文学[4年]", "135"}, nullptr, {"yxzy_h2=135", "yxzy_nf2=2026"}},
        {16, {}, nullptr, {"jsjsp_h= "}},
        {17, {"英语", "1"}, "请选择外语水平！"},
        {18, {}, nullptr, {"wyyz_h= ", "wysp_h= "}},
        {18, {"日语", "2", "日语一级", "5"}, nullptr, {"wyyz_h=2", "wysp_h=5"}},
        {19, {QString(101, u'字')}, "内容不能超过100个字！"},
        {22, {QString(125, u'字') + "x"}, "内容不能超过125个字！"},
        {22, {QString(125, u'字')}, nullptr, {"comm=" + QString(125, u'字')}},
        {23, {}, nullptr, {"yxbj_h= "}},
        {24, {" "}, "家庭联系地址不能为空！"},
        {26, {"027-1"}, nullptr, {"jtlxdh=027-1"}},
        {32, {""}, nullptr, {"kzfield6= "}},
        {36, {QString(201, 'x')}, "内容不能超过100个字！"},
    };
    for (const Case& each : cases) {
        const BatchKind& kind = batchKind(each.kind);
        const std::optional<QString> fault = batchFault(kind, entered(kind, each.value));
        const QString what = concat(each.kind, " ", each.value.text);
        if (each.fault) {
            EXPECT_EQ(fault.value_or("passed"), each.fault) << what.toStdString();
        } else {
            EXPECT_FALSE(fault) << what.toStdString();
            EXPECT_EQ(batchFields(kind, entered(kind, each.value), 2026).lines(), each.fields)
                << what.toStdString();
        }
    }
}

TEST(BatchValues, TellTheListWhatToShow)
{
    struct Case
    {
        int kind;
        BatchValue value;
        FieldValues row;
    };
    const Case cases[]{
        {6, {"回族", "3"}, {{"mz_mc", "回族"}, {"mz_h", 3}}},
        {15, {}, {{"yxzy_mc2", {}}, {"yxzy_h2", {}}}},
        {12, {"是", "1"}, {{"yxbys", 1}}},
        {17,
         {"日语", "2", "日语一级", "5"},
         {{"wyyz_mc", "日语"}, {"wyyz_h", 2}, {"wysp_mc", "日语一级"}, {"wysp_h", 5}}},
        {18, {}, {{"wyyz_mc", {}}, {"wyyz_h", {}}, {"wysp_mc", {}}, {"wysp_h", {}}}},
        {10, {"2015"}, {{"rxnfmc", "2015"}}},
    };
    for (const Case& each : cases) {
        const BatchKind& kind = batchKind(each.kind);
        const FieldValues row = batchRowValues(kind, entered(kind, each.value));
        ASSERT_EQ(row.size(), each.row.size()) << each.kind;
        for (int i = 0; i < row.size(); ++i) {
            EXPECT_EQ(row[i].field, each.row[i].field) << each.kind;
            EXPECT_EQ(row[i].value.toString(), each.row[i].value.toString()) << each.kind;
            EXPECT_EQ(row[i].value.isValid(), each.row[i].value.isValid()) << each.kind;
        }
    }
    EXPECT_FALSE(batchRowValues(batchKind(15), {}).last().value.isValid()); // No second major is none.
}

} // namespace
} // namespace kovra::students
