/*
 * Runs the condition row: it offers operators and values for a title, checks the user's choice and
 * turns it into a search or a filter that the list then carries out. setTitles fills the titles,
 * choosing one calls titleChosen, and next validates through choice before it changes any
 * condition. The conditions and the filter accumulate separately, each with its own history box,
 * and mode_ records which of them a narrowing step extends. The typed condition bypasses all this
 * and is only handed out as text.
 */
#include "modules/modcentrestudents/condition_bar.h"

#include "framework/module.h"

#include <QListWidget>
#include <QPlainTextEdit>

namespace kovra::centre {
namespace {

// Shown as help for the typed condition. Aliases such as p, zy, b and x also stand in
// searchCondition, so renaming one in the list's query affects both places.
const QStringList kAliasHelp{"表别名说明：",         "派遣表(p_pq)=p",          "院校(y_yx)=yx",
                             "院校专业(y_yxzy)=zy",  "生源地(c_dq)=dq",         "培养方式(c_pyfs)=py",
                             "办学层次(c_bxcc)=b",   "政治面貌(c_zzmm)=zz",     "外语语种(c_wyyz)=yz",
                             "外语水平(c_wysp)=sp",  "计算机水平(c_jsjsp)=jsj", "第二院校(y_yx)=yx2",
                             "第二专业(y_yxzy)=zy2", "毕业状况(c_byzk)=zk",     "学生档案(xs_xsda)=x"};
const QStringList kExample{"where子句（例如：查院", "校号为12040且专业名称",  "含维修－－",
                           "yx.yx_h=12040 ",        "and zy.yxzy_mc like '%", "维修%'）"};

/// A button that shows and hides `panel`, its text saying which it will do.
QPushButton* toggle(QWidget* form, QWidget* panel, const QString& name, const QString& show,
                    const QString& hide)
{
    auto* button = named<QPushButton>(name, show);
    on(button, &QPushButton::clicked, form, [=] {
        panel->setVisible(!panel->isVisible());
        button->setText(panel->isVisible() ? hide : show);
    });
    return button;
}

} // namespace

// The initializers run in the order of declaration in the class, so history and typedBox must stay
// declared before the two toggle buttons that take them. Handlers made here capture `this`, so the
// bar must stay at its address for as long as its widgets can send signals.
ConditionBar::ConditionBar(QWidget* form, std::function<TitleChoices(const QString&)> offered,
                           std::function<void()> runTyped)
    : title(named<QComboBox>("ComboBox1"))
    , op(named<QComboBox>("ComboBox2"))
    , value(named<QComboBox>("ComboBox3"))
    , requery(named<QRadioButton>("RadioButton1", "重新查询"))
    , filter(named<QRadioButton>("RadioButton2", "筛选记录"))
    , narrow(named<QRadioButton>("RadioButton3", "[AND] "))
    , history(new QWidget)
    , typedBox(named<QGroupBox>("GroupBox1", "sql语句查询"))
    , showHistory(toggle(form, history, "TeButton3", "显示查询详细内容", "隐藏查询详细内容"))
    , showTyped(toggle(form, typedBox, "TeButton4", "显示SQL查询", "隐藏SQL查询"))
    , offered_(std::move(offered))
    , searched_(named<QListWidget>("ListBox1"))
    , filtered_(named<QListWidget>("ListBox2"))
    , typed_(named<QPlainTextEdit>("Memo2"))
{
    using namespace layout;
    requery->setChecked(true);
    filter->setEnabled(false);
    narrow->setEnabled(false);
    title->setMinimumContentsLength(8);
    value->setMinimumContentsLength(12);

    auto* help = named<QPlainTextEdit>("Memo1");
    help->setPlainText(kAliasHelp.join('\n'));
    help->setReadOnly(true);
    auto* example = named<QPlainTextEdit>("Memo3");
    example->setPlainText(kExample.join('\n'));
    example->setReadOnly(true);
    Line{grow(help), grow(example), grow(typed_, 3),
         Column{button("TeButton1", "查询(&S)", std::move(runTyped)),
                button("TeButton2", "清空", [this] { typed_->clear(); }), stretch}}
        .attachTo(typedBox);
    typedBox->setMaximumHeight(em(9));
    // Hidden to agree with the toggle button, whose first text offers to show the panel; the same
    // goes for the history below.
    typedBox->hide();
    Line{Column{"搜索内容", searched_}, Column{"筛选内容", filtered_}}.fill(history);
    history->setObjectName("Panel3");
    history->setMaximumHeight(em(8));
    history->hide();

    on(title, &QComboBox::currentIndexChanged, form, [this] { titleChosen(); });
}

void ConditionBar::setTitles(const QStringList& titles, bool withBand)
{
    // Adding items to an empty combo box selects the first one, which would run titleChosen for a
    // title nobody picked. As the signal is blocked, the operator and value boxes are cleared by
    // hand below.
    const QSignalBlocker quiet(title);
    title->clear();
    title->addItems(titles);
    if (withBand)
        title->addItem("操作对象");
    title->setCurrentIndex(-1);
    op->clear();
    value->clear();
}

void ConditionBar::allowNarrowing(bool allowed)
{
    filter->setEnabled(allowed);
    narrow->setEnabled(allowed);
}

QString ConditionBar::typed() const
{
    return typed_->toPlainText();
}

void ConditionBar::titleChosen()
{
    op->clear();
    value->clear();
    value->setEditText({});
    if (title->currentText().isEmpty())
        return;
    const TitleChoices choices = offered_(title->currentText());
    op->addItems(choices.operators);
    op->setCurrentIndex(choices.preselected);
    value->setEditable(!choices.isList);
    value->addItems(choices.values);
    // Undoes the automatic selection of the first entry, so that the user has to pick a value; the
    // operator, by contrast, is preselected.
    value->setCurrentIndex(-1);
}

std::optional<ConditionChoice> ConditionBar::choice(const ListColumns& columns)
{
    // 1 stands for a search and 2 for a filter. With `narrow` checked neither branch applies, and
    // the mode of the earlier step stays.
    if (requery->isChecked())
        mode_ = 1;
    else if (filter->isChecked())
        mode_ = 2;
    if (title->currentIndex() < 0) {
        showFailure("请选择条件！");
        title->setFocus();
        return std::nullopt;
    }
    if (op->currentIndex() < 0) {
        showFailure("请选择通配符！");
        op->setFocus();
        return std::nullopt;
    }
    const QString chosen = trim(value->currentText());
    if (chosen.isEmpty()) {
        showFailure("请输入要查询的值！");
        value->setFocus();
        return std::nullopt;
    }
    // 操作对象 is no column of the list, so the index is -1 and the field comes out empty; both
    // condition builders handle that title before they use the field. The position below is looked
    // up with the untrimmed text, as the entries are held, and is -1 for free text that matches
    // none.
    const int column = columns.titles.indexOf(title->currentText());
    ConditionChoice choice{title->currentText(), columns.fields.value(column), op->currentText(), chosen,
                           int(value->findText(value->currentText()))};
    if (const std::optional<QString> fault = conditionValueFault(choice)) {
        showFailure(*fault);
        value->setFocus();
        return std::nullopt;
    }
    return choice;
}

// A search for 姓名 gives "p.xm like ? and p.yxzy_nf1=?"; narrowing it by 性别 appends "and p.xb=?"
// and the year again. Starting anew replaces the conditions and clears their history, narrowing
// adds to both.
std::optional<ConditionStep> ConditionBar::next(const ListColumns& columns, const QString& year)
{
    const std::optional<ConditionChoice> chosen = choice(columns);
    if (!chosen)
        return std::nullopt;
    const QString line = concat(chosen->title, " ", chosen->op, " ", chosen->value);
    if (requery->isChecked()) {
        conditions_ = searchCondition(*chosen);
        searched_->clear();
        searched_->addItem(line);
    } else if (filter->isChecked()) {
        filterText_ = filterCondition(*chosen);
        filtered_->clear();
        filtered_->addItem(line);
    } else if (mode_ == 1) {
        conditions_ = andSearch(conditions_, searchCondition(*chosen));
        searched_->addItem(line);
    } else if (mode_ == 2) {
        filterText_ = andFilter(filterText_, filterCondition(*chosen));
        filtered_->addItem(line);
    }
    if (mode_ == 1) {
        // Each search adds the year once more, as the earlier client did.
        conditions_ = andSearch(conditions_, Sql("p.yxzy_nf1=?", {year}));
        return ConditionStep{ConditionStep::Search, conditions_, {}};
    }
    if (mode_ == 2)
        return ConditionStep{ConditionStep::Filter, {}, filterText_};
    // Reached when narrowing is asked for before any search or filter has set the mode, as mode_
    // is then still 0.
    return ConditionStep{};
}

} // namespace kovra::centre
