/*
 * Reads and writes dates by format models, writes numbers by them and reads numbers out of texts.
 * Both date directions split the format with dateElements(): dateOf() walks the elements while it
 * moves a position through the text, dateText() walks them while it appends to a result. An
 * element added to the table of names therefore has to be handled in both. A format or text that
 * does not fit throws SqlError, except in numberIn(), which answers with an empty optional and
 * leaves the failure to its caller.
 */
#include "standin/sql/formats.h"

#include "platform/data/row.h"
#include "platform/data/text.h"
#include "standin/sql/database.h"

#include <QRegularExpression>

#include <cmath>

namespace kovra::standin {
namespace {

// Several names share a part: yyyy, yyy, yy and y are all Year and differ only in Element::digits.
enum class Part { Year, Month, Day, Hour24, Hour12, Minute, Second, Punctuation, Literal, FillMode };

struct Element
{
    Part part;
    int digits = 0; ///< Of a number: how many it reads at most and writes.
    QString text;   ///< Of punctuation or a quoted literal.
};

[[noreturn]] void fail(const char* message)
{
    throw SqlError(message);
}

/// The elements of a date format; one that the server does not know fails as it does.
QList<Element> dateElements(const QString& format)
{
    // The first name that fits wins, so a longer name has to stand before its own beginnings: with
    // "hh" ahead of "hh24", the 24 would be left over and refused.
    static const std::pair<QString, Element> names[]{
        {"hh24", {Part::Hour24, 2}}, {"hh12", {Part::Hour12, 2}}, {"yyyy", {Part::Year, 4}},
        {"rrrr", {Part::Year, 4}},   {"yyy", {Part::Year, 3}},    {"hh", {Part::Hour12, 2}},
        {"yy", {Part::Year, 2}},     {"rr", {Part::Year, 2}},     {"mm", {Part::Month, 2}},
        {"mi", {Part::Minute, 2}},   {"dd", {Part::Day, 2}},      {"ss", {Part::Second, 2}},
        {"fm", {Part::FillMode}},    {"y", {Part::Year, 1}},
    };
    const QString lower = format.toLower();
    QList<Element> elements;
    for (qsizetype i = 0; i < lower.size();) {
        if (lower[i] == u'"') {
            const qsizetype close = lower.indexOf(u'"', i + 1);
            if (close < 0)
                fail("ORA-01821: date format not recognized");
            // Taken from the format as written, not from its lower-case copy, so that dateText()
            // keeps the case of the literal.
            elements.append({Part::Literal, 0, format.sliced(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        if (QStringView(u"-/,.;: ").contains(lower[i])) {
            elements.append({Part::Punctuation, 0, format.sliced(i, 1)});
            ++i;
            continue;
        }
        const auto known = std::ranges::find_if(
            names, [&](const auto& name) { return lower.sliced(i).startsWith(name.first); });
        if (known == std::end(names))
            fail("ORA-01821: date format not recognized");
        elements.append(known->second);
        i += known->first.size();
    }
    return elements;
}

bool isPunctuation(QChar c)
{
    return !c.isLetterOrNumber();
}

bool isDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit() would also accept those of other scripts.
    return c >= u'0' && c <= u'9';
}

} // namespace

QString dateOf(const QString& text, const QString& format, QDate today)
{
    const QList<Element> elements = dateElements(format);
    int year = today.year();
    int month = today.month();
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool isHour12 = false;
    qsizetype at = 0;
    for (const Element& element : elements) {
        if (element.part == Part::FillMode)
            continue;
        if (element.part == Part::Punctuation) {
            // Any run of punctuation or blanks stands for it, and none where a letter or digit comes.
            while (at < text.size() && isPunctuation(text[at]))
                ++at;
            continue;
        }
        if (element.part == Part::Literal) {
            if (!QStringView(text).sliced(at).startsWith(element.text, Qt::CaseInsensitive))
                fail("ORA-01861: literal does not match format string");
            at += element.text.size();
            continue;
        }
        // Blanks before a number are skipped. Where the text ends here, the remaining elements
        // keep their defaults, so "2024" read by "yyyy-mm-dd" gets the current month and day 1.
        while (at < text.size() && text[at] == u' ')
            ++at;
        if (at == text.size())
            break;
        qsizetype end = at;
        // Takes at most the element's digits, which lets "yyyymmdd" split 20240305 without
        // separators; fewer will do, so "2024-3-5" reads by "yyyy-mm-dd" too.
        while (end < text.size() && end - at < element.digits && isDigit(text[end]))
            ++end;
        if (end == at)
            fail("ORA-01858: a non-numeric character was found where a numeric was expected");
        const int value = text.sliced(at, end - at).toInt();
        at = end;
        switch (element.part) {
        case Part::Year:
            // Fewer digits than four stand for the last digits of this year.
            if (element.digits < 4) {
                // With "yy" in 2025, a value of 24 gives 2025 - 25 + 24 = 2024.
                const int unit = int(std::pow(10, element.digits));
                year = year - year % unit + value;
            } else {
                year = value;
            }
            if (year == 0)
                fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
            break;
        case Part::Month:
            month = value;
            break;
        case Part::Day:
            day = value;
            break;
        case Part::Hour24:
            hour = value;
            break;
        case Part::Hour12:
            hour = value;
            // Set only once an hour has been read: a text that ends earlier keeps the default hour
            // 0, which the check for 1 to 12 would refuse.
            isHour12 = true;
            break;
        case Part::Minute:
            minute = value;
            break;
        case Part::Second:
            second = value;
            break;
        default:
            break;
        }
    }
    while (at < text.size() && text[at] == u' ')
        ++at;
    if (at < text.size())
        fail("ORA-01830: date format picture ends before converting entire input string");
    // Ranges are checked only after the whole text is read, since the last day of a month depends
    // on a year that may come after the day, as in "dd.mm.yyyy". The month goes first because
    // QDate has no days for an invalid one, and every day would then be reported as wrong. April
    // 31 passes the check up to 31 and fails at the month's length.
    if (month < 1 || month > 12)
        fail("ORA-01843: not a valid month");
    if (day < 1 || day > 31)
        fail("ORA-01847: day of month must be between 1 and last day of month");
    if (day > QDate(year, month, 1).daysInMonth())
        fail("ORA-01839: date not valid for month specified");
    if (isHour12 && (hour < 1 || hour > 12))
        fail("ORA-01849: hour must be between 1 and 12");
    if (hour > 23)
        fail("ORA-01850: hour must be between 0 and 23");
    if (minute > 59)
        fail("ORA-01851: minutes must be between 0 and 59");
    if (second > 59)
        fail("ORA-01852: seconds must be between 0 and 59");
    // On the 12-hour clock 12 is the hour 0, so 12:30 becomes 00:30; no element tells morning from
    // afternoon.
    return QDateTime(QDate(year, month, day), QTime(isHour12 ? hour % 12 : hour, minute, second))
        .toString(kDateTimeFormat);
}

QString dateText(const QDateTime& moment, const QString& format)
{
    QString result;
    bool isFillMode = false;
    for (const Element& element : dateElements(format)) {
        // Pads with zeros to the element's width unless fill mode is on.
        const auto number = [&](int value) {
            const QString digits = QString::number(value);
            return isFillMode ? digits : digits.rightJustified(element.digits, u'0');
        };
        const QDate date = moment.date();
        const QTime time = moment.time();
        switch (element.part) {
        case Part::Year:
            // A short year keeps its zeros even in fill mode: 2005 by "yy" is 05.
            result += element.digits < 4
                          ? QString::number(date.year()).rightJustified(4, u'0').right(element.digits)
                          : number(date.year());
            break;
        case Part::Month:
            result += number(date.month());
            break;
        case Part::Day:
            result += number(date.day());
            break;
        case Part::Hour24:
            result += number(time.hour());
            break;
        case Part::Hour12:
            result += number(time.hour() % 12 == 0 ? 12 : time.hour() % 12);
            break;
        case Part::Minute:
            result += number(time.minute());
            break;
        case Part::Second:
            result += number(time.second());
            break;
        case Part::Punctuation:
        case Part::Literal:
            result += element.text;
            break;
        case Part::FillMode:
            // Each "fm" flips the mode for what follows it: March 5 by "fmmm/fmdd" is 3/05.
            isFillMode = !isFillMode;
            break;
        }
    }
    return result;
}

QString numberText(double value, const QString& model)
{
    static const QRegularExpression computed(R"(\A(fm)?[09]*(\.[09]*)?\z)",
                                             QRegularExpression::CaseInsensitiveOption);
    // The letters and signs of the server's number formats that the client does not use.
    static const QRegularExpression known(R"(\A(fm)?([09,.$bcdeglsuvx]|mi|pr|rn|tm)+\z)",
                                          QRegularExpression::CaseInsensitiveOption);
    // Formats that the server would know but that are not computed here get a message of their
    // own, apart from those that are no number format at all.
    if (!computed.match(model).hasMatch()) {
        if (known.match(model).hasMatch())
            throw SqlError(concat("the stand-in does not compute the number format ", model));
        fail("ORA-01481: invalid number format model");
    }
    QString format = model;
    const bool isFillMode = format.startsWith("fm", Qt::CaseInsensitive);
    if (isFillMode)
        format = format.sliced(2);
    const qsizetype point = format.indexOf('.');
    const QString whole = point < 0 ? format : format.first(point);
    const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
    const qsizetype firstZero = whole.indexOf('0');
    // Digits from the first 0 up to the point are written even when they are zeros: "9990" asks
    // for at least one, "0999" for four.
    const qsizetype leastDigits = firstZero < 0 ? 0 : whole.size() - firstZero;

    // To 15 significant digits, so that 0.58 * 100 is 58 and not 57.999…, as in decimal arithmetic.
    const double scaled =
        std::round(QString::number(std::abs(value) * std::pow(10.0, decimals), 'g', 15).toDouble());
    // The number is handled as a whole count of its last decimal, padded so that a digit remains
    // before the point. 0.05 by "990.00" is scaled to 5, padded to "005" and split into "0" and
    // "05".
    QString digits = QString::number(scaled, 'f', 0).rightJustified(decimals + 1, '0');
    QString integer = digits.first(digits.size() - decimals);
    // Without a 0 in front of the point a zero there is dropped: 0.5 by "9.99" gives ".50".
    if (integer == "0" && leastDigits == 0)
        integer.clear();
    integer = integer.rightJustified(leastDigits, '0');
    // A value that rounds to zero loses its minus sign: -0.001 by "0.00" is 0.00.
    QString result = (value < 0 && scaled != 0 ? "-" : "") + integer;
    if (point >= 0)
        result += "." + digits.last(decimals);
    // Digits that do not fit are replaced as a whole, never cut: 1234 by "999" gives "####". The
    // extra place is the one kept for the sign, which the padding below also counts.
    if (integer.size() > whole.size())
        return QString(format.size() + 1, '#');
    return isFillMode ? result : result.rightJustified(format.size() + 1);
}

std::optional<QVariant> numberIn(const QString& text)
{
    static const QRegularExpression number(R"(\A\s*[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?\s*\z)",
                                           QRegularExpression::CaseInsensitiveOption);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool isWhole = false;
    if (const qint64 whole = text.trimmed().toLongLong(&isWhole); isWhole)
        return QVariant(whole);
    // Reached by a point, an exponent or a whole number beyond 64 bits: "1e3" becomes the double
    // 1000.
    return QVariant(text.trimmed().toDouble());
}

} // namespace kovra::standin
