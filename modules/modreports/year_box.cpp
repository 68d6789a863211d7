/*
 * Builds a year box whose cleaner drops the characters that are not digits, so that "20a5" becomes
 * "205".
 */
#include "modules/modreports/year_box.h"

#include "platform/widgets/commands.h"

namespace kovra::reports {

LineEdit* yearBox(const QString& name, const std::function<void()>& count)
{
    auto* box = new LineEdit(name, 4);
    box->setText("0");
    box->setCleaner([](QString text) {
        text.removeIf([](QChar c) { return !c.isDigit(); });
        return text;
    });
    onEnter(box, count);
    return box;
}

} // namespace kovra::reports
