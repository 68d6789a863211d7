#include "tests/sqljudge/coverage.h"

#include "platform/data/error.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace kovra::judge {
namespace {

/// A literal's text with its escapes resolved.
QString unescaped(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        switch (const QChar c = text[++i]; c.unicode()) {
        case u'n':
            result += u'\n';
            break;
        case u't':
            result += u'\t';
            break;
        case u'r':
            result += u'\r';
            break;
        default:
            result += c;
        }
    }
    return result;
}

bool isIdentifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

/// The text that decides whether a literal is covered: white space as single blanks, in lower case.
QString comparable(const QString& text)
{
    return text.simplified().toLower();
}

} // namespace

QList<QString> stringLiteralsOf(const QString& source, QList<int>* lines)
{
    static const QRegularExpression prefix("^(u8|u|U|L)?R?$");
    QList<QString> literals;
    const qsizetype size = source.size();
    int line = 1;
    bool joins = false; // Only blanks and comments since the last literal, which this one continues.
    for (qsizetype i = 0; i < size;) {
        const QChar c = source[i];
        if (c == u'\n')
            ++line;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (QStringView(source).sliced(i).startsWith(u"//")) {
            while (i < size && source[i] != u'\n')
                ++i;
            continue;
        }
        if (QStringView(source).sliced(i).startsWith(u"/*")) {
            const qsizetype end = source.indexOf(u"*/", i + 2);
            const qsizetype stop = end < 0 ? size : end + 2;
            line += int(source.sliced(i, stop - i).count(u'\n'));
            i = stop;
            continue;
        }
        // A literal's prefix: u8, u, U, L, and R for a raw one.
        qsizetype quote = i;
        while (quote < size && quote - i < 3 && QStringView(u"u8ULR").contains(source[quote]))
            ++quote;
        const bool isLiteral = quote < size && source[quote] == u'"'
                               && (quote == i
                                   || (prefix.match(source.sliced(i, quote - i)).hasMatch()
                                       && (i == 0 || !isIdentifierPart(source[i - 1]))));
        if (isLiteral) {
            QString text;
            qsizetype end = 0;
            if (quote > i && source[quote - 1] == u'R') {
                const qsizetype open = source.indexOf(u'(', quote);
                const QString closing = u')' + source.sliced(quote + 1, open - quote - 1) + u'"';
                const qsizetype close = source.indexOf(closing, open);
                end = close < 0 ? size : close + closing.size();
                text = source.sliced(open + 1, (close < 0 ? size : close) - open - 1);
            } else {
                end = quote + 1;
                while (end < size && source[end] != u'"' && source[end] != u'\n')
                    end += source[end] == u'\\' ? 2 : 1;
                text = unescaped(QStringView(source).sliced(quote + 1, std::min(end, size) - quote - 1));
                ++end;
            }
            if (joins) {
                literals.last() += text;
            } else {
                literals.append(text);
                if (lines)
                    lines->append(line);
            }
            line += int(source.sliced(i, std::min(end, size) - i).count(u'\n'));
            i = end;
            joins = true;
            continue;
        }
        joins = false;
        if (c == u'\'' && (i == 0 || !source[i - 1].isDigit())) {
            // A character (u'x' too); a quote after a digit separates digits.
            for (++i; i < size && source[i] != u'\'' && source[i] != u'\n';)
                i += source[i] == u'\\' ? 2 : 1;
            ++i;
            continue;
        }
        ++i;
    }
    return literals;
}

bool isSql(const QString& literal)
{
    static const QRegularExpression select(R"(^select\b)");
    const QString text = ' ' + comparable(literal) + ' ';
    return text.sliced(1).contains(select) || text.contains(u" from ") || text.contains(u" where ");
}

QList<SourceLiteral> sqlLiteralsOf(const QString& root, const QStringList& packages)
{
    QStringList folders;
    if (packages.isEmpty()) {
        folders = {"platform", "controls", "framework", "modules", "shell", "updater"};
    } else {
        for (const QString& package : packages) {
            if (QFileInfo(root + "/modules/" + package).isDir())
                folders.append("modules/" + package);
        }
    }
    QStringList files;
    for (const QString& folder : folders) {
        for (QDirIterator sources(root + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                                  QDirIterator::Subdirectories);
             sources.hasNext();)
            files.append(sources.next());
    }
    files.sort();
    QList<SourceLiteral> found;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error("cannot read " + path);
        QList<int> lines;
        const QList<QString> literals = stringLiteralsOf(QString::fromUtf8(file.readAll()), &lines);
        for (qsizetype i = 0; i < literals.size(); ++i) {
            if (isSql(literals[i]))
                found.append({QDir(root).relativeFilePath(path), lines[i], literals[i]});
        }
    }
    return found;
}

namespace {

/// As isCoveredBy(), of texts made comparable().
bool isCoveredByComparable(const QString& literal, const QStringList& texts)
{
    static const QRegularExpression placeholder(R"(%L?\d+)");
    QStringList pieces;
    for (const QString& piece : literal.split(placeholder)) {
        if (const QString text = comparable(piece); !text.isEmpty())
            pieces.append(text);
    }
    for (const QString& text : texts) {
        qsizetype from = 0;
        bool holdsAll = true;
        for (const QString& piece : pieces) {
            const qsizetype at = text.indexOf(piece, from);
            if (at < 0) {
                holdsAll = false;
                break;
            }
            from = at + piece.size();
        }
        if (holdsAll)
            return true;
    }
    return false;
}

} // namespace

bool isCoveredBy(const QString& literal, const QStringList& texts)
{
    QStringList comparableTexts;
    for (const QString& text : texts)
        comparableTexts.append(comparable(text));
    return isCoveredByComparable(literal, comparableTexts);
}

const QList<Unreachable>& unreachableLiterals()
{
    static const QList<Unreachable> unreachable{
        {"platform/sources/odbc_database.cpp", "",
         "goes to the database that an import reads or an export writes through ODBC, never to the server"},
    };
    return unreachable;
}

QList<SourceLiteral> uncoveredOf(const QList<SourceLiteral>& literals, const QStringList& texts)
{
    QStringList comparableTexts;
    for (const QString& text : texts)
        comparableTexts.append(comparable(text));
    QList<SourceLiteral> uncovered;
    for (const SourceLiteral& literal : literals) {
        const bool isExcused = std::ranges::any_of(unreachableLiterals(), [&](const Unreachable& entry) {
            return literal.file == entry.file && literal.text.contains(entry.fragment);
        });
        if (!isExcused && !isCoveredByComparable(literal.text, comparableTexts))
            uncovered.append(literal);
    }
    return uncovered;
}

} // namespace kovra::judge
