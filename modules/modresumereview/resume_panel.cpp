/*
 * Shows one résumé and sends the reviewer's decision on its three sections to the server. load
 * fills two memory tables from two queries, show turns their rows into texts, labels and ticks,
 * and decide reads the section states back from the detail row to build its request. Only after
 * the server has answered 0 does decide write the new states into that row, so a refused decision
 * leaves the panel as it was. The widgets and both tables live in Parts, which the panel owns.
 */
#include "modules/modresumereview/resume_panel.h"

#include "framework/module.h"
#include "modules/modresumereview/review_queries.h"
#include "modules/modresumereview/review_rules.h"
#include "platform/data/settings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace kovra::resumes {
namespace {

/// The job web site, where the student keeps the whole résumé.
constexpr Setting kJobSite{"jobsite", "root", "http://127.0.0.1:7001"};
constexpr char kFullResumePath[] = "/personalArea/yljl2.jsp";

QString line(const QString& caption, const QString& value)
{
    return caption + value;
}

} // namespace

struct ResumePanel::Parts
{
    // Gives the key for openFullResume. decide doesn't use it, but takes the key from the loaded
    // detail row.
    std::function<qint64()> listed;
    MemTable detail{"kbmMemTable9"};
    MemTable practice{"kbmMemTable10"};
    QLabel* heading = label("审核详细资料：", "StaticText1");
    // The three arrays are indexed by Section, in step with kStateFields. Their elements are null
    // until the constructor's loop fills them.
    std::array<QLabel*, kSections> states;
    std::array<QCheckBox*, kSections> ticks;
    std::array<MemoEdit*, kSections> texts;
    QCheckBox* opinionTick = named<QCheckBox>("CheckBox4", "审核意见：");
    MemoEdit* opinion = new MemoEdit("RichEdit4", 500); // As its column holds.
    MemoEdit* message = new MemoEdit("RichEdit5");
    QPushButton* statistics = nullptr;

    void show();
    void decide(Decision decision);
    void openFullResume();
};

ResumePanel::ResumePanel(std::function<qint64()> listed, std::function<void()> statistics)
    : parts_(new Parts)
{
    setObjectName("Panel13");
    Parts& p = *parts_;
    p.listed = std::move(listed);
    const char* headings[]{"在校情况：", "实践经历：", "语言能力："};
    // Index 0 makes CheckBox1 and RichEdit1; the opinion's CheckBox4 and RichEdit4 carry the
    // numbering on. The ticks start disabled, because before a résumé is loaded there is nothing
    // to decide, and show enables those that can be decided.
    for (int i = 0; i < kSections; ++i) {
        p.ticks[i] = named<QCheckBox>(concat("CheckBox", i + 1), headings[i]);
        p.states[i] = alertLabel({}, kStateFields[i]);
        p.texts[i] = new MemoEdit(concat("RichEdit", i + 1), 0, 4);
        p.texts[i]->setReadOnly(true);
        p.ticks[i]->setEnabled(false);
    }
    p.message->setReadOnly(true);
    p.opinionTick->setChecked(true);
    p.statistics = button("TeButton5", "统计", std::move(statistics));

    using namespace layout;
    // The layout takes the widgets from the arrays, so it must come after the loop that creates
    // them.
    const auto section = [&](int i) {
        return Column{Line{p.ticks[i], p.states[i], stretch}, grow(p.texts[i])};
    };
    Column{
        p.heading,
        grow(section(SchoolRecord)),
        grow(section(Practice)),
        grow(section(Languages)),
        p.opinionTick,
        p.opinion,
        "学生留言：",
        p.message,
        Line{button("TeButton4", "查看完整简历", [this] { parts_->openFullResume(); }),
             button("TG", "审核通过", [this] { parts_->decide(Decision::Pass); }),
             button("BTG", "不通过", [this] { parts_->decide(Decision::Fail); }), p.statistics, stretch},
    }
        .attachTo(this);
}

// Defined here because unique_ptr needs the complete type Parts to delete it, and the header only
// declares it.
ResumePanel::~ResumePanel() = default;

void ResumePanel::load(qint64 resume)
{
    // A key of 0 stands for no current row, so the panel keeps what it shows.
    if (resume <= 0)
        return;
    Parts& p = *parts_;
    // Both tables change together, or the panel would decide on a résumé that it does not show.
    RowSet detail;
    RowSet practice;
    // Both results are held in local row sets first. If the second query fails, neither table has
    // been changed yet.
    if (!attempt("查询失败！", [&] {
            detail = svr->execQuery(resumeDetail(resume));
            practice = svr->execQuery(resumePractice(resume));
        }))
        return;
    p.detail.load(std::move(detail));
    p.practice.load(std::move(practice));
    p.show();
}

