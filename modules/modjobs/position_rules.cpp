/*
 * Turns the editor's plain values into a fault message, a snapshot or the fields of a request,
 * without touching a form or the server. snapshotOf records the values that editing starts from,
 * and modifyRequest compares later values with that record, so both must write a value in the same
 * form under the same name. A language and its level travel as one packed key until languagePair
 * splits them for a request. rowUpdateOf reads a finished request back to find what the row on
 * show takes over.
 */
#include "modules/modjobs/position_rules.h"

namespace kovra::jobs {
namespace {

QString flag(bool ticked)
{
    return ticked ? "1" : "0";
}

// A ticked negotiable box wins over any salary still typed in the field; an empty salary also
// counts as negotiable.
QString salaryOf(const PositionEntries& entries)
{
    return entries.negotiable || entries.salary.isEmpty() ? kNoLimit : entries.salary;
}

QString expiryOf(const PositionEntries& entries)
{
    return entries.expiry.toString("yyyy-MM-dd") + " 00:00:00";
}

} // namespace

// Several checks can fail at once, but only the first message is returned, so the order of the
// table decides what the user sees.
std::optional<QString> positionFault(const PositionEntries& e, const QDateTime& limit)
{
    // A criterion missing from the map counts as "-1" and so as unchosen. The major, the home
    // region and the computer level are not tested below, so they may stay at "-1".
    const auto unchosen = [&](const QString& criterion) {
        return e.criteria.value(criterion, kNoLimit).toLongLong() < 0;
    };
    // Text that is not a number converts to 0, so it fails the head count too. The expiry is taken
    // at midnight, so a position may end on the day of the limit itself. Empty ages are caught
    // before the comparison, which also refuses equal ages: 18 and 18 fails, 18 and 19 passes.
    const std::pair<bool, const char*> checks[]{
        {e.name.isEmpty(), "职位名称为空！"},
        {e.number.toLongLong() == 0, "招聘人数为0！"},
        {QDateTime(e.expiry, {}) > limit, "有效期大于该企业会员期！"},
        {e.minimumAge.isEmpty(), "最小年龄为空！"},
        {e.maximumAge.isEmpty(), "最大年龄为空！"},
        {e.minimumAge.toInt() >= e.maximumAge.toInt(), "最小年龄大于(等于)最大年龄！"},
        {unchosen("zwlb_h"), "未选择职位类别！"},
        {unchosen("dq_gzdd"), "未选择工作地点！"},
        {unchosen("zwxz_h"), "未选择职位性质！"},
        {unchosen("zylb_h"), "未选择专业类别！"},
        {unchosen("bxcc_h"), "未选择学历要求！"},
    };
    for (const auto& [fails, message] : checks)
        if (fails)
            return message;
    return std::nullopt;
}

// Reads the key by digit position: "1020003" gives "2" from its second and third digits and "3"
// from the last four, while "1020000" gives "2" and "-1". Going through a number strips the
// leading zeros. A key that is not positive or not seven characters long gives "-1" twice.
std::pair<QString, QString> languagePair(const QString& key)
{
    if (key.toLongLong() <= 0 || key.size() != 7)
        return {kNoLimit, kNoLimit};
    const int level = key.mid(3, 4).toInt();
    return {QString::number(key.mid(1, 2).toInt()), level == 0 ? QString(kNoLimit) : QString::number(level)};
}

// Language 2 with level 3 gives 1020003, and with level -1 gives 1020000. languagePair can read
// the key back only while the language is from 0 to 99 and the level at most 9999.
qint64 languageKey(qint64 language, qint64 level)
{
    return 1000000 + language * 10000 + (level > 0 ? level : 0);
}

// The salary is kept as typed, even when empty, because modifyRequest compares it with the raw
// entry; "-1" is recorded only for a negotiable one. The language is kept as its whole key under
// "wysp", not as the two request fields.
Snapshot snapshotOf(const PositionEntries& e)
{
    Snapshot snapshot{{"zwmc", e.name},
                      {"qyzwbm", e.code},
                      {"zprs", e.number},
                      {"zxnl", e.minimumAge},
                      {"zdnl", e.maximumAge},
                      {"yxyq", e.negotiable ? kNoLimit : e.salary},
                      {"xb", e.sex},
                      {"active", flag(e.published)},
                      {"sfjp", flag(e.urgent)},
                      {"sfsx", flag(e.internship)},
                      {"wysp", e.language},
                      {"dqsj", e.expiry.toString("yyyy-MM-dd")}};
    const std::pair<const char*, QString> memos[]{
        {"fl", e.benefits}, {"zwms", e.description}, {"zwyq", e.requirements}, {"ypyq", e.application}};
    // An empty memo needs no entry: looking up a missing name gives a null string, which equals an
    // empty one in the later comparison.
    for (const auto& [name, text] : memos)
        if (!text.isEmpty())
            snapshot.insert(name, text);
    for (const QString& criterion : kTreeCriteria)
        snapshot.insert(criterion, e.criteria.value(criterion, kNoLimit));
    return snapshot;
}

// Criteria without a choice are sent as "-1", whereas empty memos and an empty company code are
// left out of the request altogether.
pub::RequestFields addRequest(const PositionEntries& e, int workingYear, const QString& company)
{
    const auto criterion = [&](const char* name) { return e.criteria.value(name, kNoLimit); };
    const auto [language, level] = languagePair(e.language);
    pub::RequestFields fields;
    fields.add("zylb_h", criterion("zylb_h"))
        .add("dq_syd", criterion("dq_syd"))
        .add("dq_gzdd", criterion("dq_gzdd"))
        .add("yxzy_h", criterion("yxzy_h"))
        .add("yxzy_nf", workingYear)
        .add("bxcc_h", criterion("bxcc_h"))
        .add("qyhy_h", company)
        .add("wyyz_h", language)
        .add("wysp_h", level)
        .add("jsjsp_h", criterion("jsjsp_h"))
        .add("zwlb_h", criterion("zwlb_h"))
        .add("zwxz_h", criterion("zwxz_h"))
        .add("zwmc", e.name)
        .add("zprs", e.number)
        .add("xb", e.sex)
        .add("yxyq", salaryOf(e))
        .add("dqsj", expiryOf(e))
        .add("sfjp", flag(e.urgent));
    const std::pair<const char*, QString> texts[]{
        {"zwyq", e.requirements}, {"zwms", e.description}, {"ypyq", e.application}, {"fl", e.benefits}};
    for (const auto& [name, text] : texts)
        if (!text.isEmpty())
            fields.add(name, text);
    fields.add("zxnl", e.minimumAge).add("zdnl", e.maximumAge);
    if (!e.code.isEmpty())
        fields.add("qyzwbm", e.code);
    return fields.add("active", flag(e.published)).add("sfsx", flag(e.internship));
}

// Unchanged values take two forms here: most fields are sent as "-100", but the name, the memos
// and the code are left out. The position, the working year and the expiry are sent whether or not
// they changed.
pub::RequestFields modifyRequest(const PositionEntries& e, const Snapshot& snapshot, const QString& position,
                                 int workingYear)
{
    const auto changed = [&](const char* name, const QString& now) {
        return now != snapshot.value(name) ? now : QString(kUnchanged);
    };
    const auto criterion = [&](const char* name) { return changed(name, e.criteria.value(name, kNoLimit)); };
    // With 3000 in the snapshot, an untouched salary stays "-100", a cleared one becomes "-1" and
    // 3500 is sent as typed. Ticking negotiable sends "-1" unless the snapshot already held it.
    QString salary = kUnchanged;
    if (e.negotiable)
        salary = changed("yxyq", kNoLimit);
    else if (e.salary != snapshot.value("yxyq"))
        salary = e.salary.isEmpty() ? QString(kNoLimit) : e.salary;
    // Both halves go together: moving from "1020003" to "1020004" sends language "2" again along
    // with level "4".
    std::pair<QString, QString> language{kUnchanged, kUnchanged};
    if (e.language != snapshot.value("wysp"))
        language = languagePair(e.language);

    pub::RequestFields fields;
    fields.add("zpzw_h", position)
        .add("zylb_h", criterion("zylb_h"))
        .add("dq_syd", criterion("dq_syd"))
        .add("dq_gzdd", criterion("dq_gzdd"))
        .add("yxzy_h", criterion("yxzy_h"))
        .add("yxzy_nf", workingYear)
        .add("bxcc_h", criterion("bxcc_h"))
        .add("wyyz_h", language.first)
        .add("wysp_h", language.second)
        .add("jsjsp_h", criterion("jsjsp_h"))
        .add("zwlb_h", criterion("zwlb_h"))
        .add("zwxz_h", criterion("zwxz_h"));
    const QString name = e.name.trimmed();
    if (name != snapshot.value("zwmc"))
        fields.add("zwmc", name);
    fields.add("zprs", changed("zprs", e.number))
        .add("xb", changed("xb", e.sex))
        .add("yxyq", salary)
        .add("dqsj", expiryOf(e))
        .add("sfjp", changed("sfjp", flag(e.urgent)));
    const std::pair<const char*, QString> texts[]{
        {"zwyq", e.requirements}, {"zwms", e.description}, {"ypyq", e.application}, {"fl", e.benefits}};
    // A memo emptied since the snapshot differs from it and is sent as empty text, unlike in
    // addRequest.
    for (const auto& [name, text] : texts)
        if (text != snapshot.value(name))
            fields.add(name, text);
    fields.add("zxnl", changed("zxnl", e.minimumAge)).add("zdnl", changed("zdnl", e.maximumAge));
    if (e.code != snapshot.value("qyzwbm"))
        fields.add("qyzwbm", e.code);
    return fields.add("active", changed("active", flag(e.published)))
        .add("sfsx", changed("sfsx", flag(e.internship)));
}

// Works for both kinds of request. Dropping "-100" matters, since it would otherwise overwrite the
// row's real value with the marker.
QMap<QString, QString> rowUpdateOf(const pub::RequestFields& request)
{
    static const QStringList kept{"zylb_h", "dq_syd", "dq_gzdd", "yxzy_h", "yxzy_nf", "bxcc_h",
                                  "wyyz_h", "wysp_h", "jsjsp_h", "zwlb_h", "zwxz_h",  "yxyq"};
    QMap<QString, QString> update;
    for (const auto& [name, value] : request)
        if (kept.contains(name) && value.toString() != kUnchanged)
            update.insert(name, value.toString());
    return update;
}

QString flagText(const QString& value)
{
    // A value that is neither "1" nor "0" is shown as it came.
    return value == "1" ? "是" : value == "0" ? "否" : value;
}

QString salaryText(const QString& value)
{
    return value == "-1" ? "面议" : value;
}

} // namespace kovra::jobs
