#pragma once

class QDialog;
class QWidget;

namespace kovra::certificates {

/// "查看学生状态", "统计收到情况" and "统计发放情况", each owned by `owner`.
QDialog* newStateDialog(QWidget* owner);
QDialog* newReceiptCounts(QWidget* owner);
QDialog* newIssueCounts(QWidget* owner);

} // namespace kovra::certificates
