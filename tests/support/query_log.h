#pragma once

#include <QString>

namespace kovra::test {

// Every query that a test's stand-in is sent goes into a log of that test, which the judge of the
// suite's SQL reads after the run (tests/sql). The logs of one program are in a folder of its own, which
// is there once any of its tests has run, so that the judge knows which programs ran.

/// "modstudents.StudentList.Something", as CTest names the test that runs.
QString runningTestName();
/// The folder of this program's logs, ending with "/"; empty where the suite keeps none (Windows, whose
/// tests do not judge the SQL).
QString queryLogFolder();
/// The log of the test that runs; empty where the suite keeps none.
QString queryLogOfRunningTest();

/// Makes the program's folder when its first test starts.
void keepQueryLogs();

} // namespace kovra::test
