/*
 * Gives tables column names that differ even when case is ignored: distinctNames repairs a list by
 * cutting and numbering, while checkedNames refuses a bad one with an Error.
 */
#include "platform/sources/column_names.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <QSet>

namespace kovra::sources {
namespace {

class TakenNames
{
public:
    bool take(const QString& name)
    {
        const qsizetype before = names_.size();
        names_.insert(name.toLower());
        return names_.size() > before;
    }

private:
    QSet<QString> names_;
};

} // namespace

QStringList distinctNames(const QStringList& names, qsizetype bytes)
{
    // Names that can stay are claimed first, so that no number added later clashes with them: A,
    // a, a1 becomes A, a2, a1.
    TakenNames taken;
    QList<qsizetype> toChange;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (gbk::length(names[i]) > bytes || !taken.take(names[i]))
            toChange.append(i);
    }

    QStringList result = names;
    QHash<QString, int> lastNumbers;
    for (const qsizetype i : toChange) {
        result[i] = gbk::left(names[i], bytes);
        // The counter belongs to the cut name and goes on from the last number tried. As the
        // number gains digits the name is cut shorter, which keeps both within `bytes`.
        for (int& last = lastNumbers[result[i].toLower()]; !taken.take(result[i]);) {
            const QString number = QString::number(++last);
            result[i] = gbk::left(names[i], bytes - number.size()) + number;
        }
    }
    return result;
}

QStringList checkedNames(const NewColumns& columns, int most)
{
    if (columns.size() > most)
        throw Error(concat("这种文件最多容纳", most, "列！"));
    TakenNames taken;
    QStringList names;
    for (const NewColumn& column : columns) {
        if (isBlank(column.name))
            throw Error("列名称不能为空！");
        if (!taken.take(column.name))
            throw Error("列名称“" + column.name + "”重复！");
        names.append(column.name);
    }
    return names;
}

} // namespace kovra::sources
