/*
 * Supplies three export targets: a new table in an Access database, a dBASE file and an Excel
 * workbook. Each constructor builds a settings panel, CheckParams() tests the entries, Describe()
 * adds them to the wizard's summary, and plan() turns them into what DoExport() of the base class
 * needs. The fields are read afresh on each call, so a plan reflects what they hold when the
 * export starts. Only the Access target opens its database during the checks.
 */
#include "framework/exchange/export_adapters.h"

#include "framework/exchange/field_types.h"
#include "platform/sources/connection_string.h"
#include "platform/sources/source.h"
#include "platform/widgets/commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

namespace kovra::pub {

using namespace layout;
using sources::connectionValue;

namespace {

constexpr char kCannotOpenDatabase[] = "：打开数据库失败！请确保您选择的文件有效！";

auto fileFailure(const QString& caption, const QString& path)
{
    // Copies both strings, because the function is called after plan() has returned and its
    // temporaries are gone.
    return [=](const QString& reason) { return caption + ":创建表 '" + path + "' 失败！\n\n" + reason; };
}

} // namespace

TAdoExtAdapter::TAdoExtAdapter(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet,
                               QWidget* setupPanel)
    : ExportAdapterBase(wizard, progressBar, dataSet, setupPanel, {"Access数据库", "AccessAdapter"})
{
    setSetup(Column{
        Form{
            {"数据库文件：",
             withBrowser(file_, "btnFile", FileChoice{FileChoice::Kind::Open, kAccessFilter})},
            {"创建数据库表：", table_},
            {"字段说明文件：", formatFileLine()},
            {"用户名：", user_},
            {"密码：", password_},
        },
        note("提示：输入数据库表后，按'Enter'键检查此表是否存在", "lblHint"),
    });
    onEnter(table_, [this] { checkTableName(); });
    // Leaving for the wizard's buttons needs no check of its own. The click that moved the focus ends first.
    on(qApp, &QApplication::focusChanged, setup(), [this](QWidget* left, QWidget* entered) {
        // `entered` is null when the focus leaves the application, and isAncestorOf() is then
        // false. When checkTableName() gives the focus back, table_ is `entered` and not `left`,
        // so no second check follows.
        if (left == table_ && setup()->isAncestorOf(entered))
            QTimer::singleShot(0, setup(), [this] { guarded([this] { checkTableName(); }); });
    });
}

void TAdoExtAdapter::Describe(QStringList& lines) const
{
    // The user name and password are left out of the summary.
    lines << "\t数据库文件：" + file_->text() << "\t数据库表：" + table_->text() << describeFormatFile();
}

bool TAdoExtAdapter::CheckParams()
{
    const TableState state = lookForTable();
    if (state == TableState::Present)
        return refuse(GetCaption() + "：表 '" + table_->text() + "' 已经存在，请重新指定表名！");
    // An Unknown state refuses as well, without a second message.
    return state == TableState::Absent;
}

ExportAdapterBase::Plan TAdoExtAdapter::plan() const
{
    // replacesTable stays false, so DoExport() refuses a table that has appeared since
    // CheckParams() looked.
    return {
        .connectionString = connectionString(),
        .table = table_->text(),
        .typeWord = fieldtype::accessWord,
        .openFailure = GetCaption() + kCannotOpenDatabase,
        .createFailure =
            [this](const QString& reason) {
                return GetCaption() + ":创建表 '" + table_->text() + "' 失败！(" + reason + ")";
            },
    };
}

QString TAdoExtAdapter::connectionString() const
{
    return "provider=Microsoft.ACE.OLEDB.12.0; data source = " + connectionValue(file_->text()) + ";user id="
           + connectionValue(user_->text()) + ";password=" + connectionValue(password_->text()) + ";";
}

TAdoExtAdapter::TableState TAdoExtAdapter::lookForTable() const
{
    // The entries are tested in turn and only the first fault is reported; the database is opened
    // once they have passed.
    if (table_->text().isEmpty()) {
        refuse("请输入导出目标表名称！");
    } else if (table_->text().contains(' ')) {
        refuse("表名中不能包括空格！");
    } else if (file_->text().isEmpty()) {
        refuse("请先指定数据库文件！");
    } else {
        try {
            const bool exists = sources::openTarget(connectionString())->hasTable(table_->text());
            return exists ? TableState::Present : TableState::Absent;
        } catch (const Error& failure) {
            refuse("打开数据库失败！请确保您选择的文件有效！", failure.message());
        }
    }
    return TableState::Unknown;
}

void TAdoExtAdapter::checkTableName()
{
    // After a change of focus this runs from a timer, when the page with table_ may already be
    // hidden. Only Present sends the focus back, since the name is then what must change.
    if (table_->isVisible() && lookForTable() == TableState::Present) {
        showMessage("已存在，请重新指定！");
        table_->setFocus();
    }
}

TDBFExtAdapter::TDBFExtAdapter(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet,
                               QWidget* setupPanel)
    : ExportAdapterBase(wizard, progressBar, dataSet, setupPanel, {"dBASE IV (*.dbf)", "dBASE_IV"})
{
    setSetup(Column{
        "指定将要保存的dbf文件：",
        withBrowser(file_, "btnFile", FileChoice{FileChoice::Kind::Save, "dBase IV (*.dbf)|*.dbf"}),
        "指定将要保存的格式文件：",
        formatFileLine(),
    });
}

void TDBFExtAdapter::Describe(QStringList& lines) const
{
    lines << "\t数据库文件：" + file_->text() << describeFormatFile();
}

bool TDBFExtAdapter::CheckParams()
{
    if (file_->text().isEmpty())
        return refuse(GetCaption() + "：请先指定数据库文件！");
    // Only the name part becomes a table name, so spaces in the folder are allowed.
    if (fileName().contains(' '))
        return refuse(GetCaption() + ": 数据库表文件名不能包含空格！");
    return true;
}

ExportAdapterBase::Plan TDBFExtAdapter::plan() const
{
    // The folder serves as the database and the file as a table in it: "C:\out\data.dbf" gives the
    // folder "C:\out\" and the table "data". A bare "data.dbf" has no folder, and "." stands in
    // for it.
    const QString name = fileName();
    const QString folder = file_->text().chopped(name.size());
    // For "data" without the extension, DoExport() refuses a table that exists instead of
    // replacing it.
    const bool hasExtension = name.endsWith(".dbf", Qt::CaseInsensitive);
    return {
        .connectionString = dbaseConnectionString(folder.isEmpty() ? "." : folder),
        .table = hasExtension ? name.chopped(4) : name,
        .replacesTable = hasExtension, // Only the very file that the user named.
        .typeWord = fieldtype::fileWord,
        .openFailure = GetCaption() + kCannotOpenDatabase,
        .createFailure = fileFailure(GetCaption(), file_->text()),
    };
}

QString TDBFExtAdapter::fileName() const
{
    // Cuts at the last separator of either kind: "C:\out/data.dbf" gives "out/data.dbf" and then
    // "data.dbf". plan() relies on the name being the very end of the path when it chops off the
    // folder.
    return file_->text().section('\\', -1).section('/', -1);
}

TExpExcelAdapter::TExpExcelAdapter(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet,
                                   QWidget* setupPanel)
    : ExportAdapterBase(wizard, progressBar, dataSet, setupPanel, {"Excel", "Excel"})
{
    setSetup(Column{
        "指定将要保存的Excel文件：",
        withBrowser(file_, "btnFile",
                    [this] {
                        // Built by a function and not fixed in advance, because the filter depends
                        // on boxes that the user can change after the panel is made.
                        return FileChoice{FileChoice::Kind::Save, filter()};
                    }),
        "指定将要保存的格式文件：",
        formatFileLine(),
        Line{kind_.oldDriver, kind_.office2003, stretch},
    });
}

void TExpExcelAdapter::Describe(QStringList& lines) const
{
    lines << "\tExcel文件：" + file_->text() << describeFormatFile()
          << "连接字符串：" + BuildConnectionString();
}

bool TExpExcelAdapter::CheckParams()
{
    return !file_->text().isEmpty() || refuse(GetCaption() + "：请先指定Excel文件！");
}

ExportAdapterBase::Plan TExpExcelAdapter::plan() const
{
    // With replacesTable set, DoExport() does not look for an existing Sheet1 and so does not stop
    // at a workbook that has one.
    return {
        .connectionString = BuildConnectionString(),
        .table = "Sheet1",
        .replacesTable = true,
        .typeWord = fieldtype::fileWord,
        .openFailure = GetCaption() + "：打开文件失败！请确保您选择的文件有效！",
        .createFailure = fileFailure(GetCaption(), file_->text()),
    };
}

QString TExpExcelAdapter::filter() const
{
    // oldDriver is asked first, so it wins whatever office2003 holds. With neither checked the
    // filter is for .xlsx.
    if (kind_.oldDriver->isChecked())
        return "Microsoft Excel 工作簿 (*.xls)|*.xls";
    return kind_.office2003->isChecked() ? "Microsoft Excel 2003 工作簿 (*.xls)|*.xls"
                                         : "Microsoft Excel 2007 工作簿 (*.xlsx)|*.xlsx";
}

} // namespace kovra::pub
