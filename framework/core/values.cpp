/*
 * Checks identity numbers and puts names to status and return codes, which it looks up in the
 * string table.
 */
#include "framework/core/values.h"

#include "framework/core/string_table.h"

#include <QStringList>

namespace kovra::pub {

bool tools::sfzIsValid(const QString& number)
{
    constexpr int weights[]{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    if (number.size() != 18)
        return number.size() == 15;
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += (number[i].unicode() - '0') * weights[i];
    // A sum of 167 leaves 2 when divided by 11 and calls for "X", in either case. Characters below
    // "0" can make the sum negative, which would index before the string.
    return sum >= 0 && number.back().toUpper() == QLatin1Char("10X98765432"[sum % 11]);
}

QString tools::constStr(quint16 base, int value)
{
    // With base 10020 the value 3 is simply id 10023. With base 20000 the value 5 has bits 0 and 2
    // set, so the texts of 20001 and 20003 are joined.
    if (base / 10000 != 2)
        return string_table::text(quint16(base + quint16(value)));
    QStringList names;
    for (int bit = 0; bit < 16; ++bit) {
        if (value & (1 << bit))
            names.append(string_table::text(quint16(base + bit + 1)));
    }
    return names.join(',');
}

QString tools::rvToString(int rv)
{
    return rv == 0 ? "成功！" : constStr(0, rv);
}

} // namespace kovra::pub
