/*
 * Checks the institution's record before it is sent and turns it into the fields of the request.
 * The table of contacts drives both the length checks and the request, and the form takes its
 * captions and editors from it too.
 */
#include "modules/modrefdata/institution_rules.h"

#include "platform/data/gbk.h"

namespace kovra::refdata {

const QList<Contact> kContacts{
    {"bdlxr", "DBMemo1", "学生档案绑定联系人（500字以内）", "学生档案绑定联系人不能超过500个字！"},
    {"sqxglxr", "DBMemo2", "学生档案申请修改联系人（500字以内）", "学生档案申请修改联系人不能超过500个字！"},
    {"xssqpqlxr", "DBMemo3", "学生申请派遣联系人（500字以内）", "学生申请派遣联系人不能超过500个字！"},
    {"xssqzhlxr", "DBMemo4", "学生申请暂缓就业联系人（500字以内）",
     "学生申请暂缓就业联系人不能超过500个字！"},
};

// Reports the first fault only, in the order of the tests.
QString institutionFault(const Row& record)
{
    if (isBlank(record.text("yx_mc")))
        return "院校名称不能为空！";
    if (isBlank(record.text("yxgbm")))
        return "院校国家代码不能为空！";
    if (isBlank(record.text("dq_mc")))
        return "所在地不能为空！";
    // The limit is in GBK bytes, where a Chinese character takes two: 1000 of them give 2000 and
    // pass, one more letter gives 2001 and fails.
    if (gbk::length(record.text("xxgk")) > kDescriptionBytes)
        return "院校概况不能超过1000个字！";
    for (const Contact& contact : kContacts) {
        if (gbk::length(trim(record.text(contact.field))) > kContactBytes)
            return contact.tooLong;
    }
    return {};
}

pub::RequestFields institutionRequest(const Row& record, const QString& time)
{
    pub::RequestFields fields;
    for (const char* field : {"dq_h", "yx_mc", "lxdz", "lxr", "lxdh", "http", "email"})
        fields.add(field, trim(record.text(field)));
    fields.add("xxgk", record.text("xxgk"));
    for (const char* field : {"yxgbm", "yzbm"})
        fields.add(field, trim(record.text(field)));
    for (const Contact& contact : kContacts)
        fields.add(contact.field, record.text(contact.field));
    // The time comes from the caller, not from the record, which still holds the previous one.
    return fields.add("fax", trim(record.text("fax"))).add("lastmodify", time);
}

} // namespace kovra::refdata
