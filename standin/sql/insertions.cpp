/*
 * Collects texts to insert into a statement and writes them all in one pass, so that every
 * position refers to the statement as it was before.
 */
#include "standin/sql/insertions.h"

#include <algorithm>
#include <tuple>

namespace kovra::standin {

void Insertions::add(qsizetype at, const QString& text)
{
    insertions_.append({at, false, 0, text});
}

void Insertions::enclose(qsizetype start, qsizetype end, const QString& before, const QString& after)
{
    // The third value nests ranges that share an end: of 0 to 5 and 0 to 3, the longer opens first
    // (-5 before -3).
    insertions_.append({end, false, end - start, after});
    insertions_.append({start, true, start - end, before});
}

QString Insertions::into(const QString& sql) const
{
    QList<Insertion> sorted = insertions_;
    std::ranges::stable_sort(sorted, {},
                             [](const Insertion& i) { return std::tuple(i.at, i.opens, i.order); });
    QString result;
    qsizetype done = 0;
    for (const Insertion& insertion : sorted) {
        result.append(QStringView(sql).sliced(done, insertion.at - done)).append(insertion.text);
        done = insertion.at;
    }
    return result.append(QStringView(sql).sliced(done));
}

} // namespace kovra::standin
