#pragma once

#include "platform/report/pagination.h"

#include <QObject>

class QWidget;

namespace kovra::report {

enum class PreviewButton {
    Print = 0x001,
    Open = 0x002, ///< Sheets that were saved earlier.
    Save = 0x004,
    Export = 0x008,
    Zoom = 0x010,
    Find = 0x020,
    Outline = 0x040,
    PageSetup = 0x080,
    Tools = 0x100,
    Edit = 0x200,
    Navigator = 0x400,
    All = 0x7ff,
};
Q_DECLARE_FLAGS(PreviewButtons, PreviewButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PreviewButtons)

/// One print of a form: the template in force and the data for it.
///
///     Report list_{":/archives/list.fr3", this};
///     ...
///     list_.data = {.datasets{{"students", rows}}, .variables{{"year", year}}};
///     list_.showPreview();
class Report
{
public:
    /// `builtIn` names the template's resource. The dialogs open over `owner`.
    Report(const QString& builtIn, QWidget* owner);

    QWidget* owner() const { return owner_; }
    /// The file that the template was last loaded from or saved to; empty for none.
    const QString& fileName() const { return fileName_; }

    // On an Error these change nothing.
    void load(const QString& path);
    void save(const QString& path);

    /// Loads the user's own template when `path` names a file. One that cannot be used is shown, naming
    /// the file and why, and the template in force stays. True when the file's template is in force.
    bool loadUserTemplate(const QString& path);

    /// Lays the sheets out anew and shows them, modally.
    void showPreview();
    /// Modal. What is changed there stays in force while this object lives, saved or not.
    void showDesigner();

    Template design;
    Data data;
    PreviewButtons previewButtons = PreviewButton::All;
    /// The preview's print goes straight to the system's default printer, without asking for one.
    bool printsOnDefaultPrinter = false;
    bool designerAsksToSave = true;
    /// Where the designer saves a template that has no file yet; empty to ask the user.
    QString userFile;

private:
    QWidget* owner_;
    QString fileName_;
};

} // namespace kovra::report
