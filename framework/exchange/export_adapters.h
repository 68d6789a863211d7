#pragma once

#include "framework/exchange/export_adapter.h"

namespace kovra::pub {

/// A new table in an Access database that exists.
class TAdoExtAdapter : public ExportAdapterBase
{
public:
    TAdoExtAdapter(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet, QWidget* setupPanel);

    void Describe(QStringList& lines) const override;
    bool CheckParams() override;

private:
    enum class TableState { Unknown, Absent, Present };

    Plan plan() const override;
    QString connectionString() const;
    /// When it is Unknown the user has been told why.
    TableState lookForTable() const;
    void checkTableName();

    LineEdit* table_ = new LineEdit("txtTable");
    LineEdit* user_ = new LineEdit("txtUser");
    LineEdit* password_ = passwordEdit("txtPassword");
};

/// A dBASE IV file.
class TDBFExtAdapter : public ExportAdapterBase
{
public:
    TDBFExtAdapter(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet, QWidget* setupPanel);

    void Describe(QStringList& lines) const override;
    bool CheckParams() override;

private:
    Plan plan() const override;
    QString fileName() const;
};

/// A workbook with the one sheet "Sheet1".
class TExpExcelAdapter : public ExportAdapterBase
{
public:
    TExpExcelAdapter(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet, QWidget* setupPanel);

    void Describe(QStringList& lines) const override;
    bool CheckParams() override;
    QString BuildConnectionString() const { return kind_.connectionString(file_->text()); }

private:
    Plan plan() const override;
    QString filter() const;

    WorkbookKind kind_;
};

} // namespace kovra::pub
