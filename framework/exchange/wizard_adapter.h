#pragma once

#include "platform/widgets/desktop.h"
#include "platform/widgets/editors.h"
#include "platform/widgets/layout.h"

class QCheckBox;

namespace kovra::pub {

/// One kind of file or database on a wizard's first page. Its settings live in its controls.
class WizardAdapter : public QObject
{
public:
    struct Names
    {
        /// Its entry in the wizard's list, and the head of its messages.
        QString caption;
        /// Names it in the wizard's settings file.
        QString id;
    };

    /// The wizard owns it. Its controls go into `setupPanel`, hidden at first.
    WizardAdapter(QWidget* wizard, QWidget* setupPanel, Names names);

    void ShowSetup() { setup_->show(); }
    void HideSetup() { setup_->hide(); }
    const QList<QWidget*>& tabOrder() const { return tabOrder_; }

    QString GetCaption() const { return names_.caption; }
    QString GetId() const { return names_.id; }
    /// Appends its lines to the confirmation page.
    virtual void Describe(QStringList& lines) const = 0;
    /// Says what is wrong with the settings, if anything is.
    virtual bool CheckParams() = 0;

protected:
    /// Call once, from the constructor. The controls are found under the object name GetId().
    void setSetup(const layout::Item& controls);
    QWidget* setup() const { return setup_; }

    /// `edit` with a button beside it that fills it from a file dialog.
    static layout::Item withBrowser(LineEdit* edit, const QString& buttonName,
                                    std::function<FileChoice()> choice);
    static layout::Item withBrowser(LineEdit* edit, const QString& buttonName, const FileChoice& choice);

    /// Shows `message`, and `reason` below it; always false.
    static bool refuse(const QString& message, const QString& reason = {});

private:
    Names names_;
    QWidget* setup_;
    QList<QWidget*> tabOrder_;
};

inline constexpr char kAccessFilter[] = "Access 97~2003 数据库文件|*.mdb|Access 2007~ 数据库文件|*.accdb";

/// The two check boxes that choose the kind of workbook.
struct WorkbookKind
{
    WorkbookKind();
    QString connectionString(const QString& path) const;

    QCheckBox* oldDriver;
    QCheckBox* office2003;
};

/// Without the closing semicolon.
QString dbaseConnectionString(const QString& folder);

} // namespace kovra::pub
