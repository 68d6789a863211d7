#pragma once

#include "framework/module.h"

class QDateTimeEdit;

/// The frames that show one student's employment plan and print the registration certificate. The list and
/// the record editor each place their own.
namespace kovra::centre {

/// One student's employment plan, submitted as the centre agrees it.
class PlanFrame : public QWidget
{
public:
    explicit PlanFrame(QWidget* owner);
    ~PlanFrame() override;

    /// Loads the student's plan. Throws an Error that says why it cannot, and then shows none.
    void showStudent(int key, const QString& identifier);
    /// Shows no student, and submits nothing until one is shown.
    void clear();
    /// Of the last submission: 0 done, negative a shared code, positive a refusal that callers do not word.
    int submitResult() const { return submitResult_; }
    /// Runs after each submission.
    std::function<void()> onSubmitted;

private:
    class Editors;
    void submit();

    std::unique_ptr<Editors> editors_;
    QLabel* student_;
    QPushButton* submit_;
    std::optional<int> key_; ///< Of the student shown.
    QString identifier_;
    int submitResult_ = 0;
};

/// The print time, which the time dialog hosts, and the printing of a registration certificate.
class CertificateFrame : public QWidget
{
public:
    explicit CertificateFrame(QWidget* owner);

    /// The undergraduate and college layout, and the postgraduate one. Each records the print on the server
    /// and throws an Error when printing or recording fails.
    void printUndergraduate(int key);
    void printPostgraduate(int key);
    /// Resets the print time to now.
    void resetTime();

private:
    void print(int key, const QString& layout);

    QDateTimeEdit* time_;
};

/// "输入时间": the certificate frame above 确定 and 取消.
class TimeDialog : public TbaseDialogForm
{
public:
    explicit TimeDialog(QWidget* owner);
    CertificateFrame& frame() const { return *frame_; }
    /// Asks for the time; true when confirmed.
    bool ask();

private:
    CertificateFrame* frame_;
};

/// Prints through the frame that fits the level code: its last two digits 25 and up the undergraduate layout,
/// 21 and below the postgraduate one, and nothing for 22 to 24. Whether it printed.
bool printForLevel(CertificateFrame& frame, int key, int level);

} // namespace kovra::centre
