#pragma once

#include "platform/report/template.h"

namespace kovra::report {

/// The bars that stand for `data`, filling `room` but for a quiet zone at each end. Empty data has none.
/// Data that the symbology cannot hold is an Error that names it.
QList<QRectF> barsOf(Symbology symbology, const QString& data, const QRectF& room);

} // namespace kovra::report
