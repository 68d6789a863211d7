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

/// expression := conjunction ("or" conjunction)*; conjunction := factor ("and" factor)*;
/// factor := "(" expression ")" | comparison.
class FilterParser
{
public:
    FilterParser(const QString& expression, const Fields& fields)
        : text_(trim(expression))
        , expression_(expression)
        , fields_(fields)
    {}

    RowFilter parse()
    {
        if (text_.isEmpty())
            return [](const Row&) { return true; };
        RowFilter filter = disjunction();
        if (skipBlanks() < text_.size())
            fail();
        return filter;
    }

private:
    [[noreturn]] void fail() const { throw Error("筛选条件不合法：" + expression_); }

    qsizetype skipBlanks()
    {
        while (position_ < text_.size() && text_[position_].isSpace())
            ++position_;
        return position_;
    }

    /// The keyword, standing alone, is next: it is passed.
    bool takes(QLatin1StringView keyword)
    {
        skipBlanks();
        const qsizetype end = position_ + keyword.size();
        if (QStringView(text_).mid(position_, keyword.size()).compare(keyword, Qt::CaseInsensitive) != 0
            || end >= text_.size() || !(text_[end].isSpace() || text_[end] == u'('))
            return false;
        position_ = end;
        return true;
    }

    RowFilter disjunction()
    {
        QList<RowFilter> terms{conjunction()};
        while (takes(QLatin1StringView("or")))
            terms.append(conjunction());
        if (terms.size() == 1)
            return terms[0];
        return [terms](const Row& row) {
            return std::ranges::any_of(terms, [&](const RowFilter& term) { return term(row); });
        };
    }

    RowFilter conjunction()
    {
        QList<RowFilter> factors{factor()};
        while (takes(QLatin1StringView("and")))
            factors.append(factor());
        if (factors.size() == 1)
            return factors[0];
        return [factors](const Row& row) {
            return std::ranges::all_of(factors, [&](const RowFilter& factor) { return factor(row); });
        };
    }

    RowFilter factor()
    {
        if (skipBlanks() < text_.size() && text_[position_] == u'(') {
            ++position_;
            RowFilter inner = disjunction();
            if (skipBlanks() >= text_.size() || text_[position_] != u')')
                fail();
            ++position_;
            return inner;
        }
        static const QRegularExpression pattern(
            concat(R"(\G([^\s<>='()]+)\s*(<>|<=|>=|[=<>])\s*(?:()", kNumber, R"()|'((?:[^'\\]|''|\\.)*+)'))"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = pattern.match(text_, position_);
        if (!match.hasMatch())
            fail();
        Comparison comparison{fields_.indexOf(match.captured(1)), match.captured(2), match.captured(3)};
        if (!match.hasCaptured(3))
            comparison.readQuoted(match.capturedView(4));
        position_ = match.capturedEnd();
        return [comparison](const Row& row) { return comparison.holdsFor(row); };
    }

    QString text_;
    QString expression_;
    const Fields& fields_;
    qsizetype position_ = 0;
};

} // namespace

RowFilter parseFilter(const QString& expression, const Fields& fields)
{
    return FilterParser(expression, fields).parse();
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
