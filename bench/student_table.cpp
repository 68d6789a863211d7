/*
 * Makes up a student table from a random generator with a fixed seed, so that the same number of
 * rows gives the same data in every run. studentStream() declares the fields, fills them cell by
 * cell from Cells and encodes the table. studentTable() decodes that stream again.
 */
#include "bench/bench.h"
#include "platform/data/table_stream.h"
#include "platform/data/text.h"

#include <random>

namespace kovra::bench {
namespace {

constexpr int kColumns = 62;

// All cells draw from one generator, so one draw more or less changes every cell after it.
class Cells
{
public:
    QString chinese(int length)
    {
        // Each of these characters is a single QChar, so size() counts characters.
        static const QString characters =
            "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林罗高伟强磊军勇杰涛明超浩鹏宇博鑫俊凯芳娜敏静丽婷雪琳颖慧欣怡省市区路街学院工程技术";
        QString text;
        while (text.size() < length)
            text += characters[below(int(characters.size()))];
        return text;
    }

    QString digits(int length)
    {
        QString text;
        while (text.size() < length)
            text += QChar(u'0' + below(10));
        return text;
    }

    /// Mostly codes and their names, as a list that joins code tables has.
    QVariant of(int column)
    {
        static const QStringList names{"计算机科学与技术", "汉族",         "共青团员", "大学英语四级",
                                       "非定向",           "湖北省武汉市", "东校区"};
        // The last digit of the column decides. Columns 2, 12, 22 and 32 hold digits, 18 in the
        // first and 11 in the others, while 42 and 52 are null. Columns 5 and 15 hold an address,
        // and 25 to 55 are null.
        switch (column % 10) {
        case 0:
        case 3:
        case 6:
            return below(4) + column;
        case 2:
            return column < 40 ? QVariant(digits(column == 2 ? 18 : 11)) : QVariant();
        case 5:
            return column < 20 ? QVariant(names[5] + chinese(6)) : QVariant();
        default:
            return names[(column + below(2)) % names.size()];
        }
    }

private:
    int below(int limit) { return int(random_() % unsigned(limit)); }

    std::mt19937 random_{1};
};

} // namespace

QByteArray studentStream(int rows)
{
    QList<Field> fields{{"st", FieldType::Integer}, {"xm", FieldType::String, 30}};
    for (int column = 2; column < kColumns; ++column) {
        // Must agree with Cells::of(), which gives numbers for the last digits 0, 3 and 6. 9 is
        // divisible by 3 as well but holds a name, hence the exception.
        const bool isCode = column % 10 % 3 == 0 && column % 10 != 9;
        fields.append(
            {concat("f", column), isCode ? FieldType::Integer : FieldType::String, isCode ? 0 : 60});
    }
    Cells cells;
    RowSet table{Fields(fields)};
    for (int i = 0; i < rows; ++i) {
        Row row(table.fields(), {{"st", 0}, {"xm", cells.chinese(3)}});
        for (int column = 2; column < kColumns; ++column)
            row.set(column, cells.of(column));
        table.append(row);
    }
    return writeTableStream(table);
}

RowSet studentTable(int rows)
{
    return readTableStream(studentStream(rows));
}

} // namespace kovra::bench
