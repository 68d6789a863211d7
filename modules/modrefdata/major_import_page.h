#pragma once

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modrefdata/major_import_rules.h"

#include <QProgressBar>

namespace kovra::refdata {

/// Loads majors from a file and sends them one by one. What is not stored stays in the list, with the reason.
class MajorImportPage : public QWidget
{
public:
    MajorImportPage(QWidget* form, const Scope& scope);

    /// Fetches the code tables, without which nothing can be loaded. Throws an Error.
    void loadCodes();

private:
    struct Run;
    enum class Verdict { Upload, Keep, Drop };

    void load();
    void upload();
    // Both work on the current row.
    Verdict CheckImportedMajor(Run& run);
    bool UploadImportedMajor(Run& run);
    void setRunning(bool running);
    void showCount();

    QWidget* const form_;
    const Scope& scope_;
    CodeTables codes_;
    MemTable rows_{"kbmMemTable4"};
    Grid* const grid_;
    QPushButton* const load_;
    QPushButton* const upload_;
    QPushButton* const exportRest_;
    QLabel* const count_ = label({}, "TeLabel5");
    QProgressBar* const progress_ = named<QProgressBar>("TeProgressBar1");
};

} // namespace kovra::refdata
