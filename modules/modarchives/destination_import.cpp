/*
 * Takes archive destinations from a file to the server in three modal steps: a major is chosen,
 * the wizard fills an in-memory table, and the upload dialog sends its rows one by one. Each row
 * is matched by name against the students of the chosen major. A saved row leaves the table, while
 * a refused one stays with its reason in "sfcg", so what is left can be uploaded again or
 * exported. The table belongs to importDestinations, and the wizard and the upload dialog both
 * work on that one.
 */
#include "modules/modarchives/destination_import.h"

#include "framework/exchange/import_dialog.h"
#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modarchives/archive_queries.h"
#include "modules/modarchives/archive_rules.h"

namespace kovra::archives {
namespace {

// The captions, grid columns and export headings below list the same five fields in the same
// order, so a field added here needs its place in all three.
const Fields kImportFields{{"xm", FieldType::String, 20},
                           {"jydwmc", FieldType::String, 100},
                           {"daqx", FieldType::String, 100},
                           {"yzbm", FieldType::String, 10},
                           {"sfcg", FieldType::String, 100}};
const QStringList kImportCaptions{"姓名(必导)", "档案去向单位", "邮寄地址", "邮政编码", "上传是否成功"};
const Columns kImportColumns{{"xm", "姓名"},
                             {"jydwmc", "档案去向单位"},
                             {"daqx", "邮寄地址"},
                             {"yzbm", "邮政编码"},
                             {"sfcg", "上传失败原因"}};
const QStringList kExportDescriptions{"姓名", "就业单位", "档案去向", "档案去向邮政编码", "上传失败原因"};

/// "选择专业": one of the majors that the user governs.
class MajorChooser : public TbaseDialogForm
{
public:
    explicit MajorChooser(QWidget* owner)
        : TbaseDialogForm(owner, "daqx_szzyForm", "选择专业")
    {
        attempt("获取缓存失败！",
                [this] { majors_->setChoices(choicesOf(univCache().getGxZyList(), "yxzy_h", "yxzy_mc")); });
        // Starts with nothing selected, so that choose() refuses until the user has picked a
        // major.
        majors_->setCurrentIndex(-1);
        using namespace layout;
        Column{
            Line{"选择导入的专业", sized(majors_, 36)},
            Buttons{defaultButton("TeButton1", "确定", [this] { choose(); }),
                    cancelButton(this, "TeButton2")},
        }
            .attachTo(this);
    }

    QString major() const { return majors_->keyText(); }

private:
    void choose()
    {
        if (majors_->currentText().isEmpty())
            return showWarning("请选择导入的专业！");
        accept();
    }

    LookupCombo* const majors_ = new LookupCombo("TeDBLookupComboBox1");
};

/// "导入数据": the imported rows, uploaded one by one.
class ImportDialog : public TbaseDialogForm
{
public:
    ImportDialog(QWidget* owner, MemTable& rows, QString major)
        : TbaseDialogForm(owner, "bcdaqx_iptForm", "导入数据")
        , rows_(rows)
        , major_(std::move(major))
    {
        grid_->sortOnTitleClick();
        using namespace layout;
        Column{Line{upload_, export_, label_, Stretch()}, grow(grid_)}.attachTo(this);
        resize(760, 440);
        // The candidate query needs the scope, so without one the buttons are disabled and the
        // rows can only be looked at.
        if (!attempt("获取缓存失败！", [this] { scope_ = Scope::current(); })) {
            upload_->setEnabled(false);
            export_->setEnabled(false);
        }
        label_->setText(concat("导入数据", rows_.recordCount(), "条"));
        grid_->setFocus();
    }

private:
    void upload()
    {
        if (rows_.isEmpty())
            return;
        MemTable candidates("kbmMemTable4");
        grid_->setUpdatesEnabled(false);
        const bool loaded = attempt("链接数据库失败！",
                                    [&] { svr->execQuery(importCandidates(scope_, major_), candidates); });
        if (loaded) {
            rows_.setRecNo(1);
            // The number of passes is fixed beforehand because saved rows shrink the table. The
            // cursor moves only after a failure; after a removal the next row is expected in its
            // place. With three rows of which the second fails, the first is removed at 1, the
            // second fails and moves the cursor to 2, the third is removed there, and one row is
            // left.
            for (int left = rows_.recordCount(); left > 0; --left) {
                if (!uploadCurrent(candidates) && rows_.recNo() < rows_.recordCount())
                    rows_.setRecNo(rows_.recNo() + 1);
            }
            label_->setText(concat("剩余数据", rows_.recordCount(), "条"));
        }
        grid_->setUpdatesEnabled(true);
        grid_->setFocus();
    }

    /// True when the row was saved and is gone.
    bool uploadCurrent(const MemTable& candidates)
    {
        const Row row = rows_.current();
        QList<Row> matches;
        // The file holds no student key, only a name, so "xsda_h" comes from the one candidate
        // whose name is exactly equal. No match or several leave the row unsent.
        for (const Row& candidate : candidates.rows()) {
            if (candidate.text("xm") == row.text("xm"))
                matches.append(candidate);
        }
        if (matches.isEmpty())
            return fail("该学生不属此专业");
        if (matches.size() > 1)
            return fail("有同名学生存在");
        const auto [address, postcode] = addressAndPostcode(row.text("daqx"), row.text("yzbm"));
        int reply = 0;
        // A failed request becomes this row's reason and the loop goes on to the next; a reply of
        // zero or more counts as saved.
        if (const std::optional<QString> failure = failureOf([&] {
                reply =
                    svr->execServlet("dagl/bcdaqx", destinationFields(matches.first().text("xsda_h"),
                                                                      row.text("jydwmc"), address, postcode))
                        .code(0);
            }))
            return fail(*failure);
        if (reply < 0)
            return fail(tools::rvToString(reply));
        rows_.remove();
        return true;
    }

    bool fail(const QString& reason)
    {
        // Writes to the current row, so the cursor must still be on the row being uploaded.
        rows_.update({{"sfcg", reason}});
        return false;
    }

    void exportLeft()
    {
        if (rows_.isEmpty())
            return showFailure("没有数据可导出！");
        exportRows(this, rows_, {.descriptions = kExportDescriptions});
    }

    MemTable& rows_;
    const QString major_;
    Scope scope_;
    QPushButton* const upload_ = button("TeButton1", "上传数据", [this] { upload(); });
    QPushButton* const export_ = button("TeButton3", "导出数据", [this] { exportLeft(); });
    QLabel* const label_ = label({}, "TeLabel2");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", rows_, kImportColumns);
};

} // namespace

void importDestinations(QWidget* form)
{
    QString major;
    {
        MajorChooser chooser(form);
        if (!runModal(chooser))
            return;
        major = chooser.major();
    }
    MemTable rows("kbmMemTable1");
    rows.load(RowSet(kImportFields));
    TdataImportDlg wizard(form, &rows, nullptr, kImportCaptions);
    if (!runModal(wizard))
        return;
    ImportDialog dialog(form, rows, major);
    runModal(dialog);
}

} // namespace kovra::archives