// Fills the widgets from the two tables, which load must have filled before. The texts are joined
// with "\r\n", one line for each caption and value.
void ResumePanel::Parts::show()
{
    const Row row = detail.current();
    heading->setText("审核详细资料：" + row.text("xm"));
    texts[SchoolRecord]->setValue(
        QStringList{line("获奖情况：", row.text("hjqk")), line("任职情况：", row.text("rzqk")),
                    line("取得证书：", row.text("zsqk")), line("主修课程：", row.text("zxkc")),
                    line("就业竞争力：", row.text("jyjzl"))}
            .join("\r\n"));
    QStringList languages;
    const char* const captions[]{"语言1：", "语言2：", "语言3："};
    // The field names are numbered from 1: the first round pairs yynl1 with yysp1. A code that the
    // word lists don't know leaves its place empty.
    for (int i = 0; i < 3; ++i)
        languages.append(concat(captions[i], languageName(row.integer(concat("yynl", i + 1))), "      水平：",
                                languageLevel(row.integer(concat("yysp", i + 1)))));
    languages.append(concat("英语等级：", englishGrade(row.integer("yydj")), "      英语口语：",
                            languageLevel(row.integer("yyky"))));
    texts[Languages]->setValue(languages.join("\r\n"));
    QStringList records;
    // A practice record adds six lines, the last a rule of 40 dashes and a blank that parts it
    // from the next. Without records the text becomes empty.
    for (const Row& record : practice.allRows())
        records += {line("实习性质：", record.text("xxgz")),
                    concat("工作时间：", record.dateTime("kssj").toString("yyyy-MM-dd"), "至 ",
                           record.dateTime("jssj").toString("yyyy-MM-dd")),
                    line("公司名称：", record.text("dwmc")),
                    line("职位名称：", record.text("llzwmc")),
                    line("工作职责：", record.text("comm")),
                    QString(40, '-') + ' '};
    texts[Practice]->setValue(records.join("\r\n"));
    opinion->setValue(row.text("shyj"));
    message->setValue(row.text("xsly"));
    // A section that can be decided starts out ticked, so a single click decides on all that is
    // open. When the look has no label, the label keeps its text.
    for (int i = 0; i < kSections; ++i) {
        const SectionLook look = sectionLook(Section(i), row.text(kStateFields[i]), !practice.isEmpty());
        if (look.label)
            states[i]->setText(*look.label);
        ticks[i]->setChecked(look.tickable);
        ticks[i]->setEnabled(look.tickable);
    }
}

// Sends the decision, then brings the local row and the labels up to date without a new query. The
// request is built from the states before the change, since reviewRequest needs them to tell open
// sections from closed ones.
void ResumePanel::Parts::decide(Decision decision)
{
    if (!detail.isOpen() || detail.isEmpty())
        return;
    const Row row = detail.current();
    std::array<SectionChoice, kSections> sections;
    for (int i = 0; i < kSections; ++i)
        sections[i] = {row.text(kStateFields[i]), ticks[i]->isChecked()};
    const ReviewRequest request = reviewRequest(decision, row.text("xsjl_h"), sections,
                                                opinionTick->isChecked(), opinion->text(), row.text("shyj"));
    const std::optional<ValueList> reply =
        attempt("查询失败！", [&] { return svr->execServlet("xshy/shjl", request.fields); });
    if (!reply)
        return;
    // A negative code is an error, shown in words. A positive one ends here too, without a
    // message, so the local row changes only on 0.
    const int code = reply->code(0);
    if (code < 0)
        return showMessage(tools::rvToString(code));
    if (code > 0)
        return;
    // Only the sections in request.decided take the new state. After a pass they hold "10", so a
    // second click with the same ticks no longer sends them as open.
    FieldValues changes;
    for (const Section section : request.decided)
        changes.append({kStateFields[section], decidedState(decision)});
    if (opinionTick->isChecked())
        changes.append({"shyj", opinion->text()});
    detail.update(changes);
    // The row is read again after the update, so that the labels follow the new states. The loop
    // covers the undecided sections too, whose labels are worked out from their unchanged states.
    const Row decided = detail.current();
    for (int i = 0; i < kSections; ++i)
        if (const std::optional<QString> label = labelAfter(decision, decided.text(kStateFields[i])))
            states[i]->setText(*label);
    showMessage("提交成功！");
}

void ResumePanel::Parts::openFullResume()
{
    const qint64 resume = listed();
    if (resume <= 0)
        return;
    // The configured root and the path are simply joined, so the root must not end in a slash if
    // the address is to have a single one there.
    QUrl page(kJobSite.text() + kFullResumePath);
    page.setQuery(QUrlQuery{{"xsjl_hs", QString::number(resume)}});
    desktop().open(page);
}

} // namespace kovra::resumes
