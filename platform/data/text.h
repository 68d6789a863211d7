#pragma once

#include <QStringList>

#include <concepts>
#include <optional>

namespace kovra {

/// A parameter type for values that travel as text: it takes texts and whole numbers alike.
class Text
{
public:
    Text(QString text)
        : text_(std::move(text))
    {}
    Text(const char* text)
        : text_(QString::fromUtf8(text))
    {}
    template <std::integral Number>
    Text(Number number)
        : text_(QString::number(number))
    {}

    const QString& toString() const { return text_; }

private:
    QString text_;
};

/// The pieces, run together: `concat("成功删除", count, "个学生！")`.
template <typename... Pieces>
QString concat(const Pieces&... pieces)
{
    QString result;
    (result.append(Text(pieces).toString()), ...);
    return result;
}

/// Without leading and trailing blanks and control characters. Unlike QString::trimmed() it keeps
/// full-width blanks, which are data.
QString trim(const QString& text);
bool isBlank(const QString& text);

/// The number that `text` spells with an optional sign and decimal digits, and nothing else.
std::optional<qint64> toInteger(QStringView text);

/// The items joined with commas; one that holds a blank, a comma or a quote is put in double quotes.
QString toCommaText(const QStringList& items);
/// The reverse: commas or blanks separate, double quotes group.
QStringList fromCommaText(const QString& text);

/// `text` with its line ends taken out: CR, LF, vertical tab, form feed, NEL and the line and paragraph
/// separators. For a value that must stay on one line.
QString withoutLineEnds(QString text);

/// Split at CR, LF or CR LF. A line break at the very end starts no further line.
QStringList splitLines(const QString& text);

} // namespace kovra
