/*
 * Rewrites a SQL text so that PostgreSQL types its literals and makes its comparisons as the
 * server does. It works in two passes over tokens: CaseWriter first rebuilds CASE expressions and
 * nullif calls, then the result is split into tokens anew and noteBranchLiterals collects the
 * select-list literals of joined queries, which withServerTypes wraps in casts. The second pass
 * needs fresh tokens, because the first one moves the offsets. Both passes go into brackets by
 * recursion and copy what they do not rewrite from the source by position.
 */
#include "tests/sqljudge/server_types.h"

#include "platform/data/text.h"
#include "tests/sqljudge/tokens.h"

#include <QSet>

namespace kovra::judge {
namespace {

using Tokens = QList<SqlToken>;

/// The "end" of the CASE at `open`; tokens.size() when there is none.
qsizetype endOfCase(const Tokens& tokens, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        // The bools count as numbers: "case" adds 1, "end" takes 1 away, and any other token
        // leaves the depth alone. `open` must stand on a "case", or the depth would be 0 at once
        // and `open` itself returned.
        depth += tokens[i].is(u"case") - tokens[i].is(u"end");
        if (depth == 0)
            return i;
    }
    return tokens.size();
}

bool isTextLiteral(const Tokens& tokens, qsizetype first, qsizetype last)
{
    return last - first == 1 && tokens[first].kind == SqlTokenKind::Text;
}

QString typedText(const QString& literal)
{
    return concat("cast(", literal, " as text)");
}

/// Writes the CASE expressions and nullif calls of a text anew; the rest stays as it is.
class CaseWriter
{
public:
    CaseWriter(const QString& sql, const Tokens& tokens)
        : sql_(sql)
        , tokens_(tokens)
    {}

    /// The tokens from `first` to `last` (exclusive), with what stands between them.
    QString written(qsizetype first, qsizetype last) const
    {
        // An empty part, as between "when" and "then" with nothing there, has no last token whose
        // end could be read below.
        if (first >= last)
            return {};
        QString result;
        qsizetype done = tokens_[first].start;
        for (qsizetype i = first; i < last; ++i) {
            const SqlToken& token = tokens_[i];
            qsizetype end = -1;
            QString replacement;
            if (token.is(u"case")) {
                // Without its "end" the CASE would reach tokens.size(); the limit keeps the index
                // inside the range, and the check below then looks at a real token.
                end = std::min(endOfCase(tokens_, i), last - 1);
                if (end < last && tokens_[end].is(u"end"))
                    replacement = caseWritten(i, end);
            } else if (token.is(u"nullif") && i + 1 < last && tokens_[i + 1].is(u"(")
                       && (i == 0 || !tokens_[i - 1].is(u"."))) {
                end = closing(tokens_, i + 1);
                const auto arguments = itemsBetween(tokens_, i + 2, std::min(end, last));
                if (end < last && arguments.size() == 2)
                    replacement = nullifWritten(arguments[0], arguments[1]);
            }
            // Nothing was rewritten, so the scan goes on with the next token, and a CASE or nullif
            // further inside still gets its turn.
            if (replacement.isEmpty())
                continue;
            // Copies the source from the last rewritten piece up to this one, spacing included,
            // and then skips to the end of the construct, whose inner parts the recursion has
            // already written.
            result += sql_.sliced(done, token.start - done) + replacement;
            done = tokens_[end].end;
            i = end;
        }
        return result + sql_.sliced(done, tokens_[last - 1].end - done);
    }

private:
    /// A result, an operand or a comparand: a text literal typed as one.
    QString operand(qsizetype first, qsizetype last) const
    {
        return isTextLiteral(tokens_, first, last) ? typedText(tokens_[first].text) : written(first, last);
    }

    QString compared(std::pair<qsizetype, qsizetype> left, std::pair<qsizetype, qsizetype> right) const
    {
        // Naming pg_catalog keeps an "=" from a rule's schema out of the choice. The brackets are
        // needed because operator(…) binds tighter than a plain comparison or "and" inside an
        // operand.
        return concat("(", operand(left.first, left.second), ") operator(pg_catalog.=) (",
                      operand(right.first, right.second), ")");
    }

    QString nullifWritten(std::pair<qsizetype, qsizetype> left, std::pair<qsizetype, qsizetype> right) const
    {
        // nullif(byqx,'') becomes case when (byqx) operator(pg_catalog.=) (cast('' as text)) then
        // null else (byqx) end.
        return concat("case when ", compared(left, right), " then null else (",
                      operand(left.first, left.second), ") end");
    }

