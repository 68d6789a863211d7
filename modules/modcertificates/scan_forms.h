#pragma once

class QWidget;

namespace kovra::certificates {

QWidget* newReceiptForm();
QWidget* newIssueForm();
QWidget* newRecoveryForm();

} // namespace kovra::certificates
