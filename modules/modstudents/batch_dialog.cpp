#include "modules/modstudents/batch_dialog.h"

#include "framework/module.h"
#include "modules/common/majors.h"
#include "modules/common/scope.h"
#include "modules/common/words.h"
#include "modules/modstudents/student_rules.h"

namespace kovra::students {

BatchDialog::BatchDialog(QWidget* owner, int kind, const QList<int>& students, int institution, int year)
    : TbaseDialogForm(owner, "xszl_editForm", "修改界面")
    , kind_(batchKind(kind))
    , students_(students)
    , institution_(institution)
    , year_(year)
    , line_(new LineEdit("AdvEdit1", kind_.input == BatchInput::Line ? kind_.limit : 0))
    , memo_(new MemoEdit("TeMemo1", kind_.input == BatchInput::Memo ? kind_.limit : 0, 5))
{
    for (QWidget* input : QList<QWidget*>{line_, memo_, regions_, codes_, levelBox_, levelLabel_, choice_})
        input->setVisible(false);
    codes_->allowClearing();
    levelBox_->allowClearing();

    using namespace layout;
    Column{
        fieldLabel_,
        line_,
        memo_,
        regions_,
        codes_,
        Line{levelLabel_, grow(levelBox_)},
        choice_,
        countLabel_,
        stretch,
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    setMinimumWidth(em(30));

    on(codes_, &LookupCombo::edited, this, [this] {
        if (kind_.input == BatchInput::Languages) {
            showLevels();
            levelBox_->setValue(0);
        }
    });
}

bool BatchDialog::run()
{
    countLabel_->setText(concat("本次批量修改的记录（打勾的记录）数为：", students_.size()));
    if (showInput())
        fieldLabel_->setText("修改字段为：" + kind_.label);
    else // Without its input the value would be read as none, and clear the field of every student.
        findChild<QPushButton*>("TeButton1")->setEnabled(false);
    return runModal(*this);
}

bool BatchDialog::showInput()
{
    const QString failure = kind_.choices == "classes" ? "获取缓存失败" : "获取缓存失败！";
    return attempt(failure, [this] {
        const QString& choices = kind_.choices;
        switch (kind_.input) {
        case BatchInput::Line:
            break;
        case BatchInput::Memo:
            break;
        case BatchInput::Regions:
            fillRegionTree(regions_);
            break;
        case BatchInput::Choice:
            choice_->setChoices(choices == "sex" ? kSexes : kNoYes);
            break;
        case BatchInput::Languages:
            levels_ = svr->getDataCache()->cachedData("c_wysp");
            codes_->setChoices(cachedCodes(choices));
            showLevels();
            levelBox_->setValue(0);
            break;
        case BatchInput::Codes:
            if (choices == "governed")
                codes_->setChoices(choicesOf(univCache().getGxZyList(), "yxzy_h", "yxzy_mc"));
            else if (choices == "majors")
                codes_->setChoices(choicesOf(univCache().getZyList(), "yxzy_h", "yxzy_mc"));
            else if (choices == "classes")
                codes_->setChoices(
                    choicesOf(svr->execQuery({"select yxbj_h,yxbj_mc from y_yxbj where yx_h=? and bynf=?",
                                              {institution_, year_}}),
                              "yxbj_h", "yxbj_mc"));
            else
                codes_->setChoices(cachedCodes(choices));
            break;
        }
        input()->setVisible(true);
        if (kind_.input == BatchInput::Languages) {
            levelBox_->setVisible(true);
            levelLabel_->setVisible(true);
        }
        input()->setFocus();
    });
}

void BatchDialog::showLevels()
{
    levelBox_->setChoices(languageLevels(levels_, codes_->value()));
}

QWidget* BatchDialog::input() const
{
    switch (kind_.input) {
    case BatchInput::Line:
        return line_;
    case BatchInput::Memo:
        return memo_;
    case BatchInput::Regions:
        return regions_;
    case BatchInput::Choice:
        return choice_;
    case BatchInput::Codes:
    case BatchInput::Languages:
        break;
    }
    return codes_;
}

BatchValue BatchDialog::entered() const
{
    const auto keyOf = [](const LookupCombo* box) {
        return box->shownText().isEmpty() ? QString() : box->value().toString();
    };
    switch (kind_.input) {
    case BatchInput::Line:
        return {.text = line_->text()};
    case BatchInput::Memo:
        return {.text = memo_->text()};
    case BatchInput::Regions: {
        const qint64 key = regions_->GetKeyInTreeCombo();
        return {.text = regions_->text(), .key = key < 0 ? QString() : QString::number(key)};
    }
    case BatchInput::Choice:
        return {.text = choice_->shownText(), .key = keyOf(choice_)};
    case BatchInput::Languages:
        return {codes_->shownText(), keyOf(codes_), levelBox_->shownText(), keyOf(levelBox_)};
    case BatchInput::Codes:
        break;
    }
    return {.text = codes_->shownText(), .key = keyOf(codes_)};
}

void BatchDialog::submit()
{
    const BatchValue value = entered();
    if (const std::optional<QString> fault = batchFault(kind_, value)) {
        showWarning(*fault);
        return input()->setFocus();
    }
    const pub::RequestFields fields = batchFields(kind_, value, year_);
    result_ = batchResult(kind_, value);
    changed_.clear();
    for (const int student : students_) {
        bool done = false;
        try {
            done =
                svr->execServlet(kModifyStudent, pub::RequestFields{{"xsda_h", student}}.add(fields)).code()
                == kModified;
        } catch (const Error&) { // A failed request counts as a student not changed.
        }
        changed_.append(done);
    }
    const auto count = qsizetype(std::ranges::count(changed_, true));
    showInfo(concat("修改成功", count, "条记录，"), concat("失败", changed_.size() - count, "条记录！"));
    accept();
}

} // namespace kovra::students
