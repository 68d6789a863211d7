#include "modules/modstudents/student_dialog.h"

#include "framework/module.h"
#include "modules/common/majors.h"
#include "modules/common/scope.h"
#include "modules/common/words.h"

namespace kovra::students {
namespace {

Pick pickOf(const LookupCombo* box)
{
    const QString text = box->shownText();
    return {text.isEmpty() ? QString() : box->value().toString(), text};
}

TreePick pickOf(const TKvAdvTreeCombo* box)
{
    const TreeNode* node = box->selectedNode();
    return {box->text(), box->GetKeyInTreeCombo(), node ? node->text(0) : QString()};
}

int listIndex(const LookupCombo* box)
{
    return box->hasChoice() ? box->value().toInt() : -1;
}

void setIndex(LookupCombo* box, int index)
{
    box->setValue(index);
}

/// A key of the row that is not 0, for a look-up list that shows nothing for none.
QVariant keyUnlessZero(const Row& row, const QString& field)
{
    return row.integer(field) != 0 ? row.value(field) : QVariant();
}

QString nameOf(const RowSet& majors, qint64 key)
{
    return majors.find("yxzy_h", key).value_or(Row(majors.fields())).text("o_yxzy_mc");
}

} // namespace

StudentDialog::StudentDialog(QWidget* owner)
    : TbaseDialogForm(owner, "xszl_xgForm", "学生档案编辑窗口")
    , sex_(new LookupCombo("ComboBox1", {{0, "男"}, {1, "女"}}))
    , normalSchool_(new LookupCombo("ComboBox2", kNoYes))
    , outstanding_(new LookupCombo("ComboBox3", kNoYes))
{
    for (int field = 1; field <= 6; ++field)
        lineExtensions_.append(new LineEdit(concat("AdvEdit", 8 + field), 100));
    for (int field = 7; field <= 10; ++field) {
        auto* box = new MemoEdit(concat("Memo", field - 2), 200, 2);
        box->setReadOnly(true);
        memoExtensions_.append(box);
    }
    for (LookupCombo* optional : {language_, computer_, klass_})
        optional->allowClearing();

    using namespace layout;
    const auto required = [](const char* text) { return alertLabel(text); };
    QLabel* hiddenLabel = label("扩展字段10", "Label10");
    hiddenLabel->setVisible(false);
    memoExtensions_[3]->setVisible(false);
    const auto& ext = lineExtensions_;
    const auto& memo = memoExtensions_;
    Column{
        grow(Tabs{named<QTabWidget>("PageControl1"),
                  {
                      {"必填信息",
                       Form{
                           {required("姓名"), name_, required("身份证"), identity_},
                           {required("性别"), sex_, required("生源地"), origin_},
                           {required("培养方式"), trainingMode_, required("师范毕业生"), normalSchool_},
                           {required("专业"), major_, required("毕业状况"), graduation_},
                           {required("民族"), nation_, required("优秀毕业生"), outstanding_},
                           {required("政治面貌"), political_, required("入学年份"), year_},
                           {required("学号"), number_, required("家庭通信地址"), address_},
                           {Column{required("联系电话"), note("（可多个）")}, phone_,
                            required("家庭邮政编码"), postcode_},
                           {required("移动电话"), mobile_, required("电子邮箱"), email_},
                           {required("准考证号"), ticket_, "困难生类别", hardship_},
                       },
                       "TabSheet1"},
                      {"选填信息",
                       Form{
                           {"外语语种", language_, "外语水平", level_},
                           {"第二专业", secondMajor_, "计算机水平", computer_},
                           {"院校班级", klass_, "QQ", qq_},
                           {"院校评语", wide(comment_)},
                           {"在校曾担任职务", wide(posts_)},
                           {"奖惩情况", wide(rewards_)},
                           {"备注", wide(remarks_)},
                       },
                       "TabSheet2"},
                      {"扩展字段",
                       Column{
                           Form{
                               {"扩展字段1", ext[0], "扩展字段2", ext[1]},
                               {"扩展字段3", ext[2], "扩展字段4", ext[3]},
                               {"扩展字段5", ext[4], "扩展字段6", ext[5]},
                               {"扩展字段7", wide(memo[0])},
                               {"扩展字段8", wide(memo[1])},
                               {"扩展字段9", wide(memo[2])},
                               {hiddenLabel, wide(memo[3])},
                           },
                           note("扩展字段1～6长度不能超过50个字，扩展字段7～9长度不能超过100个字。"),
                       },
                       "TabSheet3"},
                  }}),
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    setMinimumWidth(em(44));

    on(language_, &LookupCombo::edited, this, [this] {
        if (language_->value().toInt() > 0) {
            showLevels();
            level_->setValue(0);
        }
    });
    loadChoices();
}

void StudentDialog::loadChoices()
{
    state_.year = 0;
    QString institution;
    if (!attempt("获取缓存失败！", [&] {
            const Scope scope = Scope::current();
            institution = QString::number(scope.institution);
            state_.year = scope.year;
            governedMajors_ = univCache().getGxZyList();
            allMajors_ = univCache().getZyList();
            political_->setChoices(cachedCodes("zzmm"));
            trainingMode_->setChoices(cachedCodes("pyfs"));
            computer_->setChoices(cachedCodes("jsjsp"));
            language_->setChoices(cachedCodes("wyyz"));
            levels_ = svr->getDataCache()->cachedData("c_wysp");
            nation_->setChoices(cachedCodes("mz"));
            graduation_->setChoices(cachedCodes("byzk"));
            hardship_->setChoices(
                choicesOf(svr->execQuery("select knslb_h,knslb_mc from c_knslb"), "knslb_h", "knslb_mc"));
            fillRegionTree(origin_);
            fillMajorTree(major_, governedMajors_);
            fillMajorTree(secondMajor_, allMajors_);
        }))
        return;
    choicesLoaded_ = attempt("链接数据库失败！", [&] {
        klass_->setChoices(
            choicesOf(svr->execQuery({"select yxbj_h,yxbj_mc from y_yxbj where yx_h=? and bynf=?",
                                      {institution, state_.year}}),
                      "yxbj_h", "yxbj_mc"));
    });
}

void StudentDialog::startNew(int oldMajor, int homeProvince)
{
    state_.isNew = true;
    state_.archiveState = 0;
    state_.majorEditable = true;
    oldMajor_ = oldMajor;
    homeProvince_ = homeProvince;
    language_->setValue(0);
    graduation_->setValue(1);
    nation_->setValue(1);
    trainingMode_->setValue(1);
    hardship_->setValue(0);
    setIndex(sex_, 0);
    setIndex(normalSchool_, 0);
    setIndex(outstanding_, 0);
}

void StudentDialog::startModify(const Row& row, bool majorEditable, int homeProvince)
{
    state_.isNew = false;
    state_.key = row.integer("xsda_h");
    state_.archiveState = row.integer("dazt_h");
    state_.majorEditable = majorEditable;
    oldMajor_ = row.integer("yxzy_h1");
    homeProvince_ = homeProvince;
    name_->setValue(row.text("xm"));
    identity_->setValue(row.text("sfz_h"));
    trainingMode_->setValue(row.value("pyfs_h"));
    graduation_->setValue(row.value("byzk_h"));
    setIndex(sex_, row.integer("xb") - 1);
    nation_->setValue(row.value("mz_h"));
    originKey_ = row.isNull("dq_syd") ? -1 : row.largeInteger("dq_syd");
    origin_->setText(row.text("dq_mc"));
    origin_->setCursorPosition(0);
    majorKey_ = row.isNull("yxzy_h1") ? -1 : row.largeInteger("yxzy_h1");
    setIndex(normalSchool_, row.isNull("sfs") ? -1 : row.integer("sfs"));
    setIndex(outstanding_, row.isNull("yxbys") ? -1 : row.integer("yxbys"));
    political_->setValue(row.value("zzmm_h"));
    year_->setValue(row.text("rxnfmc"));
    number_->setValue(row.text("xh"));
    phone_->setValue(row.text("jtlxdh"));
    address_->setValue(row.text("jtlxdz"));
    postcode_->setValue(row.text("jtyzbm"));
    if (row.integer("wyyz_h") != 0) {
        language_->setValue(row.value("wyyz_h"));
        level_->setValue(row.value("wysp_h"));
    } else {
        language_->setValue(0);
    }
    if (!isBlank(row.text("yxzy_h2")))
        secondMajorKey_ = row.largeInteger("yxzy_h2");
    computer_->setValue(keyUnlessZero(row, "jsjsp_h"));
    klass_->setValue(keyUnlessZero(row, "yxbj_h"));
    ticket_->setValue(row.text("zkz_h"));
    for (int field = 0; field < 6; ++field)
        lineExtensions_[field]->setValue(row.text(concat("kzfield", field + 1)));
    mobile_->setValue(row.text("mobile"));
    email_->setValue(row.text("email"));
    qq_->setValue(row.text("qq"));
    comment_->setValue(row.text("yxpy"));
    posts_->setValue(row.text("zxcdrzw"));
    rewards_->setValue(row.text("jcqk"));
    remarks_->setValue(row.text("comm"));
    for (int field = 0; field < 4; ++field)
        memoExtensions_[field]->setValue(row.text(concat("kzfield", field + 7)));
    hardship_->setValue(row.value("knslb_h"));
}

bool StudentDialog::run()
{
    if (originKey_ > 0)
        origin_->SetKeyInTreeCombo(originKey_);
    if (majorKey_ > 0)
        major_->showNode(major_->GetTreeNodeByKey(majorKey_));
    if (secondMajorKey_ > 0)
        secondMajor_->showNode(secondMajor_->GetTreeNodeByKey(secondMajorKey_));
    showLocks();
    showLevels();
    // A list that did not load shows no choice, which a modify would store over the record's own.
    if (!state_.isNew && !choicesLoaded_)
        findChild<QPushButton*>("TeButton1")->setEnabled(false);
    return runModal(*this);
}

void StudentDialog::showLocks()
{
    const Locks locks = locksOf(state_);
    origin_->setDisabled(locks.originAndMajor);
    major_->setDisabled(locks.originAndMajor);
    for (QWidget* box : QList<QWidget*>{name_, identity_, ticket_, trainingMode_, graduation_, normalSchool_})
        box->setDisabled(locks.identity);
    sex_->setDisabled(locks.sex);
    boxOf(locks.focus)->setFocus();
}

void StudentDialog::showLevels()
{
    level_->setChoices(languageLevels(levels_, language_->value()));
}

StudentEntry StudentDialog::entry() const
{
    StudentEntry entry{
        .name = name_->text(),
        .identity = identity_->text(),
        .sex = listIndex(sex_),
        .origin = pickOf(origin_),
        .trainingMode = pickOf(trainingMode_),
        .normalSchool = listIndex(normalSchool_),
        .major = pickOf(major_),
        .graduation = pickOf(graduation_),
        .nation = pickOf(nation_),
        .outstanding = listIndex(outstanding_),
        .political = pickOf(political_),
        .year = year_->text(),
        .number = number_->text(),
        .address = address_->text(),
        .phone = phone_->text(),
        .postcode = postcode_->text(),
        .mobile = mobile_->text(),
        .email = email_->text(),
        .ticket = ticket_->text(),
        .hardship = pickOf(hardship_),
        .language = pickOf(language_),
        .level = pickOf(level_),
        .secondMajor = pickOf(secondMajor_),
        .computer = pickOf(computer_),
        .klass = pickOf(klass_),
        .qq = qq_->text(),
        .comment = comment_->text(),
        .posts = posts_->text(),
        .rewards = rewards_->text(),
        .remarks = remarks_->text(),
    };
    for (int field = 0; field < 6; ++field)
        entry.extensions[field] = lineExtensions_[field]->text();
    for (int field = 0; field < 4; ++field)
        entry.extensions[6 + field] = memoExtensions_[field]->text();
    return entry;
}

void StudentDialog::submit()
{
    if (!state_.isNew && !stateUnchanged())
        return;
    const StudentEntry entered = entry();
    if (const std::optional<Fault> fault = firstFault(entered, homeProvince_)) {
        showWarning(fault->message);
        return reveal(boxOf(fault->box));
    }
    if (state_.isNew && isDuplicate(trim(entered.identity)))
        return;
    if (store())
        finish();
}

bool StudentDialog::stateUnchanged()
{
    const std::optional<QVariant> now = attempt("链接数据库失败！", [this] {
        return svr->execQuery({"select dazt_h from p_pq where xsda_h=?", {state_.key}})
            .first()
            .value("dazt_h");
    });
    if (!now)
        return false;
    if (now->isValid() && now->toInt() == state_.archiveState)
        return true;
    showFailure("改学生档案状态已改变，不能修改，请刷新后再试！");
    return false;
}

bool StudentDialog::isDuplicate(const QString& identity)
{
    const std::optional<bool> found = attempt("链接数据库失败！", [&] {
        return !svr->execQuery(
                       {"select xsda_h from p_pq where sfz_h=? and yxzy_nf1=?", {identity, state_.year}})
                    .isEmpty();
    });
    if (found && *found)
        showFailure("增加失败！", "当年已存在同样身份证的学生记录，请核实！");
    return !found || *found;
}

bool StudentDialog::store()
{
    const RequestFields fields = studentRequest(entry(), state_);
    const QString headline = state_.isNew ? "增加失败！" : "修改失败！";
    const std::optional<int> reply = attempt(headline, [&] {
        const int code = svr->execServlet(state_.isNew ? kAddStudent : kModifyStudent, fields).code();
        if (code < 0)
            throw Error(tools::rvToString(code));
        return code;
    });
    if (!reply)
        return false;
    if (state_.isNew) {
        if (*reply == 0) { // No record was made, whatever the server thinks.
            showFailure(headline);
            return false;
        }
        state_.key = *reply;
        showInfo("增加成功！");
        return true;
    }
    if (*reply < kModified) {
        showFailure(headline, "此毕业生已经审查通过，不能修改姓名、身份证、培养方式、毕业状况！");
        return false;
    }
    showInfo("修改成功！");
    return true;
}

void StudentDialog::finish()
{
    originKey_ = origin_->GetKeyInTreeCombo();
    majorKey_ = major_->GetKeyInTreeCombo();
    if (majorKey_ > 0)
        majorName_ = nameOf(governedMajors_, majorKey_);
    secondMajorKey_ = secondMajor_->GetKeyInTreeCombo();
    if (secondMajorKey_ > 0)
        secondMajorName_ = nameOf(allMajors_, secondMajorKey_);
    if (oldMajor_ != majorKey_) {
        majorChanged_ = true;
        oldMajor_ = int(majorKey_);
    }
    accept();
}

QWidget* StudentDialog::boxOf(Box box) const
{
    switch (box) {
    case Box::Name:
        return name_;
    case Box::Identity:
        return identity_;
    case Box::TrainingMode:
        return trainingMode_;
    case Box::Graduation:
        return graduation_;
    case Box::Sex:
        return sex_;
    case Box::Nation:
        return nation_;
    case Box::Origin:
        return origin_;
    case Box::Major:
        return major_;
    case Box::NormalSchool:
        return normalSchool_;
    case Box::Outstanding:
        return outstanding_;
    case Box::Political:
        return political_;
    case Box::Year:
        return year_;
    case Box::Number:
        return number_;
    case Box::Address:
        return address_;
    case Box::Phone:
        return phone_;
    case Box::Postcode:
        return postcode_;
    case Box::Ticket:
        return ticket_;
    case Box::Level:
        return level_;
    case Box::Mobile:
        return mobile_;
    case Box::Email:
        return email_;
    case Box::Qq:
        break;
    }
    return qq_;
}

} // namespace kovra::students
