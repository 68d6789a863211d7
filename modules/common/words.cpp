#include "modules/common/words.h"

#include "framework/core/tools.h"

namespace kovra {

QString sexName(const QString& xb)
{
    return xb == "1" ? "男" : xb == "2" ? "女" : xb;
}

QString yesNoName(const QString& flag)
{
    return flag == "1" ? "是" : flag == "0" ? "否" : flag;
}

QString archiveStateName(const QString& dazt_h)
{
    return dazt_h.isEmpty() ? dazt_h : pub::tools::constStr(pub::tools::kArchiveStateNames, dazt_h.toInt());
}

} // namespace kovra
