#include "modules/modassess/assess_rules.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"

namespace kovra::assess {

pub::ValueList textsOrCode(pub::ValueList reply)
{
    if (const QString unread = reply.fault(0); !unread.isEmpty())
        throw Error(unread);
    const int type = reply.value(0).typeId();
    if (type != QMetaType::QString && type != QMetaType::Int)
        throw Error("返回结果分析失败！");
    return reply;
}

std::optional<QString> projectFault(const QString& name, const QString& description)
{
    if (name.trimmed().isEmpty())
        return "项目名称不能为空！";
    if (gbk::length(description) > 400)
        return "说明内容不能超过200字！";
    return std::nullopt;
}

RequestFields newProjectFields(const QString& name, const QString& description)
{
    RequestFields fields{{"item_mc", name}};
    if (!description.trimmed().isEmpty())
        fields.add("comm", description);
    return fields;
}

std::optional<RequestFields> changedProjectFields(const QString& name, const QString& description,
                                                  const QString& oldName, const QString& oldDescription,
                                                  const QString& project)
{
    if (name == oldName && description == oldDescription)
        return std::nullopt;
    RequestFields fields;
    if (name != oldName)
        fields.add("item_mc", name);
    if (description != oldDescription)
        fields.add("comm", description);
    return fields.add("item_h", project);
}

namespace {

RequestFields listFields(const QString& project, const QString& list, const QStringList& keys)
{
    RequestFields fields{{"item_h", project}};
    fields.addCount(list, keys.size());
    for (int i = 0; i < keys.size(); ++i)
        fields.addItem(list, i, keys[i]);
    return fields;
}

} // namespace

RequestFields batchFields(const QString& project, const QStringList& batches)
{
    return listFields(project, "p_h", batches);
}

RequestFields addedMemberFields(const QString& project, const QStringList& members)
{
    return listFields(project, "xshy_h", members);
}

RequestFields removedMemberFields(const QString& project, const QStringList& members)
{
    return {{"item_h", project}, {"xshy_hlist", members.join(',')}};
}

MemberConditions memberConditions(const MemberFilter& filter)
{
    Sql sql;
    if (!filter.name.trimmed().isEmpty())
        sql += Sql(" and x.xm=?", {filter.name});
    if (!filter.idCard.trimmed().isEmpty())
        sql += Sql(" and x.sfz_h=?", {filter.idCard});
    if (filter.sex == 1 || filter.sex == 2)
        sql += Sql(" and x.xb=?", {filter.sex});
    if (!filter.categoryText.trimmed().isEmpty() && filter.category > 0)
        sql += Sql(" and x.zylb_h=?", {filter.category});
    if (filter.level > 0)
        sql += Sql(" and x.bxcc_h=?", {filter.level});
    if (!filter.year.trimmed().isEmpty()) {
        bool isNumber = false;
        const int year = filter.year.trimmed().toInt(&isNumber);
        if (!isNumber)
            return {{}, "入学年份必须为数字！"};
        sql += Sql(" and x.rxnf=?", {year});
    }
    return {sql, std::nullopt};
}

QString storedFooter(const QString& shown)
{
    QString stored;
    for (const QString& line : shown.split('\n'))
        stored += line + "<br>\n";
    return stored;
}

QString shownFooter(const QString& stored)
{
    QStringList lines = stored.split('\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.endsWith("<br>"))
            line.chop(4);
    }
    return lines.join('\n');
}

std::optional<QString> columnFault(const QString& title, const QString& content)
{
    if (title.trimmed().isEmpty())
        return "标题不能为空！";
    if (gbk::length(title) > 12)
        return "标题不能超过6字！";
    if (gbk::length(content) > 4000)
        return "内容不能超过2000字！";
    return std::nullopt;
}

std::optional<QString> footerFault(const QString& footer)
{
    if (gbk::length(footer) > 400)
        return "版权信息不能超过200字！";
    return std::nullopt;
}

QString withLink(const QString& content, const QString& address, const QString& text)
{
    return concat(content, "<a href='", address, "' target='_blank'>", text, "</a>");
}

RequestFields siteFields(const SiteValues& shown, const SiteValues& loaded)
{
    RequestFields fields;
    if (shown.footer != loaded.footer)
        fields.add("copyright", shown.footer);
    for (int i = 0; i < 3; ++i) {
        const QString column = concat("lm", i + 1);
        if (shown.titles[i] != loaded.titles[i])
            fields.add(column + "title", shown.titles[i]);
        if (shown.contents[i] != loaded.contents[i])
            fields.add(column, shown.contents[i]);
    }
    if (shown.style != loaded.style)
        fields.add("style_h", shown.style);
    return fields.add("a", "1");
}

std::optional<std::pair<QString, QString>> pictureFault(qsizetype logoBytes, qsizetype pictureBytes)
{
    if (logoBytes > 102400)
        return std::pair<QString, QString>{"图片太大", "logo图片不能超过100k!"};
    if (pictureBytes > 102400)
        return std::pair<QString, QString>{"图片太大", "学校形象图片不能超过100k!"};
    if (logoBytes + pictureBytes > 184320)
        return std::pair<QString, QString>{"图片太大", "两个图片一起不能超过180k!"};
    return std::nullopt;
}

} // namespace kovra::assess
