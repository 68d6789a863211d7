#pragma once

#include "framework/module.h"

#include <QCheckBox>

/// The criteria of a position, as the position editor and the recommendation show them.
namespace kovra::jobs {

/// A criterion's picker beside its box "不限" (for the salary "面议"), which exclude each other: a change
/// of the picker unticks the box, and ticking the box clears the picker.
class Criterion : public QWidget
{
public:
    /// A tree of codes. The box of a required criterion is not shown.
    Criterion(const QString& picker, const QString& box, bool boxShown);
    /// The salary: a number of up to nine digits, and "面议".
    static Criterion* salary();

    TreeCombo* tree() const { return tree_; }
    QCheckBox* box() const { return box_; }
    /// The salary's edit, or the tree's.
    QLineEdit* edit() const;

    /// The chosen key, or "-1" when the box is ticked or no node is chosen. The salary's text as typed.
    QString value() const;
    /// Selects the code's node and unticks the box when the code is above 0; else clears and ticks.
    void showCode(qint64 code);
    /// Clears the picker by ticking the box.
    void tick();

private:
    Criterion(const QString& box, const QString& caption, bool boxShown, QLineEdit* edit);

    TreeCombo* tree_ = nullptr;
    LineEdit* salary_ = nullptr;
    QCheckBox* box_;
    bool clearing_ = false;
};

/// The foreign languages, each followed by its levels, by language key; built once in a login and kept
/// in the context.
RowSet languageTable();

/// A criterion with a tree of codes: its column, its picker and box, the code table (empty for the majors of
/// the working year), the table's key and text fields, its key format and the headline when it cannot be
/// built.
struct CodeTree
{
    QString criterion;
    QString picker, box;
    bool boxShown = false;
    QString table;
    QString key, text, format;
    QString failure;
};
/// In the order in which the position editor builds them.
extern const QList<CodeTree> kCodeTrees;

/// Fills a criterion's tree from rows; throws an Error.
void fillTree(Criterion* criterion, const RowSet& rows, const CodeTree& tree);
/// Fills the language tree.
void fillLanguageTree(Criterion* criterion, const RowSet& languages);

} // namespace kovra::jobs
