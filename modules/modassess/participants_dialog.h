#pragma once

class QString;
class QWidget;

namespace kovra::assess {

/// The dialog that names a project's participants, modal.
void editParticipants(QWidget* owner, const QString& caption, const QString& institution,
                      const QString& project);

} // namespace kovra::assess
