#pragma once

#include <QWidget>

#include <functional>

namespace kovra::resumes {

/// The review of one résumé beside the student list: its three sections with their states, the
/// opinion and the student's message, and the buttons that pass or fail the ticked sections.
class ResumePanel : public QWidget
{
public:
    /// `listed` gives the résumé key of the student list's current row, 0 for none; `statistics` is the
    /// button "统计".
    ResumePanel(std::function<qint64()> listed, std::function<void()> statistics);
    ~ResumePanel() override;

    /// Shows the résumé of that key; a failure keeps what was shown.
    void load(qint64 resume);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace kovra::resumes
