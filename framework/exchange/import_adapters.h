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
};

class TImpAccessAdapter : public ImportAdapterBase
{
public:
    TImpAccessAdapter(QWidget* wizard, QWidget* setupPanel);

    QString GetCaption() const override { return "Access数据库"; }
    QString GetId() const override { return "accessAdo"; }
    QString GetConnectionString() const override;
    bool CheckParams() override;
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

    QString GetCaption() const override { return "dBASE IV(dbf)"; }
    QString GetId() const override { return "dbaseIVAdo"; }
    QString GetConnectionString() const override;
    bool CheckParams() override;
    void Describe(QStringList& lines) const override;

private:
    LineEdit* folder_ = new LineEdit("txtFolder");
};

class TImpExcelAdapter : public ImportAdapterBase
{
public:
    TImpExcelAdapter(QWidget* wizard, QWidget* setupPanel);

    QString GetCaption() const override { return "Excel电子表格"; }
    QString GetId() const override { return "excelAdo"; }
    QString GetConnectionString() const override;
    bool CheckParams() override;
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

    QString GetCaption() const override { return "SQL Server"; }
    QString GetId() const override { return "SQLServer"; }
    QString GetConnectionString() const override;
    bool CheckParams() override;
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

    QString GetCaption() const override { return "通用Ado连接"; }
    QString GetId() const override { return "commonAdo"; }
    QString GetConnectionString() const override { return connection_->text(); }
    bool CheckParams() override;
    void Describe(QStringList& lines) const override;

private:
    LineEdit* connection_ = new LineEdit("txtConnection");
};

} // namespace kovra::pub
