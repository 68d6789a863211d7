#pragma once

#include "framework/core/kovra_exceptions.h"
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

/// Any 15 characters, or 18 that end in their GB 11643 check character.
bool sfzIsValid(const QString& number);

/// Bases for constStr().
inline constexpr quint16 kArchiveStateNames = 10020;
inline constexpr quint16 kWorkStageNames = 20000;

/// The name of a status value. For a base of 2xxxx the value is a bit set, and the names are joined.
QString constStr(quint16 base, int value);
/// The text of a return code.
QString rvToString(int rv);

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
