#include "modules/modrefdata/staff_rules.h"

#include "framework/core/values.h"

namespace kovra::refdata {
namespace {

pub::RequestFields listOfOne(const QString& name, const QString& value)
{
    return pub::RequestFields().addItem(name, 0, value).addCount(name, 1);
}

QString reasonIn(const QString& reply)
{
    const std::optional<qint64> code = toInteger(reply);
    return code ? pub::tools::rvToString(int(*code)) : reply;
}

} // namespace

pub::RequestFields staffRequest(const Row& member)
{
    pub::RequestFields fields;
    for (const char* field : {"xm", "xl", "dw", "bm", "zw", "zc", "bgdh", "yddh", "kt", "xb"})
        fields.add(listOfOne(field, member.text(field)));
    fields.add(listOfOne("csny", member.dateTime("csny").toString(kDateFormat)));
    for (const char* field : {"bysj", "qssj"})
        fields.add(listOfOne(field, member.dateTime(field).toString(kDateTimeFormat)));
    return fields;
}

pub::RequestFields staffKey(const Row& member)
{
    return listOfOne("gzry_h", member.text("gzry_h"));
}

std::optional<QString> insertRefusal(const QString& reply)
{
    return toInteger(reply) > 0 ? std::nullopt : std::optional(reasonIn(reply));
}

std::optional<QString> updateOrDeleteRefusal(const QString& reply)
{
    return reply.contains("成功") ? std::nullopt : std::optional(reasonIn(reply));
}

} // namespace kovra::refdata
