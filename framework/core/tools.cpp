/*
 * Turns notices and failures into message boxes and wraps the building of key trees. showInfo(),
 * showWarning() and showFailure() go through showError(), which picks the box by level. attempt()
 * runs a step and shows what went wrong, while failureOf() hands the reason to its caller and
 * shows nothing.
 */
#include "framework/core/tools.h"

#include "framework/connection/server.h"
#include "platform/widgets/desktop.h"

namespace kovra::pub {
namespace {

// A bad key format becomes an internal error, a level for which showError() opens no box.
KeyFormat checkedFormat(const QString& digits)
{
    // Ten digits go beyond 32 bits, which is why makeTreeFromTable() reads its keys with
    // largeInteger().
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

// The connection stays clear of widgets; its one call of the desktop is here.
void server::accessUrl(const QString& url)
{
    desktop().open(url);
}

// An empty optional means success, so an Error with an empty message still counts as a failure.
// Exceptions of other kinds pass through, std::bad_alloc included.
std::optional<QString> failureOf(const Handler& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const Error& failure) {
        return failure.message();
    }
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
        // Running out of memory is no Error, so it needs this handler of its own to end in a
        // message and a false result.
        showFailure(headline, kOutOfMemory);
        return false;
    }
}

} // namespace kovra::pub
