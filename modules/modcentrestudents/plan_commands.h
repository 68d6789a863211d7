#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace kovra {
class ListRows;
}

/// The list's commands on the current student's plan and certificate. They keep their frames and dialogs,
/// made once, so that the frames show what they showed last.
namespace kovra::centre {

class PlanFrame;
class TimeDialog;

class PlanCommands
{
public:
    /// The dialogs belong to the list's window.
    explicit PlanCommands(ListRows& list);

    /// "修改就业方案", with the list's identification text.
    void openPlan(const QString& identifier);
    /// "打印报到证".
    void printCertificate();

private:
    void planSubmitted();

    ListRows& list_;
    QDialog* planDialog_;
    PlanFrame* planFrame_;
    TimeDialog* timeDialog_;
};

} // namespace kovra::centre
