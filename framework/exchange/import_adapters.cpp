/*
 * Turns what the user types into setup boxes into connection strings, for five kinds of source.
 * Each constructor registers the boxes that must be filled and then lays out its form. The wizard
 * is expected to call CheckParams() before it connects; the strings are built from the boxes at
 * the time of the call, so later edits count. Describe() adds the lines that the confirmation
 * shows.
 */
#include "framework/exchange/import_adapters.h"

#include "platform/sources/connection_string.h"

#include <QCheckBox>

namespace kovra::pub {

using namespace layout;

namespace {

// The Access and SQL Server strings take their box texts through here; the dBASE and Excel paths
// go to helpers of their own.
QString valueIn(const LineEdit* edit)
{
    return sources::connectionValue(edit->text());
}

// Nothing is trimmed, so a single blank counts as filled.
bool isFilled(const LineEdit* edit)
{
    return !edit->text().isEmpty();
}

} // namespace

bool ImportAdapterBase::CheckParams()
{
    // Stops at the first empty box, so the user gets one refusal at a time. Only emptiness is
    // checked; a wrong path shows up when the source is opened.
    for (const auto& [box, missing] : required_) {
        if (!isFilled(box))
            return refuse(GetCaption() + missing);
    }
    return true;
}

TImpAccessAdapter::TImpAccessAdapter(QWidget* wizard, QWidget* setupPanel)
    : ImportAdapterBase(wizard, setupPanel, {"Access数据库", "accessAdo"})
{
    require({{file_, "：请选择数据库文件！"}});
    setSetup(Form{
        {"数据库文件：", withBrowser(file_, "btnFile", FileChoice{FileChoice::Kind::Open, kAccessFilter})},
        {"用户名：", user_},
        {"  密码：", password_},
    });
}

QString TImpAccessAdapter::GetConnectionString() const
{
    const QString database = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + valueIn(file_) + ";";
    // Only the file is required. With both login boxes empty the login keys are left out; filling
    // either one adds both keys.
    if (!isFilled(user_) && !isFilled(password_))
        return database;
    return database + "User Id=" + valueIn(user_) + ";Password=" + valueIn(password_) + ";";
}

void TImpAccessAdapter::Describe(QStringList& lines) const
{
    lines << "\tAccess数据库文件：" + file_->text();
}

TImpDBFAdapter::TImpDBFAdapter(QWidget* wizard, QWidget* setupPanel)
    : ImportAdapterBase(wizard, setupPanel, {"dBASE IV(dbf)", "dbaseIVAdo"})
{
    require({{folder_, "：请选择数据库目录！"}});
    setSetup(Form{{"数据库目录：", withBrowser(folder_, "btnFolder", FileChoice{FileChoice::Kind::Folder})}});
}

QString TImpDBFAdapter::GetConnectionString() const
{
    return dbaseConnectionString(folder_->text()) + ";";
}

void TImpDBFAdapter::Describe(QStringList& lines) const
{
    lines << "\tdBASE IV数据库目录：" + folder_->text();
}

TImpExcelAdapter::TImpExcelAdapter(QWidget* wizard, QWidget* setupPanel)
    : ImportAdapterBase(wizard, setupPanel, {"Excel电子表格", "excelAdo"})
{
    require({{file_, "：请选择Excel电子表格！"}});
    // Handed over as a function, not as a fixed choice, because the filter depends on check boxes
    // that the user can change after the form is built.
    const auto choice = [this] { return FileChoice{FileChoice::Kind::Open, filter()}; };
    setSetup(Column{
        Form{{"Excel文件：", withBrowser(file_, "btnFile", choice)}},
        note("注意：第一行必须是列名称"),
        Line{kind_.office2003, kind_.oldDriver, stretch},
    });
}

QString TImpExcelAdapter::GetConnectionString() const
{
    return kind_.connectionString(file_->text());
}

void TImpExcelAdapter::Describe(QStringList& lines) const
{
    lines << "\tExcel电子表格：" + file_->text() << "连接字符串：" + GetConnectionString();
}

QString TImpExcelAdapter::filter() const
{
    // Either box alone is enough to select .xls files; .xlsx needs both unchecked.
    return kind_.office2003->isChecked() || kind_.oldDriver->isChecked()
               ? "Excel 2003电子表格(*.xls)|*.xls"
               : "Excel 2007电子表格(*.xlsx)|*.xlsx";
}

TImpSQLAdapter::TImpSQLAdapter(QWidget* wizard, QWidget* setupPanel)
    : ImportAdapterBase(wizard, setupPanel, {"SQL Server", "SQLServer"})
{
    // The password is left out of this list, so a login with an empty one gets through the check.
    require({
        {server_, ": 请指定服务器名称！"},
        {database_, "：请指定数据库！"},
        {user_, ": 请指定登录用户名！"},
    });
    setSetup(Form{
        {"SQL Server服务器名称：", server_},
        {"数据库：", database_},
        {"用户名：", user_},
        {"  密码：", password_},
    });
}

QString TImpSQLAdapter::GetConnectionString() const
{
    return "Provider=sqloledb;Data Source=" + valueIn(server_) + ";Initial Catalog=" + valueIn(database_)
           + ";User ID=" + valueIn(user_) + ";Password=" + valueIn(password_) + ";";
}

void TImpSQLAdapter::Describe(QStringList& lines) const
{
    lines << "\tSQL Server服务器名称：" + server_->text() << "\t数据库：" + database_->text();
}

TImpCommonAdoAdapter::TImpCommonAdoAdapter(QWidget* wizard, QWidget* setupPanel)
    : ImportAdapterBase(wizard, setupPanel, {"通用Ado连接", "commonAdo"})
{
    require({{connection_, "：请输入连接字符串！"}});
    setSetup(Column{"指定数据库连接字符串：", connection_});
}

void TImpCommonAdoAdapter::Describe(QStringList& lines) const
{
    // The typed string may hold a password, so the confirmation shows its masked form, while
    // GetConnectionString() returns the text as typed.
    lines << "\t连接字符串："
          << "\t" + sources::ConnectionString(connection_->text()).masked();
}

} // namespace kovra::pub
