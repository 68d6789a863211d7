#include "modules/modjobs/criteria.h"

#include "framework/core/context.h"
#include "modules/modjobs/position_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace kovra::jobs {
namespace {

constexpr char kLanguageObject[] = "_qmtWysp";

/// The language table, which the context owns once it has it. A logout makes the context forget it without
/// freeing it, so the application frees what is left of it at the end.
class LanguageTable : public QObject
{
public:
    explicit LanguageTable(RowSet rows)
        : QObject(QCoreApplication::instance())
        , rows(std::move(rows))
    {}
    const RowSet rows;
};

RowSet builtLanguageTable()
{
    const RowSet levels = svr->getDataCache()->cachedData("c_wysp");
    const RowSet languages = svr->getDataCache()->cachedData("c_wyyz");
    RowSet table(levels.fields());
    for (Row level : levels) {
        level.set("wysp_mc", concat(level.text("wysp_mc"), "(",
                                    languages.find("wyyz_h", level.value("wyyz_h"))
                                        .value_or(Row(languages.fields()))
                                        .text("wyyz_mc"),
                                    ")"));
        level.set("wysp_h", languageKey(level.largeInteger("wyyz_h"), level.largeInteger("wysp_h")));
        table.append(level);
    }
    for (const Row& language : languages) {
        Row row(levels.fields());
        row.set({{"wysp_h", languageKey(language.largeInteger("wyyz_h"), 0)},
                 {"wysp_mc", language.text("wyyz_mc")}});
        table.append(row);
    }
    MemTable sorted;
    sorted.load(table);
    sorted.sort("wysp_h");
    return sorted.rows();
}

} // namespace

Criterion::Criterion(const QString& picker, const QString& box, bool boxShown)
    : Criterion(box, "不限", boxShown, new TreeCombo(picker))
{}

Criterion* Criterion::salary()
{
    auto* edit = new LineEdit("AdvEdit1", 9);
    edit->setCleaner([](QString text) { return text.remove(QRegularExpression("[^0-9]")); });
    return new Criterion("TeCheckBox1", "面议", true, edit);
}

Criterion::Criterion(const QString& box, const QString& caption, bool boxShown, QLineEdit* edit)
    : box_(named<QCheckBox>(box, caption))
{
    tree_ = qobject_cast<TreeCombo*>(edit);
    salary_ = qobject_cast<LineEdit*>(edit);
    box_->setVisible(boxShown);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    using namespace layout;
    Line{grow(edit), box_}.fill(this);
    const auto untick = [this] {
        if (!clearing_)
            box_->setChecked(false);
    };
    on(edit, &QLineEdit::textEdited, this, untick);
    if (tree_)
        on(tree_, &TreeCombo::droppedUp, this, [untick](bool cancelled) {
            if (!cancelled)
                untick();
        });
    on(box_, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            tick();
    });
}

QLineEdit* Criterion::edit() const
{
    return tree_ ? static_cast<QLineEdit*>(tree_) : salary_;
}

QString Criterion::value() const
{
    if (salary_)
        return salary_->text();
    if (box_->isChecked() || !tree_->selectedNode())
        return kNoLimit;
    return QString::number(nodeKey(tree_->selectedNode()));
}

void Criterion::showCode(qint64 code)
{
    const QScopedValueRollback clearing(clearing_, true);
    if (code <= 0) {
        tick();
        return;
    }
    box_->setChecked(false);
    if (salary_)
        salary_->setText(QString::number(code));
    else
        tree_->showNode(findNode(tree_->GetTreeNodes(), code));
}

void Criterion::tick()
{
    const QScopedValueRollback clearing(clearing_, true);
    box_->setChecked(true);
    if (salary_)
        salary_->clear();
    else
        tree_->showNode(nullptr);
}

RowSet languageTable()
{
    context& shared = *svr->getContext();
    if (const auto* kept = dynamic_cast<const LanguageTable*>(shared.getObject(kLanguageObject)))
        return kept->rows;
    auto table = std::make_unique<LanguageTable>(builtLanguageTable());
    const RowSet rows = table->rows;
    shared.addObject(kLanguageObject, table.release());
    return rows;
}

const QList<CodeTree> kCodeTrees{
    {"zwlb_h", "AdvTreeComboBox1", "TeCheckBox2", false, "c_zwlb", "zwlb_h", "zwlb_mc", "22",
     "构建职位类别树失败！"},
    {"zwxz_h", "AdvTreeComboBox2", "TeCheckBox3", false, "c_zwxz", "zwxz_h", "zwxz_mc", "5",
     "构建职位性质树失败！"},
    {"zylb_h", "AdvTreeComboBox3", "TeCheckBox4", false, "y_zylb", "zylb_h", "zylb_mc", "224",
     "构建专业类别树失败！"},
    {"yxzy_h", "AdvTreeComboBox4", "TeCheckBox5", true, {}, "yxzy_h", "yxzy_mc", "8", "构建面向专业树失败！"},
    {"dq_gzdd", "AdvTreeComboBox5", "TeCheckBox6", false, "c_dq_nox", "dq_h", "dq_mc", "24",
     "构建工作地点树失败！"},
    {"dq_syd", "AdvTreeComboBox6", "TeCheckBox7", true, "c_dq_nox", "dq_h", "dq_mc", "24",
     "构建生源地树失败！"},
    {"jsjsp_h", "AdvTreeComboBox7", "TeCheckBox8", true, "c_jsjsp", "jsjsp_h", "jsjsp_mc", "4",
     "构建计算机水平树失败！"},
    {"bxcc_h", "AdvTreeComboBox9", "TeCheckBox10", false, "c_bxcc_forzp", "bxcc_h", "bxcc_mc", "22",
     "构建学历树失败！"},
};

void fillTree(Criterion* criterion, const RowSet& rows, const CodeTree& tree)
{
    removeChildren(criterion->tree()->GetTreeNodes());
    tools::makeTreeFromTable(criterion->tree()->GetTreeNodes(), rows, tree.key, tree.text, tree.format);
}

void fillLanguageTree(Criterion* criterion, const RowSet& languages)
{
    removeChildren(criterion->tree()->GetTreeNodes());
    tools::makeTreeFromTable(criterion->tree()->GetTreeNodes(), languages, "wysp_h", "wysp_mc", "24");
}

} // namespace kovra::jobs
