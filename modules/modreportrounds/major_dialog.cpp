/*
 * Collects the seven figures of the user's majors in one round and sends the rows together.
 * majors_ holds the majors to walk through and rows_ the figures entered so far; the two are
 * matched by yxzy_h. Typed figures go through save() and imported ones through take(), both
 * checked by rules_ before store() writes them to rows_. Nothing reaches the server until send(),
 * which checks the rows as a whole and submits those that are not locked.
 */
#include "modules/modreportrounds/major_dialog.h"

#include "framework/exchange/import_dialog.h"
#include "modules/modreportrounds/figure_edits.h"
#include "modules/modreportrounds/round_lists.h"
#include "platform/data/mem_table.h"

#include <QScopeGuard>

namespace kovra::rounds {
namespace {

// Nine captions in the order of importFields(): major number, name, then f1 to f7. A change to one
// list needs the same change in the other.
const QStringList kImportCaptions{"专业号(必导)",       "专业名称(必导)",       "用人单位需求总数(必导)",
                                  "已签约人数(必导)",   "升学或出国人数(必导)", "有意向单位人数(必导)",
                                  "自主创业人数(必导)", "就业困难人数(必导)",   "家庭困难人数(必导)"};

Fields importFields()
{
    QList<Field> fields{{"yxzy_h", FieldType::String, 20}, {"yxzy_mc", FieldType::String, 100}};
    // The figures are imported as text, and take() converts them with toFigure().
    for (int i = 0; i < kMajorFigures; ++i)
        fields.append({figureField(i), FieldType::String, 20});
    return fields;
}

/// The figures of the user's majors in a round: typed or imported into a table, then sent together.
/// Accepted once the server has them.
class MajorDialog : public TbaseDialogForm
{
public:
    /// `majors` are the user's; `rows` is what they have in this round so far.
    MajorDialog(const Reporter& who, const Round& round, const RowSet& majors, const RowSet& rows,
                QWidget* owner);

    RowSet rows() const { return rows_.rows(); }

private:
    void listMajors(bool unreportedOnly);
    void chooseMajor(const QVariant& key);
    void showMajor();
    void save();
    void store(const Row& major, const QString& name, const QStringList& figures);
    void importRows();
    /// Stores the row, or returns the lines of the error list that say why not.
    QStringList take(const Row& imported);
    void send();

    Round round_;
    MajorRules rules_;
    MemTable rows_{"kbmMemTable1"};
    MemTable majors_{"kbmMemTable2"};
    // Set once the last listed major has been saved; showMajor() clears it. While it is set,
    // another save moves the focus to send_.
    bool savedLastMajor_ = false;

