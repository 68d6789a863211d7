#pragma once

#include "framework/core/kovra_exceptions.h"
#include "framework/core/values.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/key_tree.h"

namespace kovra::pub {

namespace tools {

/// An information, warning or error box by `level`, or nothing.
void showError(const QString& message, const QString& detail, errLevel level);

/// Appends the rows as a hierarchy of keys of up to 10 digits; see appendKeyTree().
void makeTreeFromTable(TreeNode* nodes, const RowSet& rows, const QString& keyField,
                       const QString& displayFields, const QString& keyFormat);
TreeNode* getTreeNodeByKey(const TreeNode* nodes, int key);

} // namespace tools

// tools::showError() at its three levels.
void showInfo(const QString& message, const QString& detail = {});
void showWarning(const QString& message, const QString& detail = {});
void showFailure(const QString& message, const QString& detail = {});

/// Runs one step of a screen. When it throws an Error, shows `headline` over the reason and returns false.
bool attempt(const QString& headline, const Handler& step);

/// attempt() for a step with a result: nothing when it failed.
template <typename Step>
requires(!std::is_void_v<std::invoke_result_t<Step>>) auto attempt(const QString& headline, Step step)
{
    std::optional<std::invoke_result_t<Step>> result;
    attempt(headline, [&] { result = step(); });
    return result;
}

} // namespace kovra::pub
