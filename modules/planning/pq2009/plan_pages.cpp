#include "modules/planning/pq2009/plan_pages.h"

#include "modules/planning/plan_editors.h"

namespace kovra::planning::pq2009 {
namespace {

using namespace layout;

const RowSet kNoYes({{"ID", FieldType::Integer}, {"name", FieldType::String, 10}}, {{1, "否"}, {2, "是"}});
/// Stored as 0 and 1, and chosen as 1 and 2.
const QStringList kFlagFields{"zysfdk", "sfjykn"};

/// The choice of a stored flag; none for a value that is no flag.
QVariant flagChoice(qint64 stored)
{
    return stored == 0 || stored == 1 ? QVariant(int(stored) + 1) : QVariant();
}

QString withoutBlanks(QString text)
{
    return trim(trim(text).remove("\r\n")).remove(' ');
}

QString withoutBreaks(QString text)
{
    return withoutBlanks(text.remove('\r').remove('\n'));
}

LineEdit* cleaned(LineEdit* edit, std::function<QString(QString)> cleaner = withoutBlanks)
{
    edit->setCleaner(std::move(cleaner));
    return edit;
}

/// `stem` is what the key column and the name column begin with.
TKvAdvTreeCombo* offering(TKvAdvTreeCombo* box, const RowSet& codes, const QString& stem,
                          const QString& keyFormat)
{
    box->MakeTreeFromTable(codes, stem + "_h", stem + "_mc", keyFormat);
    clearWhenEmptied(box);
    return box;
}

} // namespace

Lookups Lookups::fetch()
{
    dataCache& cache = *svr->getDataCache();
    return {
        .regions = cache.cachedData("c_dq"),
        .intentions = cache.cachedData("c_syyt"),
        .employerTypes = svr->execQuery(
            "select yrdw_h,yrdw_mc,sm from c_yrdw where yrdw_mc not like '%停用%'order by yrdw_h"),
        .natures = svr->execQuery("select pqxz_h,pqxz_mc from c_pqxz order by pqxz_h"),
        .occupations = svr->execQuery("select zylx_h,zylx_mc,sm from c_zylx order by zylx_h"),
        .industries = svr->execQuery("select pqhy_h,pqhy_mc,sm from c_hy_pq order by pqhy_h"),
        .authorities = cache.cachedData("c_zgdw"),
        .destinations = svr->execQuery("select byqx_h,byqx_mc from c_byqx order by byqx_h"),
        .serverDate =
            parseDateTime(
                svr->execQuery("select to_char(sysdate,'yyyy-MM-dd') sysdate1  from dual").first().text(0))
                .date(),
    };
}

PlanPages::PlanPages(Side side, const Lookups& lookups)
    : dispatchedAt_(label({}, side == Side::Office ? "DBText12" : "DBText11"))
    , signedOn_(new DateEdit("TeDateTimePicker1"))
    , explanation_(new MemoEdit("pqhy_meo", 0, 2))
    , archiveNote_(alertLabel({}, "daqx_zt_lab"))
{
    setObjectName("PageControl1");
    explanation_->setReadOnly(true);
    explanation_->setFocusPolicy(Qt::ClickFocus);
    dispatch_ = dispatchPage(lookups);
    employment_ = employmentPage(side, lookups);
    archive_ = archivePage(side);
    Tabs{this,
         {{"派遣信息", dispatch_},
          {"就业信息", employment_},
          {"档案去向信息", Column{archive_, archiveNote_, stretch}}}};
    on(this, &QTabWidget::currentChanged, this, [this] { suggestEmployer(); });
}

TKvAdvTreeCombo* PlanPages::codeBox(const QString& name, Coded PlanEntry::*member, const QString& field)
{
    codes_.append({new TKvAdvTreeCombo(name), member, field});
    return codes_.last().editor;
}

template <typename Edit>
Edit* PlanPages::textBox(const QString& name, QString PlanEntry::*member, const QString& field, int bytes)
{
    auto* edit = new Edit(name, bytes);
    texts_.append({edit, member, field});
    return edit;
}

QWidget* PlanPages::dispatchPage(const Lookups& lookups)
{
    auto* authority = offering(codeBox("KvAdvTreeCombo4", &PlanEntry::authority, "zgdw_h"),
                               lookups.authorities, "zgdw", "2226");
    auto* address = offering(codeBox("KvAdvTreeCombo1", &PlanEntry::reportAddress, "dq_dwszd"),
                             lookups.regions, "dq", "222");
    nature_ = offering(codeBox("pqxz_atc", &PlanEntry::nature, "pqxz_h"), lookups.natures, "pqxz", "2");
    dispatchUnit_ = cleaned(textBox<JoiningEdit>("DBAdvEdit2", &PlanEntry::dispatchUnit, "jtdwmc", 120));
    forOthers_ = {label("主管单位："), authority};
    forPostgraduates_ = {label("备注："),
                         cleaned(textBox("DBAdvEdit8", &PlanEntry::remark, "bdz_comm", 100))};
    followAuthority(authority, lookups.authorities, address);

    return Column{
        Form{
            {forOthers_[0], forOthers_[1]},
            {"具体派遣单位：", dispatchUnit_},
            {"报到地址：", address},
            {"派遣性质：", nature_},
            {forPostgraduates_[0], forPostgraduates_[1]},
            {"派遣时间：", dispatchedAt_},
        },
        stretch,
    }
        .toWidget("pq_pal");
}

QWidget* PlanPages::employmentPage(Side side, const Lookups& lookups)
{
    const bool isOffice = side == Side::Office;
    auto* type = offering(codeBox("yrdw_atc", &PlanEntry::employerType, "yrdw_h"), lookups.employerTypes,
                          "yrdw", "222");
    auto* industry =
        offering(codeBox("pqhy_atc", &PlanEntry::industry, "pqhy_h"), lookups.industries, "pqhy", "24");
    auto* region =
        offering(codeBox("ssdq_atc", &PlanEntry::region, "dq_jyldw"), lookups.regions, "dq", "222");
    auto* occupation =
        offering(codeBox("zylx_atc", &PlanEntry::occupation, "zylx_h"), lookups.occupations, "zylx", "222");
    auto* intention = offering(codeBox("KvAdvTreeCombo3", &PlanEntry::intention, "syyt_h"),
                               lookups.intentions, "syyt", "4");

    // These three keep their nodes when they are emptied.
    auto* destination = codeBox("byqx_atc", &PlanEntry::destination, "byqx_h");
    auto* matchesMajor = codeBox("zydk_atc", &PlanEntry::matchesMajor, "zysfdk");
    auto* hardship = codeBox("jykn_atc", &PlanEntry::hardship, "sfjykn");
    destination->MakeTreeFromTable(lookups.destinations, "byqx_h", "byqx_mc", "2");
    for (auto* box : {matchesMajor, hardship})
        box->MakeTreeFromTable(kNoYes, "id", "name", "2");

    explainOnConfirm(type, type, lookups.employerTypes, "yrdw");
    explainOnConfirm(destination, type, lookups.employerTypes, "yrdw");
    explainOnConfirm(industry, industry, lookups.industries, "pqhy");
    explainOnConfirm(occupation, occupation, lookups.occupations, "zylx");

    employer_ = cleaned(isOffice ? textBox("DBAdvEdit12", &PlanEntry::employer, "tjjtdw", 120)
                                 : textBox<JoiningEdit>("DBAdvEdit12", &PlanEntry::employer, "tjjtdw", 120),
                        [](const QString& text) { return withoutBlanks(text).replace("&", "＆"); });
    auto* contact = cleaned(textBox("DBAdvEdit3", &PlanEntry::contact, "dwlxr", 50),
                            isOffice ? withoutBreaks : withoutBlanks);
    auto* phone = cleaned(textBox("DBAdvEdit4", &PlanEntry::phone, "dwlxdh", 50));
    auto* salary = cleaned(textBox("xc_bde", &PlanEntry::salary, "xc", 10));
    auto* email = cleaned(textBox("yrdwlxyx", &PlanEntry::email, "yrdwlxyx", 60));
    auto* code =
        cleaned(textBox("dwzzjgdm", &PlanEntry::employerCode, "dwzzjgdm", 18),
                [](const QString& text) { return withoutBreaks(text).remove('-').replace('x', 'X'); });
    on(code, &QLineEdit::editingFinished, code, [code] {
        if (trim(code->text()) == "00")
            code->setValue("无");
    });
    QLabel* otherCodes = note("（工商注册号）（社会信用码）");
    otherCodes->setWordWrap(false);

    return Column{
        Form{
            {"毕业去向：", destination, "单位类型：", type},
            {"具体就业单位：", employer_, "单位所属地区：", region},
            {"单位所属行业：", industry, "职业类型：", occupation},
            {"单位联系人：", contact, "薪酬：", Line{grow(salary), "元/月"}},
            {"单位联系电话：", phone, "签约时间：", signedOn_},
            {"使用意图：", intention, "用人单位邮箱：", email},
            {"是否专业对口：", matchesMajor, "是否就业困难：", hardship},
            {"单位组织机构代码：", code, wide(otherCodes)},
            {"说明", wide(explanation_)},
        },
        stretch,
    }
        .toWidget("jy_pal");
}

QWidget* PlanPages::archivePage(Side side)
{
    auto* unit = textBox("DBAdvEdit9", &PlanEntry::archiveUnit, "daqx", 120);
    if (side == Side::Office)
        cleanBeforeTyping(unit, withoutBlanks);
    else
        cleanBeforeTyping(unit, [](const QString& text) { return trim(text).remove("/t/n"); });

    return Form{
        {"档案去向单位：", unit},
        {"档案去向邮寄地址：", textBox("DBAdvEdit10", &PlanEntry::archiveAddress, "daqxyjdz", 150)},
        {"档案去向邮政编码：", textBox("DBAdvEdit11", &PlanEntry::archivePostcode, "daqxyzbm", 10)},
        {"", note("（档案去向信息用于学校邮寄学生档案，为空时以主管单位为准）")},
    }
        .toWidget("Panel3");
}

void PlanPages::explainOnConfirm(TKvAdvTreeCombo* trigger, TKvAdvTreeCombo* box, const RowSet& codes,
                                 const QString& stem)
{
    on(trigger, &TKvAdvTreeCombo::OnUserConfirm, this, [=, this] {
        const auto code = codes.find(stem + "_h", box->GetKeyInTreeCombo());
        explanation_->setValue(code ? concat(code->text(stem + "_mc"), "：", code->text("sm")) : QString());
    });
}

void PlanPages::open(const PlanCase& plan, const Locks& locks)
{
    load(plan.student);
    if (!nature_->selectedNode())
        nature_->setValue(int(Dispatched));
    dispatchedAt_->setText(plan.student.text("fasj"));
    explanation_->setValue({});
    for (QWidget* widget : forPostgraduates_)
        widget->setVisible(plan.isPostgraduate());
    for (QWidget* widget : forOthers_)
        widget->setVisible(!plan.isPostgraduate());

    dispatch_->setEnabled(locks.dispatchOpen);
    employment_->setEnabled(locks.employmentOpen);
    archive_->setEnabled(locks.archiveOpen);
    archiveNote_->setText(locks.archiveNote);
    setCurrentWidget((plan.kind == Rate ? employment_ : dispatch_)->parentWidget());
    suggestEmployer();
}

void PlanPages::copy(const Row& application)
{
    load(application, archive_->isEnabled() ? nullptr : archive_);
}

void PlanPages::load(const Row& row, const QWidget* spared)
{
    for (const auto& [box, member, field] : codes_) {
        if (row.fields().contains(field))
            box->setValue(kFlagFields.contains(field) ? flagChoice(row.largeInteger(field))
                                                      : row.text(field));
    }
    for (const auto& [edit, member, field] : texts_) {
        if (row.fields().contains(field) && edit->parentWidget() != spared)
            edit->setValue(row.text(field));
    }
    const QDateTime signedAt = row.isNull("qysj") ? desktop().now() : row.dateTime("qysj");
    signedOn_->setDate(signedAt.date());
    signedAtTime_ = signedAt.time();
}

void PlanPages::suggestEmployer()
{
    if (currentWidget() == employment_->parentWidget() && employment_->isEnabled()
        && isBlank(employer_->text()))
        employer_->insert(trim(dispatchUnit_->text()));
}

PlanEntry PlanPages::entry() const
{
    PlanEntry entry;
    for (const auto& [box, member, field] : codes_)
        entry.*member = codedOf(box);
    for (const auto& [edit, member, field] : texts_)
        entry.*member = edit->text();
    entry.signedAt = {signedOn_->date(), signedAtTime_};
    return entry;
}

} // namespace kovra::planning::pq2009
