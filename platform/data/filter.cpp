#include "platform/data/filter.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <compare>

namespace kovra {
namespace {

constexpr char kNumber[] = R"([-+]?[0-9]+(?:\.[0-9]+)?)";

struct Comparison
{
    int field = 0;
    QString op;
    QString value;
    bool isQuoted = false;
    bool isPrefix = false;

    void readQuoted(QStringView quoted)
    {
        isQuoted = true;
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == u'\\' || quoted[i] == u'\'')
                value += quoted[++i];
            else if (quoted[i] == u'*' && i == quoted.size() - 1)
                isPrefix = true;
            else
                value += quoted[i];
        }
    }

    std::partial_ordering compare(const Row& row) const
    {
        constexpr auto unordered = std::partial_ordering::unordered;
        if (row.isNull(field))
            return unordered;
        const QString cell = row.text(field);
        const FieldType type = row.fields()[field].type;
        if (isPrefix)
            return cell.left(value.size()).compare(value) <=> 0;
        if (isDate(type)) {
            const QDateTime moment = parseDateTime(value);
            return moment.isValid() ? moment.secsTo(row.dateTime(field)) <=> 0 : unordered;
        }
        if (isQuoted && !isNumber(type))
            return cell.compare(value) <=> 0;
        if (const auto a = toInteger(cell), b = toInteger(value); a && b)
            return *a <=> *b;
        bool cellIsNumber = false;
        bool valueIsNumber = false;
        const auto order = cell.toDouble(&cellIsNumber) <=> value.toDouble(&valueIsNumber);
        return cellIsNumber && valueIsNumber ? order : unordered;
    }

    bool holdsFor(const Row& row) const
    {
        const std::partial_ordering order = compare(row);
        if (op == u"<>")
            return order != 0;
        return (order == 0 && op.contains(u'=')) || (order < 0 && op.contains(u'<'))
               || (order > 0 && op.contains(u'>'));
    }
};

QString escaped(QString value)
{
    return value.replace("\\", "\\\\").replace("*", "\\*").replace("'", "''");
}

} // namespace

RowFilter parseFilter(const QString& expression, const Fields& fields)
{
    static const QRegularExpression pattern(concat(R"(\G\s*([^\s<>=']+)\s*(<>|<=|>=|[=<>])\s*(?:()", kNumber,
                                                   R"()|'((?:[^'\\]|''|\\.)*+)')\s*(?:and\s+(?=\S)|\z))"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);

    QList<Comparison> comparisons;
    const QString text = trim(expression);
    for (qsizetype position = 0; position < text.size();) {
        const QRegularExpressionMatch match = pattern.match(text, position);
        if (!match.hasMatch())
            throw Error("筛选条件不合法：" + expression);
        Comparison comparison{fields.indexOf(match.captured(1)), match.captured(2), match.captured(3)};
        if (!match.hasCaptured(3))
            comparison.readQuoted(match.capturedView(4));
        comparisons.append(comparison);
        position = match.capturedEnd();
    }
    return [comparisons](const Row& row) {
        return std::ranges::all_of(comparisons, [&](const Comparison& each) { return each.holdsFor(row); });
    };
}

QString filterText(const QString& value)
{
    return '\'' + escaped(value) + '\'';
}

QString filterPrefix(const QString& beginning)
{
    return '\'' + escaped(beginning) + "*'";
}

QString filterValue(const QString& value)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QString(kNumber)));
    return number.match(value).hasMatch() ? value : filterText(value);
}

} // namespace kovra
