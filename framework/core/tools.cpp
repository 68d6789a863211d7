#include "framework/core/tools.h"

#include "framework/core/string_table.h"
#include "platform/widgets/desktop.h"

namespace kovra::pub {
namespace {

KeyFormat checkedFormat(const QString& digits)
{
    constexpr int widestKey = 10;
    try {
        return {digits, widestKey};
    } catch (const Error& failure) {
        throw KovraException(failure.message(), elInternal);
    }
}

} // namespace

void tools::showError(const QString& message, const QString& detail, errLevel level)
{
    const QString text = message + "\n\n" + detail;
    if (level == elInfo)
        desktop().show({Prompt::Kind::Information, text});
    else if (level == elWarning)
        desktop().show({Prompt::Kind::Warning, text});
    else if (level == elError || level == elFatal)
        desktop().show({Prompt::Kind::Error, text});
}

void tools::makeTreeFromTable(TreeNode* nodes, const RowSet& rows, const QString& keyField,
                              const QString& displayFields, const QString& keyFormat)
{
    if (!nodes || keyField.isEmpty() || displayFields.isEmpty() || keyFormat.isEmpty())
        return;
    const auto keyOf = [&](const Row& row) { return row.largeInteger(keyField); };
    appendKeyTree(nodes, rows, keyOf, displayFields, checkedFormat(keyFormat));
}

TreeNode* tools::getTreeNodeByKey(const TreeNode* nodes, int key)
{
    return findNode(nodes, key);
}

bool tools::sfzIsValid(const QString& number)
{
    constexpr int weights[]{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    if (number.size() != 18)
        return number.size() == 15;
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += (number[i].unicode() - '0') * weights[i];
    return sum >= 0 && number.back().toUpper() == QLatin1Char("10X98765432"[sum % 11]);
}

QString tools::constStr(quint16 base, int value)
{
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

void showInfo(const QString& message, const QString& detail)
{
    tools::showError(message, detail, elInfo);
}

void showWarning(const QString& message, const QString& detail)
{
    tools::showError(message, detail, elWarning);
}

void showFailure(const QString& message, const QString& detail)
{
    tools::showError(message, detail, elError);
}

bool attempt(const QString& headline, const Handler& step)
{
    try {
        step();
        return true;
    } catch (const Error& failure) {
        showFailure(headline, failure.message());
        return false;
    } catch (const std::bad_alloc&) {
        showFailure(headline, kOutOfMemory);
        return false;
    }
}

} // namespace kovra::pub
