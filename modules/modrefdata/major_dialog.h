#pragma once

#include "framework/module.h"
#include "modules/modrefdata/major_rules.h"

#include <array>

namespace kovra::refdata {

/// Adds or changes one major of the working year. It is kept between uses, with its code trees.
class MajorDialog : public TbaseDialogForm
{
public:
    explicit MajorDialog(QWidget* owner);

    /// Fetches the levels and the codes of every band. Throws an Error.
    void LoadCodeBands(int year);

    /// Shows a row of the list of majors; one without a key is a new major. Once the server has stored it,
    /// returns the row's new values.
    std::optional<FieldValues> edit(const Row& major);

private:
    struct CodeBox
    {
        TKvAdvTreeCombo* box;
        RowSet codes;
    };
    struct CodePair
    {
        CodeBox category;
        CodeBox standard;
    };

    /// With no level, it shows no pair.
    void ShowCodePair();
    void MatchCodesByName();
    void submit();

    std::optional<qint64> level() const;
    /// Null while there is no level.
    const CodePair* pair() const;
    Major entered() const;
    QWidget* boxOf(MajorFault::Box box) const;

    // The texts take no more bytes than their columns hold.
    LineEdit* const name_ = new LineEdit("AdvEdit1", 60);
    LineEdit* const length_ = new LineEdit("AdvEdit2", 4);
    LookupCombo* const level_ = new LookupCombo("TeDBLookupComboBox1");
    LineEdit* const campus_ = new LineEdit("AdvEdit3", 40);
    LineEdit* const department_ = new LineEdit("AdvEdit4", 60);
    LineEdit* const organised_ = new LineEdit("AdvEdit5");
    MemoEdit* const profile_ = new MemoEdit("Memo1", 2000, 8);
    std::array<CodePair, 3> pairs_; ///< By Band.
    /// What keeps the place of the pairs while none is shown.
    const std::array<QLineEdit*, 2> blanks_{new QLineEdit, new QLineEdit};

    int year_ = 0;
    bool isNew_ = true;
    int majorKey_ = -1;
    QString matchedName_; ///< The name that the codes shown go with.
};

} // namespace kovra::refdata
