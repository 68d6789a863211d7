/*
 * Takes majors from an external file into a working table and uploads them row by row. loadCodes()
 * must succeed before loading is possible, and loading must yield rows before upload and export
 * are enabled. upload() lets CheckImportedMajor() judge each row, then UploadImportedMajor() sends
 * the accepted ones; both share a Run, which holds the majors known to the server and the last
 * answer about duplicates. Stored and ignored rows leave the table, while the others stay for
 * another try or for export.
 */
#include "modules/modrefdata/major_import_page.h"

#include "framework/exchange/import_dialog.h"
#include "modules/common/actions.h"
#include "modules/common/export.h"
#include "modules/modrefdata/major_queries.h"

#include <QScopeGuard>

namespace kovra::refdata {
namespace {

const Columns kColumns{
    {"cwyy", "错误原因"}, {"yxzy_mc", "专业名称"}, {"xl", "学历"}, {"xz", "学制"}, {"xq", "校区"},
    {"x", "系"},          {"zyjj", "专业简介"},
};
// The captions follow the order of kImportFields, whose last field, the error reason, is not
// imported and has none.
const QStringList kImportCaptions{"专业名称(必导)", "学历(必导)", "学制(必导)",
                                  "校区或学院",     "系",         "专业简介"};
const QStringList kExportDescriptions{"专业名称", "学历", "学制", "校区或学院", "系", "专业简介", "错误原因"};

// The values are the dialog's result codes. Undecided equals QDialog::Rejected, so dismissing the
// question without an answer comes out as Undecided.
enum Resolution { Undecided = QDialog::Rejected, Overwrite = 1, OverwriteAll = 2, Ignore = 6, IgnoreAll = 7 };

Resolution askAboutDuplicate(QWidget* owner)
{
    TbaseDialogForm dialog(owner, "yxzy_clfsForm", "警告");
    const auto answer = [&](const char* name, const char* text, Resolution result) {
        return button(name, text, [&dialog, result] { dialog.done(result); });
    };
    using namespace layout;
    Column{
        alertLabel("该专业记录已存在，请选择解决办法："),
        "覆盖：用现在的记录覆盖原来的记录。",
        "全部覆盖：遇到已存在的专业记录，全部采用覆盖操作。",
        "忽略：保留原来的记录，删除现在的记录。",
        "全部忽略：遇到已存在的记录，全部采用忽略操作。",
        Buttons{answer("overwrite", "覆盖", Overwrite), answer("overwriteAll", "全部覆盖", OverwriteAll),
                answer("ignore", "忽略", Ignore), answer("ignoreAll", "全部忽略", IgnoreAll)},
    }
        .attachTo(&dialog);
    return Resolution(desktop().exec(dialog));
}

} // namespace

// Lives for one call of upload(), so an answer for all duplicates does not carry over to the next
// upload.
struct MajorImportPage::Run
{
    // The server's key of each known major, by composite key. Majors added during the run join it,
    // so a repeated row in the file is treated as a duplicate as well.
    QHash<QString, int> majorByCompositeKey;
    Resolution lastAnswer = Undecided;
};

MajorImportPage::MajorImportPage(QWidget* form, const Scope& scope)
    : form_(form)
    , scope_(scope)
    , grid_(new Grid("DBAdvStringGrid4", rows_, kColumns))
    , load_(button("TeButton1", "装载外部数据", [this] { load(); }))
    , upload_(button("TeButton2", "整理并上传", [this] { upload(); }))
    , exportRest_(button("TeButton5", "导出剩余数据", [this] {
        exportRows(form_, rows_, {.done = "导出完成！", .descriptions = kExportDescriptions});
    }))
{
    // Gives the table its fields, still without rows, before the import wizard is handed it.
    rows_.load(RowSet(kImportFields));
    grid_->sortOnTitleClick();

    using namespace layout;
    Column{Line{load_, upload_, exportRest_, stretch}, grow(grid_), progress_, count_}.fill(this);
    progress_->hide();
    for (QPushButton* each : {load_, upload_, exportRest_})
        each->setEnabled(false);
}

void MajorImportPage::loadCodes()
{
    codes_ = {svr->getDataCache()->cachedData("y_zylb"), svr->getDataCache()->cachedData("y_yxzy_gb")};
    load_->setEnabled(true);
}

void MajorImportPage::load()
{
    if (!rows_.isEmpty() && !confirm("还有数据未上传，确定要重新导入数据吗？", "警告"))
        return;
    TdataImportDlg wizard(form_, &rows_, nullptr, kImportCaptions);
    if (!runModal(wizard))
        return;
    rows_.sort("yxzy_mc");
    upload_->setDisabled(rows_.isEmpty());
    exportRest_->setDisabled(rows_.isEmpty());
    showCount();
    grid_->setFocus();
}

void MajorImportPage::upload()
{
    Run run;
    const auto fetchMajors = [&] {
        for (const Row& major : svr->execQuery(majorsWithCompositeKey(scope_))) {
            // If two majors share a composite key, the first one returned is the one an overwrite
            // will change.
            if (!run.majorByCompositeKey.contains(major.text("zymc")))
                run.majorByCompositeKey.insert(major.text("zymc"), major.integer("yxzy_h"));
        }
    };
    if (rows_.isEmpty() || !attempt("获取专业信息失败！", fetchMajors))
        return;

    // Taken once, because the table shrinks while the loop runs.
    const int total = rows_.recordCount();
    progress_->setRange(0, total);
    setRunning(true);
    // Unlocks the page however the function is left, an exception included.
    const auto finish = qScopeGuard([this] { setRunning(false); });
    int uploaded = 0;
    int kept = 0;
    for (int done = 0; done < total; ++done) {
        progress_->setValue(done);
        // Record numbers start at 1, and the kept rows lie before the next one to handle. Of three
        // rows, if the first is kept and the second stored, the numbers are 1, 2 and 2 again: the
        // removal has moved the third row up.
        rows_.setRecNo(kept + 1);
        paintPending();
        const Verdict verdict = CheckImportedMajor(run);
        const bool isStored = verdict == Verdict::Upload && UploadImportedMajor(run);
        uploaded += isStored;
        if (isStored || verdict == Verdict::Drop)
            rows_.remove();
        else
            ++kept;
    }
    progress_->setValue(total);
    showCount();
    showInfo(concat("上传成功", uploaded, "个！"));
    if (uploaded > 0)
        univCache().renewZyList();
}

MajorImportPage::Verdict MajorImportPage::CheckImportedMajor(Run& run)
{
    // The errors must be ruled out first, since compositeKey() relies on a recognised level.
    if (const QString errors = importErrors(rows_.current()); !errors.isEmpty()) {
        rows_.update({{"cwyy", errors}});
        return Verdict::Keep;
    }
    if (!run.majorByCompositeKey.contains(compositeKey(rows_.current())))
        return Verdict::Upload;
    // Overwrite and Ignore settle one row and the next duplicate asks again; the two answers for
    // all are reused silently.
    if (run.lastAnswer != OverwriteAll && run.lastAnswer != IgnoreAll)
        run.lastAnswer = askAboutDuplicate(form_);
    if (run.lastAnswer == Undecided)
        return Verdict::Keep;
    // An overwrite is also an Upload: UploadImportedMajor() finds the key in the run and modifies
    // that major instead of adding one.
    return run.lastAnswer == Ignore || run.lastAnswer == IgnoreAll ? Verdict::Drop : Verdict::Upload;
}

bool MajorImportPage::UploadImportedMajor(Run& run)
{
    const QString key = compositeKey(rows_.current());
    const bool isNew = !run.majorByCompositeKey.contains(key);
    RequestFields fields = importRequest(rows_.current(), scope_.year, codes_);
    if (!isNew)
        fields.add("yxzy_h", run.majorByCompositeKey.value(key));
    const std::optional<QString> failure = failureOf([&] {
        const int reply = perform(isNew ? kAddMajor : kModifyMajor, fields);
        // The two requests answer differently: an addition returns the new key, so 0 means
        // failure, while a change returns 0 on success. Throwing here lets failureOf() deliver the
        // reason like any other error.
        if (isNew ? reply == 0 : reply != 0)
            throw Error(tools::rvToString(reply));
        if (isNew)
            run.majorByCompositeKey.insert(key, reply);
    });
    if (failure)
        rows_.update({{"cwyy", *failure}});
    return !failure;
}

void MajorImportPage::setRunning(bool running)
{
    for (QWidget* each : QList<QWidget*>{load_, upload_, exportRest_, grid_})
        each->setDisabled(running);
    progress_->setVisible(running);
    grid_->fitColumns();
    grid_->setFocus();
}

void MajorImportPage::showCount()
{
    count_->setText(rows_.isEmpty() ? QString() : concat("未上传记录", rows_.recordCount(), "条"));
}

} // namespace kovra::refdata
