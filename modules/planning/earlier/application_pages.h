#pragma once

#include "framework/module.h"
#include "modules/planning/earlier/application_rules.h"
#include "platform/widgets/binding.h"

namespace kovra::planning::earlier {

/// The two pages on which an application is filled in, with the rules that run while it is.
class ApplicationPages : public QTabWidget
{
public:
    ApplicationPages();

    /// Throws an Error.
    void buildTrees();
    /// Shows the student, as far editable as the kind and the locks allow.
    void open(const Row& student, PlanKind kind, const Locks& locks);
    /// Copies a past application, but for an archive destination that may not change.
    void takeOver(const Row& past);

    Application application() const;
    const RowSet& natures() const { return natures_; }

private:
    LineEdit* bound(LineEdit* edit, const QString& field);
    layout::Item planPage();
    layout::Item archivePage();
    void showChoices(const Row& source);
    void confirmNature();

    /// A copy of the student's row, which takes the typed texts.
    MemTable draft_;
    Binding binding_;
    RowSet natures_;
    PlanKind kind_ = NoPlanKind;
    /// The picker holds the day alone.
    QTime signingTime_;

    QHash<QString, LineEdit*> edits_; ///< By field.
    TKvAdvTreeCombo* const region_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    TKvAdvTreeCombo* const nature_ = new TKvAdvTreeCombo("KvAdvTreeCombo2");
    TKvAdvTreeCombo* const use_ = new TKvAdvTreeCombo("KvAdvTreeCombo3");
    TKvAdvTreeCombo* const authority_ = new TKvAdvTreeCombo("KvAdvTreeCombo4");
    DateEdit* const signingDay_ = new DateEdit("TeDateTimePicker1");
    MemoEdit* const description_ = new MemoEdit("Memo1", 0, 2);
    QLabel* const authorityCaption_ = label({});
    QLabel* const rateUnitCaption_ = label("就业率统计具体单位：", "jyltj_lab1");
    QLabel* const remarkHint_ = label("（备注填写就业率统计单位）", "yjs_bz_lab");
    QLabel* const archiveNote_ = alertLabel({}, "daqx_zt_lab");
    QList<QWidget*> pages_;
};

} // namespace kovra::planning::earlier