    LookupCombo* majorBox_ = new LookupCombo("TeDBLookupComboBox1");
    QLabel* details_;
    QPushButton* save_;
    QPushButton* send_;
    FigureEdits edits_{kMajorFigures, 1, save_};
    Grid* grid_;
    QPlainTextEdit* errors_;
    QWidget* errorPanel_;
};

MajorDialog::MajorDialog(const Reporter& who, const Round& round, const RowSet& majors, const RowSet& rows,
                         QWidget* owner)
    : TbaseDialogForm(owner, "sbsj_zy", "上报专业数据")
    , round_(round)
    , rules_{who.isTopUser, fetch(previousMajorRows(who, round)).value_or(RowSet())}
    , details_(note({}, "Label9"))
    , save_(button("TeButton1", "保存", [this] { save(); }))
    , send_(button("TeButton2", "提交", [this] { send(); }))
    , grid_(new Grid("DBAdvStringGrid1", rows_, majorColumns()))
    , errors_(named<QPlainTextEdit>("Memo1"))
{
    auto* unreportedOnly = named<QCheckBox>("TeCheckBox1", "只显示未上报专业");
    const auto copyPrevious = [this] {
        edits_.show(rules_.previous.find("yxzy_h", majors_.current().value("yxzy_h")));
    };
    using namespace layout;
    // The close button finds errorPanel_ through `this` when clicked, by which time the assignment
    // is done.
    errorPanel_ =
        Column{errors_, Buttons{button("TeButton5", "关闭", [this] { errorPanel_->hide(); })}}.toWidget(
            "Panel3");
    Column{
        heading(round_, "Label1"),
        Form{
            {"专业", wide(Line{grow(majorBox_), unreportedOnly})},
            {"", wide(details_)},
            {"用人单位需求总数", edits_[0], "已签约人数", edits_[1], "升学或出国人数", edits_[2]},
            {"有意向单位人数", edits_[3], "自主创业人数", edits_[4], "就业困难人数", edits_[5]},
            {"其中家庭困难人数", edits_[6], "",
             wide(Line{stretch, save_, button("TeButton4", "复制上期上报数据", copyPrevious),
                       button("TeButton6", "导入", [this] { importRows(); })})},
        },
        grow(grid_),
        grow(errorPanel_),
        Buttons{send_, cancelButton(this, "TeButton3")},
    }
        .attachTo(this);
    resize(em(101), em(46));
    majorBox_->setMaxVisibleItems(30);
    errors_->setReadOnly(true);
    errorPanel_->hide();

    on(majorBox_, &LookupCombo::edited, this, [this] { chooseMajor(majorBox_->keyText()); });
    on(grid_, &Grid::rowActivated, this, [this] { chooseMajor(rows_.current().value("yxzy_h")); });
    on(unreportedOnly, &QCheckBox::toggled, this, [this](bool on) { listMajors(on); });
    // Both tables are filled before listMajors(), because showMajor() takes the major from one and
    // its figures from the other.
    rows_.load(rows);
    majors_.load(majors);
    listMajors(false);
    edits_.focus(0);
}

void MajorDialog::listMajors(bool unreportedOnly)
{
    // A major without sbsj_h counts as unreported. store() writes only to rows_, so a major saved
    // here keeps its place in the filtered list.
    majors_.setFilter(unreportedOnly ? fieldEquals("sbsj_h", {}) : RowFilter());
    majorBox_->setChoices(choicesOf(majors_.rows(), "yxzy_h", "zymc"));
    showMajor();
}

void MajorDialog::chooseMajor(const QVariant& key)
{
    if (majors_.locate("yxzy_h", key))
        showMajor();
}

void MajorDialog::showMajor()
{
    const Row major = majors_.current();
    savedLastMajor_ = false;
    majorBox_->setValue(major.value("yxzy_h"));
    // Edits that were not saved are replaced here by the stored figures of the major.
    edits_.show(rows().find("yxzy_h", major.value("yxzy_h")));
    details_->setText(concat("（校区：", major.text("xq_x"), "）（学制：", major.text("xz"), "）（毕业生：",
                             major.text("byrs"), "）", major.isNull("sbsj_h") ? "（未上报）" : ""));
}

void MajorDialog::save()
{
    const Row major = majors_.current();
    if (majors_.isEmpty() || edits_.refuses(rules_.checkTyped(edits_.read(), major, rows())))
        return;
    store(major, major.text("yxzy_mc"), edits_.texts());
    // With three majors listed, saving at record 3 sets the flag and returns to the first edit;
    // saving once more stores again and ends here at send_.
    if (savedLastMajor_)
        return send_->setFocus();

    if (majors_.recNo() == majors_.recordCount()) {
        savedLastMajor_ = true;
    } else {
        majors_.setRecNo(majors_.recNo() + 1);
        showMajor();
    }
    edits_.focus(0);
}

void MajorDialog::store(const Row& major, const QString& name, const QStringList& figures)
{
    FieldValues values = figureValues(figures);
    values.append({"yxzy_mc", name});
    for (const char* field : {"yxzy_h", "bxcc_mc", "xz", "xq_x", "x", "byrs"})
        values.append({field, major.value(field)});
    // Keeps one row per major: a repeated save or a second imported row for the same major
    // overwrites the first.
    if (rows_.locate("yxzy_h", major.value("yxzy_h")))
        rows_.update(values);
    else
        rows_.append(values);
    grid_->fitColumns();
}

void MajorDialog::importRows()
{
    if (majors_.isEmpty())
        return;
    MemTable imported("kbmMemTable4");
    imported.load(RowSet(importFields()));
    if (TdataImportDlg wizard(this, &imported, nullptr, kImportCaptions); !runModal(wizard))
        return;

    // Also when a row stops the import: stale edits would be saved over what came before it.
    const auto refreshEdits = qScopeGuard([this] { showMajor(); });
    errorPanel_->hide();
    errors_->clear();
    QStringList lines;
    // Accepted rows are stored one by one: later rows are checked with them present, and a refusal
    // further down does not take them back.
    for (const Row& row : imported.rows())
        lines += take(row);
    errors_->setPlainText(lines.join('\n'));
    errorPanel_->setVisible(!lines.isEmpty());
}

QStringList MajorDialog::take(const Row& imported)
{
    const QString key = imported.text("yxzy_h");
    const QStringList texts = figureTexts(imported, kMajorFigures);
    Figures figures;
    // A text that is no whole number raises an Error that ends the whole import, unlike a refusal,
    // which only adds three lines to the list.
    std::ranges::transform(texts, std::back_inserter(figures), toFigure);
    const RowSet majors = majors_.rows();
    if (const auto refusal = rules_.checkImported(figures, key, majors, rows()))
        return {"专业号：" + key, "专业：" + imported.text("yxzy_mc"), refusal->message};
    // Relies on checkImported() having refused a key that is not in majors, as find() would have
    // nothing to give.
    store(*majors.find("yxzy_h", key), imported.text("yxzy_mc"), texts);
    return {};
}

// Sends what is in rows_; figures typed but not saved are not part of it.
void MajorDialog::send()
{
    if (rows_.isEmpty())
        return;
    if (edits_.refuses(rules_.checkSubmission(rows()))) {
        edits_.show(rows().find("yxzy_h", majors_.current().value("yxzy_h")));
        return;
    }
    // For an ordinary user, rows with shzt 0, 10 and 20 leave 0 and 20 to send; the top user sends
    // all three.
    const RowSet unlocked = rows().where([this](const Row& row) { return !rules_.isLocked(row); });
    if (submit("tj/sbsj", majorsRequest(round_, unlocked)))
        accept();
}

} // namespace

std::optional<RowSet> enterMajorFigures(const Reporter& who, const Round& round, const RowSet& majors,
                                        const RowSet& rows, QWidget* owner)
{
    MajorDialog dialog(who, round, majors, rows, owner);
    if (!runModal(dialog))
        return std::nullopt;
    // Includes the locked rows that send() held back, so the caller gets the table whole.
    return dialog.rows();
}

} // namespace kovra::rounds
