/*
 * Holds the decisions of the opt-out and freelance forms that need no server or widget: words for
 * stored codes, whether the stage is open, the hand-in's fields and reply, and the preparation of
 * a print. The functions keep no state beyond constant word tables, so they can be called in any
 * order.
 */
#include "modules/modoptout/optout_rules.h"

#include <QHash>

namespace kovra::optout {

QString stateName(const QString& sqzt)
{
    static const QHash<QString, QString> words{
        {"0", "学生申请"}, {"10", "中心审核"}, {"20", "中心同意"}, {"11", "中心不同意"}};
    return words.value(sqzt, sqzt);
}

QString kindName(const QString& pqlx)
{
    static const QHash<QString, QString> words{
        {"1", "出国"},      {"10", "升学"},       {"20", "暂缓"},    {"30", "不列入就业方案"},
        {"40", "自由职业"}, {"50", "就业率上报"}, {"70", "暂不就业"}};
    return words.value(pqlx);
}

QString abroadKindName(const QString& cgZl)
{
    static const QHash<QString, QString> words{{"20", "出国（出境）读书"}, {"30", "移民"}, {"40", "其他"}};
    return words.value(cgZl);
}

QString freelanceKindName(const QString& cgZl)
{
    static const QHash<QString, QString> words{
        {"50", "家教"}, {"60", "网店"}, {"71", "无就业意愿"}, {"72", "拟升学"}, {"73", "拟出国出境"}};
    return words.value(cgZl);
}

// "100" is padded to "0100": plan is its third digit, "0", and adjustment its second, "1". An
// empty text becomes "0000", so both are "0".
StageDigits stageDigitsOf(const QString& baseTwo)
{
    const QString digits = baseTwo.rightJustified(4, '0');
    return {digits.mid(2, 1), digits.mid(1, 1)};
}

// Empty texts differ from "0" and therefore count as an open stage.
bool mayHandIn(const StageDigits& digits)
{
    return digits.plan != "0" || digits.adjustment != "0";
}

pub::RequestFields handInFields(const QStringList& keys)
{
    pub::RequestFields fields;
    fields.addCount("cgsq_h", keys.size());
    for (int i = 0; i < keys.size(); ++i)
        fields.addItem("cgsq_h", i, keys[i]);
    return fields;
}

HandInOutcome handInOutcome(const HandInWords& words, int accepted, const QString& refusals,
                            const QString& codeText)
{
    using enum HandInOutcome::Kind;
    if (accepted < 0)
        return {Failed, words.failed, codeText};
    if (refusals.isEmpty())
        return {AllTaken, words.allTaken, {}};
    // "A|B|" splits into A, B and an empty piece, which is dropped; without the final bar, B is
    // last and stays.
    QStringList pieces = refusals.split('|');
    if (pieces.last().isEmpty())
        pieces.removeLast();
    QString detail;
    // Every third refusal ends a line: of five, three stand on the first line and two on the
    // second.
    for (int i = 0; i < pieces.size(); ++i)
        detail += pieces[i] + (i % 3 == 2 ? "\r\n" : "");
    return {SomeRefused, words.someTaken + QString::number(accepted) + "个\r\n下列学生提交失败：", detail};
}

PrintChoice printChoiceOf(const QList<int>& tickedKinds)
{
    if (tickedKinds.isEmpty())
        return {std::nullopt, "请选择要打印的记录（打勾）！"};
    for (const int kind : tickedKinds) {
        if (kind != tickedKinds.first())
            return {std::nullopt, "请选择具体申请项目打印！"};
    }
    return {tickedKinds.first(), {}};
}

// Levels between the listed ones, such as 1125, get an empty text.
QString studyType(int bxccH)
{
    if (bxccH >= 1141)
        return "普通全日制专升本";
    if (bxccH == 1131)
        return "攻读双学位或硕士研究生";
    if (bxccH == 1111)
        return "攻读博士";
    return {};
}

RowSet printRows(const RowSet& rows)
{
    QList<Field> fields;
    for (int i = 0; i < rows.fields().size(); ++i)
        fields.append(rows.fields()[i]);
    // SXLX goes last among the fields, and its value last in each row below; the two orders must
    // agree.
    fields.append({"SXLX"});
    QList<QVariantList> values;
    for (const Row& row : rows) {
        QVariantList cells;
        for (int i = 0; i < rows.fields().size(); ++i)
            cells.append(row.value(i));
        cells.append(studyType(row.integer("bxcc_h")));
        values.append(cells);
    }
    return RowSet(Fields(fields), values);
}

} // namespace kovra::optout
