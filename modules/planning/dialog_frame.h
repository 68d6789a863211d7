#pragma once

#include "modules/planning/history_page.h"
#include "modules/planning/plan_profile.h"

namespace kovra::planning {

/// What the plan dialogs of both generations share: the student's facts and, for the office, the past
/// applications; the buttons; and the way from a request to the list's record.
class DialogFrame : public PlanEditor
{
public:
    bool edit(MemTable& list, OpenMode mode, PlanKind kind) final;

protected:
    /// See HistoryPage.
    struct History
    {
        Columns columns;
        HistoryPage::Query query;
        HistoryPage::Copy copy;
    };
    struct Opening
    {
        QString status;
        bool canSubmit = false;
    };

    DialogFrame(QWidget* owner, const QString& name, Side side, const QString& submitCaption);

    /// Lays the dialog out around `pages`. `lastFacts` is one more line about the student.
    void build(QWidget* pages, const History& history, const QList<layout::Item>& lastFacts = {});
    /// A label that shows a field of the student.
    QLabel* fact(const QString& field, const QString& name, Binding::Display display = {});
    Side side() const { return side_; }
    bool isOffice() const { return side_ == Side::Office; }

    /// Fills the pages, just before the dialog is shown.
    virtual Opening openOn(const Row& student, OpenMode mode, PlanKind kind) = 0;
    /// Checks what was entered, and calls send().
    virtual void submit() = 0;

    static bool wantsToSendUnchanged();
    /// Tells the outcome. When the server accepts, the dialog closes and the list's record gets `values`.
    void send(const QString& action, const RequestFields& fields, const FieldValues& values);

private:
    layout::Item studentFacts(const QList<layout::Item>& lastFacts);

    const Side side_;
    FieldValues accepted_;
    Binding facts_;
    QLabel* const status_;
    QLabel* const kind_;
    QTabWidget* studentTabs_ = nullptr;
    HistoryPage* history_ = nullptr;
    QPushButton* const submit_;
    QPushButton* const leave_;
};

} // namespace kovra::planning
