#include "modules/modcertificates/certificate_rules.h"

#include "framework/core/values.h"

namespace kovra::certificates {

Fields studentFields(bool withPlace)
{
    using enum FieldType;
    QList<Field> fields{{"xsda_h", LargeInt},  {"zgdw_mc", String, 100}, {"jtdwmc", String, 200},
                        {"yxzy_nf1", Integer}, {"yx_mc", String, 100},   {"xm", String, 20},
                        {"xb", String, 4},     {"yxzy_mc", String, 100}, {"bxcc_mc", String, 50},
                        {"xz", Integer},       {"dq_mc", String, 100},   {"bdz_h", String, 50},
                        {"comm", String, 255}};
    if (withPlace)
        fields += QList<Field>{{"xq_x", String, 100}, {"x", String, 100}, {"yxbj_mc", String, 50}};
    fields += QList<Field>{{"xh", String, 20}, {"dwxz_mc", String, 200}};
    return Fields(fields);
}

ScanOutcome outcomeOf(const QVariant& reply, const QHash<int, QString>& refusals)
{
    if (reply.typeId() == QMetaType::QString)
        return {.appends = true, .name = reply.toString()};
    const int code = reply.toInt();
    if (code < 0)
        return {.refusal = pub::tools::rvToString(code)};
    if (const auto found = refusals.constFind(code); found != refusals.cend())
        return {.refusal = *found};
    return {.appends = true};
}

QString holderWords(const QString& holder)
{
    const QHash<QString, QString> words{
        {"0", "未确认"}, {"10", "确认收到"}, {"20", "发放学生"}, {"30", "回收"}};
    return words.value(holder, holder);
}

} // namespace kovra::certificates