    QString caseWritten(qsizetype open, qsizetype end) const
    {
        // The words of this CASE, not of one inside it.
        QList<qsizetype> words;
        for (qsizetype i = open + 1; i < end; ++i) {
            if (tokens_[i].is(u"("))
                i = closing(tokens_, i);
            else if (tokens_[i].is(u"case"))
                i = endOfCase(tokens_, i);
            else if (tokens_[i].is(u"when") || tokens_[i].is(u"then") || tokens_[i].is(u"else"))
                words.append(i);
        }
        // The closing "end" serves as the last boundary, so that every word in the list before it
        // has a part reaching to the next one.
        words.append(end);
        // The shortest CASE has three entries: when, then and end. Anything less, or one that does
        // not begin with "when", is given back empty and so left as it stands.
        if (words.size() < 3 || !tokens_[words[0]].is(u"when"))
            return {};
        const std::pair subject{open + 1, words[0]};
        // In "case xb when 1 then 'm' end" the subject is xb, so the result is case when (xb)
        // operator(pg_catalog.=) (1) then cast('m' as text) end. In a searched CASE nothing stands
        // before the first "when", and its conditions keep their own comparisons.
        const bool isSimple = subject.first < subject.second;
        QString result = "case";
        for (qsizetype w = 0; w + 1 < words.size(); ++w) {
            const SqlToken& word = tokens_[words[w]];
            const std::pair part{words[w] + 1, words[w + 1]};
            if (word.is(u"when"))
                result += " when " + (isSimple ? compared(subject, part) : written(part.first, part.second));
            else
                result += concat(" ", word.text, " ", operand(part.first, part.second));
        }
        return result + " end";
    }

    const QString& sql_;
    const Tokens& tokens_;
};

/// The set operators that join queries.
bool isSetOperator(const SqlToken& token)
{
    return token.is(u"union") || token.is(u"minus") || token.is(u"intersect") || token.is(u"except");
}

/// Notes in `typed` the text literals that are items of the select lists of the queries between `first`
/// and `last`, where these are joined by set operators (or `isBranch`), and does the same in every bracket.
void noteBranchLiterals(const Tokens& tokens, qsizetype first, qsizetype last, bool isBranch,
                        QSet<qsizetype>& typed)
{
    QList<std::pair<qsizetype, qsizetype>> branches;
    qsizetype start = first;
    for (qsizetype i = first; i < last; ++i) {
        // Operators inside brackets belong to another query, so the split jumps over them.
        if (tokens[i].is(u"("))
            i = closing(tokens, i);
        else if (isSetOperator(tokens[i])) {
            branches.append({start, i});
            // After "union all" the next branch starts two tokens on, otherwise one.
            start = i + 1 + (i + 1 < last && tokens[i + 1].is(u"all"));
        }
    }
    branches.append({start, last});
    const bool isSet = isBranch || branches.size() > 1;
    QSet<qsizetype> inBranches;
    for (const auto& [from, to] : branches) {
        if (from >= to)
            continue;
        // A branch that is one bracket is passed on as a branch, so its literals count even if it
        // holds a single query. Noting it in inBranches keeps the last loop from entering it
        // again.
        if (isSet && tokens[from].is(u"(") && closing(tokens, from) == to - 1) {
            noteBranchLiterals(tokens, from + 1, to - 1, true, typed);
            inBranches.insert(from);
            continue;
        }
        if (!isSet || !tokens[from].is(u"select"))
            continue;
        qsizetype list = from + 1;
        if (list < to
            && (tokens[list].is(u"distinct") || tokens[list].is(u"unique") || tokens[list].is(u"all")))
            ++list;
        qsizetype listEnd = list;
        while (listEnd < to && !tokens[listEnd].is(u"from")) {
            // A "from" in brackets, as in extract(year from d), does not end the select list.
            if (tokens[listEnd].is(u"("))
                listEnd = closing(tokens, listEnd);
            ++listEnd;
        }
        for (const auto& [item, itemEnd] : itemsBetween(tokens, list, std::min(listEnd, to))) {
            // The literal alone, or with its alias.
            const qsizetype size = itemEnd - item;
            const bool aliased = (size == 2 && tokens[item + 1].isName())
                                 || (size == 3 && tokens[item + 1].is(u"as") && tokens[item + 2].isName());
            if (tokens[item].kind == SqlTokenKind::Text && (size == 1 || aliased))
                typed.insert(item);
        }
    }
    for (qsizetype i = first; i < last; ++i) {
        if (!tokens[i].is(u"("))
            continue;
        const qsizetype close = std::min(closing(tokens, i), last);
        // Subqueries and argument lists start afresh with isBranch false: they count only if they
        // have a set operator of their own.
        if (!inBranches.contains(i))
            noteBranchLiterals(tokens, i + 1, close, false, typed);
        i = close;
    }
}

} // namespace

QString withServerTypes(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    if (tokens.isEmpty())
        return sql;
    const QString cases = CaseWriter(sql, tokens).written(0, tokens.size());
    const QString written = sql.first(tokens.first().start) + cases + sql.sliced(tokens.last().end);

    const Tokens again = sqlTokens(written);
    QSet<qsizetype> typed;
    noteBranchLiterals(again, 0, again.size(), false, typed);
    QList<qsizetype> places(typed.begin(), typed.end());
    std::ranges::sort(places);
    QString result = written;
    // Going from the last literal to the first keeps the offsets of those still to be replaced
    // valid; the set has no order, hence the sort.
    for (qsizetype p = places.size() - 1; p >= 0; --p) {
        const SqlToken& literal = again[places[p]];
        result = result.first(literal.start) + typedText(literal.text) + result.sliced(literal.end);
    }
    return result;
}

} // namespace kovra::judge
