#pragma once

#include "framework/module.h"
#include "modules/planning/pq2009/lock_rules.h"

namespace kovra::planning::pq2009 {

/// The code tables behind the boxes of the plan dialog, and the server's date.
struct Lookups
{
    RowSet regions, intentions, employerTypes, natures, occupations, industries, authorities, destinations;
    QDate serverDate;

    /// Throws an Error.
    static Lookups fetch();
};

/// The three pages of editors of the plan dialog. They hold the entry until it is submitted.
class PlanPages : public QTabWidget
{
public:
    PlanPages(Side side, const Lookups& lookups);

    void open(const PlanCase& plan, const Locks& locks);
    /// Takes over what a row of the history holds.
    void copy(const Row& application);
    PlanEntry entry() const;

private:
    TKvAdvTreeCombo* codeBox(const QString& name, Coded PlanEntry::*member, const QString& field);
    /// An editor of `field` that takes no more than `bytes`, what its column holds.
    template <typename Edit = LineEdit>
    Edit* textBox(const QString& name, QString PlanEntry::*member, const QString& field, int bytes);
    QWidget* dispatchPage(const Lookups& lookups);
    QWidget* employmentPage(Side side, const Lookups& lookups);
    QWidget* archivePage(Side side);
    void explainOnConfirm(TKvAdvTreeCombo* trigger, TKvAdvTreeCombo* box, const RowSet& codes,
                          const QString& stem);
    /// Shows those of the editors' fields that `row` has.
    void load(const Row& row, const QWidget* spared = nullptr);
    void suggestEmployer();

    template <typename Editor, typename Value>
    struct Slot
    {
        Editor* editor;
        Value PlanEntry::*member;
        QString field;
    };
    QList<Slot<TKvAdvTreeCombo, Coded>> codes_;
    QList<Slot<LineEdit, QString>> texts_;

    QLabel* const dispatchedAt_;
    DateEdit* const signedOn_;
    MemoEdit* const explanation_;
    QLabel* const archiveNote_;
    QList<QWidget*> forPostgraduates_, forOthers_;
    TKvAdvTreeCombo* nature_ = nullptr;
    LineEdit* dispatchUnit_ = nullptr;
    LineEdit* employer_ = nullptr;
    QWidget* dispatch_ = nullptr;
    QWidget* employment_ = nullptr;
    QWidget* archive_ = nullptr;
    /// The picker shows the day alone; the time of day is kept as it came.
    QTime signedAtTime_;
};

} // namespace kovra::planning::pq2009
