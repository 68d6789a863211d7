#pragma once

#include "modules/common/file_server.h"

#include <QString>

class QWidget;

namespace kovra::refdata {

/// Empty when cancelled.
QString chooseAttachmentFolder();

/// Lists the attachments of a document, to view or save one.
void browseAttachments(QWidget* owner, qint64 document, FileServer files);

} // namespace kovra::refdata
