#include "modules/modunemployed/follow_up_rules.h"

namespace kovra::unemployed {

QString followUpState(const QString& gzzt)
{
    return gzzt == "10" ? "可上报" : gzzt == "20" ? "已上报" : gzzt == "30" ? "已结束" : gzzt;
}

QString normalSchoolWords(const QString& sfs)
{
    return sfs == "0" ? "否" : sfs == "1" ? "是" : sfs;
}

pub::RequestFields followUpRequest(const QString& student, const QString& text, qint64 reason)
{
    pub::RequestFields fields;
    return fields.addCount("xsda_h", 1)
        .addItem("xsda_h", 0, student)
        .addCount("gzxx", 1)
        .addItem("gzxx", 0, trim(text))
        .addCount("wjyyylx_h", 1)
        .addItem("wjyyylx_h", 0, reason);
}

} // namespace kovra::unemployed
