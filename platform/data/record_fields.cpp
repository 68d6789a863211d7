#include "platform/data/record_fields.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <algorithm>

namespace kovra {
namespace {

bool lacks(const RecordField& field, const Entries& entries)
{
    const Entry entry = entries.value(field.name);
    return isBlank(cleanText(field, entry.text))
           || (!field.with.isEmpty() && entries.value(field.with).isEmpty());
}

/// The value of a field that is there, as it goes into a request.
QString sentValue(const RecordField& field, const Entry& entry)
{
    QString value;
    if (field.isChoice())
        value = entry.value.isValid() ? toText(entry.value) : QStringLiteral("-1");
    else if (field.input == Input::Date)
        value = entry.value.toDate().toString(kDateFormat);
    else
        value = cleanText(field, entry.text);
    return field.sentForm.isEmpty() ? value : field.sentForm.arg(value);
}

} // namespace

bool Entry::isEmpty() const
{
    return isBlank(text);
}

QString cleanText(const RecordField& field, const QString& text)
{
    if (field.has(RecordField::AsTyped))
        return text;
    QString cleaned = trim(text);
    if (field.has(RecordField::NoBlanks))
        cleaned.remove(' ').remove('\r').remove('\n');
    return cleaned;
}

Entry entryOf(const RecordField& field, const Row& row)
{
    const bool known = row.fields().contains(field.name);
    const QVariant value = known ? row.value(field.name) : QVariant();
    if (field.isChoice()) {
        const QString shown =
            !field.shown.isEmpty() && row.fields().contains(field.shown) ? row.text(field.shown) : QString();
        return {value, shown};
    }
    if (field.input == Input::Date)
        return {value, known ? row.text(field.name) : QString()};
    const QString text = known ? row.text(field.name) : QString();
    return {text, text};
}

std::optional<FieldFault> firstFault(const RecordFields& fields, const Entries& entries)
{
    QList<const RecordField*> checked;
    for (const RecordField& field : fields) {
        if (field.checked > 0)
            checked.append(&field);
    }
    std::ranges::stable_sort(checked, {}, &RecordField::checked);
    for (const RecordField* field : checked) {
        if (!field->with.isEmpty() && entries.value(field->with).isEmpty())
            continue;
        const Entry entry = entries.value(field->name);
        if (!field->required.isEmpty()
            && (isBlank(cleanText(*field, entry.text)) || (field->isChoice() && !entry.value.isValid())))
            return FieldFault{field->name, field->required};
        if (field->check) {
            if (QString message = field->check(entry); !message.isEmpty())
                return FieldFault{field->name, std::move(message)};
        }
    }
    return std::nullopt;
}

FieldValues requestOf(const RecordFields& fields, const Entries& entries, const FieldLocks& locks, int year)
{
    FieldValues request;
    for (const RecordField& field : fields) {
        if (field.lock != 0 && locks.unsent.contains(field.lock))
            continue;
        const Entry entry = entries.value(field.name);
        QString value;
        QString yearValue;
        if (!lacks(field, entries)) {
            value = sentValue(field, entry);
            yearValue = QString::number(year);
        } else {
            switch (field.whenEmpty) {
            case WhenEmpty::Omit:
                continue;
            case WhenEmpty::AsIs:
                if (!field.isChoice() && field.input != Input::Date)
                    value = cleanText(field, entry.text);
                break;
            case WhenEmpty::MinusOne:
                value = QStringLiteral("-1");
                break;
            case WhenEmpty::Blank:
                value = QStringLiteral(" ");
                break;
            }
            yearValue = value;
        }
        request.append({field.sentAs.isEmpty() ? field.name : field.sentAs, value});
        if (!field.year.isEmpty())
            request.append({field.year, yearValue});
    }
    return request;
}

FieldValues rowValuesOf(const RecordFields& fields, const Entries& entries)
{
    FieldValues values;
    for (const RecordField& field : fields) {
        const Entry entry = entries.value(field.name);
        const bool empty = lacks(field, entries) || (field.isChoice() && !entry.value.isValid());
        if (!field.shown.isEmpty())
            values.append({field.shown, empty ? QVariant() : QVariant(entry.text)});
        if (empty)
            values.append({field.name, QVariant()});
        else if (field.isChoice() || field.input == Input::Date)
            values.append({field.name, entry.value});
        else // A memo's blanks and line breaks are the user's.
            values.append(
                {field.name, field.input == Input::Memo ? entry.text : cleanText(field, entry.text)});
    }
    return values;
}

bool isWholeNumber(const QString& text)
{
    return toInteger(text).has_value();
}

Check wholeNumber(const QString& message)
{
    return [message](const Entry& entry) {
        const QString text = trim(entry.text);
        return text.isEmpty() || isWholeNumber(text) ? QString() : message;
    };
}

Check atMostBytes(int bytes, const QString& message)
{
    return [bytes, message](const Entry& entry) {
        return gbk::length(entry.text) > bytes ? message : QString();
    };
}

} // namespace kovra
