/*
 * Holds a report's template, remembers which file it was last loaded from or saved to, and opens
 * the preview and the designer, which work on this object by reference.
 */
#include "platform/report/report.h"

#include "platform/data/error.h"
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
    // An Error leaves here before either member changes, so the template and its file name stay a
    // pair.
    design = readTemplate(path);
    fileName_ = path;
}

void Report::save(const QString& path)
{
    writeTemplate(path, design);
    fileName_ = path;
}

bool Report::loadUserTemplate(const QString& path)
{
    // No file is no error: the template in force stays, without a message.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    try {
        load(path);
        return true;
    } catch (const Error& failure) {
        desktop().show({.kind = Prompt::Kind::Error, .text = failure.message() + "\n将使用内置的报表设计。"});
        return false;
    }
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
