#include "standin/sql/column_types.h"

#include "platform/data/gbk.h"
#include "platform/data/row.h"

#include <QRegularExpression>

namespace kovra::standin {
namespace {

using DeclaredTypes = std::function<QString(const QString&)>;

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption
                                        | QRegularExpression::DotMatchesEverythingOption);
}

/// `text` split at the commas outside brackets, up to a closing bracket or "from" outside them.
QStringList topLevelItems(const QString& text)
{
    static const auto token = pattern(R"('[^']*'|[(),]|\bfrom\b)");
    QStringList items;
    qsizetype start = 0;
    int depth = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        const QChar first = match.capturedView().front();
        depth += (first == u'(') - (first == u')');
        const bool isEnd = depth < 0 || (depth == 0 && first.isLetter());
        if (isEnd || (depth == 0 && first == u',')) {
            items.append(text.sliced(start, match.capturedStart() - start).trimmed());
            start = match.capturedEnd();
        }
        if (isEnd)
            break;
    }
    return items;
}

std::optional<FieldType> declared(const QString& type)
{
    if (type.isEmpty())
        return std::nullopt;
    static const QHash<QString, FieldType> types{{"integer", FieldType::Integer},
                                                 {"bigint", FieldType::LargeInt},
                                                 {"real", FieldType::Float},
                                                 {"date", FieldType::DateTime}};
    return types.value(type.toLower(), FieldType::String);
}

std::optional<FieldType> typeOf(const QString& expression, const QString& sql,
                                const DeclaredTypes& declaredTypeOf)
{
    static const auto start =
        pattern(R"(\A[\s(]*(?:distinct\s+)?(?:(')|(-?\d+)(\.)?|(?:\w+\.)?(\w+)\s*(\()?))");
    static const auto firstResult = pattern(R"(\b(?:then|else)\b(?!\s*null\b)(.*))");
    const QRegularExpressionMatch match = start.match(expression);
    const QString word = match.captured(4).toLower();
    if (match.hasCaptured(1))
        return FieldType::String;
    if (match.hasCaptured(2))
        return match.hasCaptured(3) ? FieldType::Float : FieldType::Integer;
    if (word.isEmpty())
        return std::nullopt;
    if (word == "case")
        return typeOf(firstResult.match(expression).captured(1), sql, declaredTypeOf);
    if (word == "sysdate" || word == "to_date")
        return FieldType::DateTime;
    if (!match.hasCaptured(5)) {
        const bool isInnerCount =
            sql.contains(pattern(R"(\b(count|sum)\([^()]*\)\s*(as\s+)?)" + word + R"(\b)"));
        return isInnerCount ? FieldType::Integer : declared(declaredTypeOf(word));
    }
    if (QStringList{"count", "sum", "mod", "bitand", "length", "round", "avg", "trunc"}.contains(word))
        return FieldType::Integer;
    if (QStringList{"decode", "nvl", "min", "max"}.contains(word)) {
        const QStringList arguments = topLevelItems(expression.sliced(match.capturedEnd()));
        return typeOf(arguments.value(word == "decode" ? 2 : 0), sql, declaredTypeOf);
    }
    return FieldType::String;
}

/// `type`, or a wider one when it cannot hold `value`.
FieldType holding(std::optional<FieldType> type, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return type == FieldType::DateTime && parseDateTime(value.toString()).isValid() ? *type
                                                                                        : FieldType::String;
    if (type && !isNumber(*type))
        return FieldType::String;
    if (value.typeId() == QMetaType::Double || type == FieldType::Float)
        return FieldType::Float;
    return std::in_range<int>(value.toLongLong()) ? type.value_or(FieldType::Integer) : FieldType::LargeInt;
}

} // namespace

Fields typedFields(const QString& sql, const QList<ResultColumn>& columns, const QList<QVariantList>& rows,
                   const DeclaredTypes& declaredTypeOf)
{
    const QStringList expressions = topLevelItems(sql.trimmed().mid(qstrlen("select")));
    QList<Field> fields;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        auto type = declared(columns[i].declaredType);
        if (!type && expressions.size() == columns.size())
            type = typeOf(expressions[i], sql, declaredTypeOf);
        int size = columns[i].declaredType.section('(', 1).remove(')').toInt();
        for (const QVariantList& row : rows) {
            if (!row[i].isValid())
                continue;
            type = holding(type, row[i]);
            if (type == FieldType::String)
                size = std::max(size, int(gbk::length(row[i].toString())));
        }
        const bool isText = type.value_or(FieldType::String) == FieldType::String;
        fields.append({columns[i].name, type.value_or(FieldType::String), isText ? std::max(size, 1) : 0});
    }
    return fields;
}

} // namespace kovra::standin
