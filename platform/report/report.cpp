#include "platform/report/report.h"

#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/report/template_file.h"
#include "platform/widgets/desktop.h"

namespace kovra::report {

Report::Report(const QString& builtIn, QWidget* owner)
    : design(readTemplate(builtIn))
    , owner_(owner)
{}

void Report::load(const QString& path)
{
    design = readTemplate(path);
    fileName_ = path;
}

void Report::save(const QString& path)
{
    writeTemplate(path, design);
    fileName_ = path;
}

void Report::showPreview()
{
    Preview preview(*this, previewButtons, owner_);
    runModal(preview);
}

void Report::showDesigner()
{
    Designer designer(*this, owner_);
    runModal(designer);
}

} // namespace kovra::report
