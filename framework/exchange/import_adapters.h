#pragma once

#include "framework/exchange/wizard_adapter.h"

namespace kovra::pub {

/// A kind of source for the import wizard. It only supplies the connection string; the wizard reads.
class ImportAdapterBase : public WizardAdapter
{
public:
    using WizardAdapter::WizardAdapter;

    virtual QString GetConnectionString() const = 0;
    /// Whether a text column is offered only for a field that is as long, in place of cutting its values.
    virtual bool CheckStrLen() const { return false; }
    /// Refuses while a box that the source requires is empty, for the first such box.
    bool CheckParams() final;

protected:
    struct Required
    {
        const LineEdit* box;
        /// What the refusal says after the caption.
        QString missing;
    };
    /// Call once, from the constructor: the boxes to fill, in the order in which they are checked.
    void require(QList<Required> boxes) { required_ = std::move(boxes); }

private:
    QList<Required> required_;
};

class TImpAccessAdapter : public ImportAdapterBase
{
public:
    TImpAccessAdapter(QWidget* wizard, QWidget* setupPanel);

    QString GetConnectionString() const override;
    void Describe(QStringList& lines) const override;

private:
    LineEdit* file_ = new LineEdit("txtFile");
    LineEdit* user_ = new LineEdit("txtUser");
    LineEdit* password_ = passwordEdit("txtPassword");
};

class TImpDBFAdapter : public ImportAdapterBase
{
public:
    TImpDBFAdapter(QWidget* wizard, QWidget* setupPanel);

    QString GetConnectionString() const override;
    void Describe(QStringList& lines) const override;

private:
    LineEdit* folder_ = new LineEdit("txtFolder");
};

class TImpExcelAdapter : public ImportAdapterBase
{
public:
    TImpExcelAdapter(QWidget* wizard, QWidget* setupPanel);

    QString GetConnectionString() const override;
    void Describe(QStringList& lines) const override;

private:
    QString filter() const;

    LineEdit* file_ = new LineEdit("txtFile");
    WorkbookKind kind_;
};

class TImpSQLAdapter : public ImportAdapterBase
{
public:
    TImpSQLAdapter(QWidget* wizard, QWidget* setupPanel);

    QString GetConnectionString() const override;
    void Describe(QStringList& lines) const override;

private:
    LineEdit* server_ = new LineEdit("txtServer");
    LineEdit* database_ = new LineEdit("txtDatabase");
    LineEdit* user_ = new LineEdit("txtUser");
    LineEdit* password_ = passwordEdit("txtPassword");
};

class TImpCommonAdoAdapter : public ImportAdapterBase
{
public:
    TImpCommonAdoAdapter(QWidget* wizard, QWidget* setupPanel);

    QString GetConnectionString() const override { return connection_->text(); }
    void Describe(QStringList& lines) const override;

private:
    LineEdit* connection_ = new LineEdit("txtConnection");
};

} // namespace kovra::pub
