#pragma once

#include "framework/connection/request.h"

namespace kovra::unemployed {

/// "可上报", "已上报", "已结束", or the value as stored.
QString followUpState(const QString& gzzt);
/// "是", "否", or the value as stored.
QString normalSchoolWords(const QString& sfs);

/// The report of one student, as lists of one element.
pub::RequestFields followUpRequest(const QString& student, const QString& text, qint64 reason);

} // namespace kovra::unemployed
