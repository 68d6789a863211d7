#pragma once

class QDialog;
class QWidget;

namespace kovra {
struct Scope;
}

namespace kovra::agreements {

/// "就业协议书条形码绑定统计" of the students that `scope` names.
QDialog* newBindingCounts(QWidget* owner, const Scope& scope);

} // namespace kovra::agreements
