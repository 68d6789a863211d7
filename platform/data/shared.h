#pragma once

#include <QtGlobal>

/// Marks the classes of a shared library that declare signals. On Windows a function that another library
/// uses unmarked is reached through a stub of that library's own, and the stub's address is not the signal's:
/// Qt, which finds a signal by its address, would connect nothing.
#ifdef platform_data_EXPORTS
#define KOVRA_DATA Q_DECL_EXPORT
#else
#define KOVRA_DATA Q_DECL_IMPORT
#endif

#ifdef platform_widgets_EXPORTS
#define KOVRA_WIDGETS Q_DECL_EXPORT
#else
#define KOVRA_WIDGETS Q_DECL_IMPORT
#endif

#ifdef platform_report_EXPORTS
#define KOVRA_REPORT Q_DECL_EXPORT
#else
#define KOVRA_REPORT Q_DECL_IMPORT
#endif

#ifdef Vantix_EXPORTS
#define KOVRA_CONTROLS Q_DECL_EXPORT
#else
#define KOVRA_CONTROLS Q_DECL_IMPORT
#endif
