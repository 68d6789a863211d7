#pragma once

#include "platform/report/template.h"

namespace kovra::report {

inline constexpr char kTemplateFilter[] = "报表设计文件(*.fr3)|*.fr3";
inline constexpr char kTemplateExtension[] = ".fr3";

/// Anything but a sound template is an Error that names the line.
Template parseTemplate(const QByteArray& bytes);
QByteArray toBytes(const Template& design);

// These throw an Error that names the file. Writing is atomic.

/// `path` may name a resource.
Template readTemplate(const QString& path);
void writeTemplate(const QString& path, const Template& design);

/// Finished sheets are kept as a template that names no data, a page for each.
void writeSheets(const QString& path, const Sheets& sheets);

} // namespace kovra::report
