#pragma once

#include "modules/modstudents/student_rules.h"

#include "framework/module.h"

namespace kovra::students {

/// The editor of one student's dispatch record: it checks the entry and stores it on the server.
class StudentDialog : public TbaseDialogForm
{
public:
    /// Loads the choices; a failure is shown, and the dialog opens with what did load.
    explicit StudentDialog(QWidget* owner);

    /// A new record with the usual defaults. `oldMajor` is that of the list's current row.
    void startNew(int oldMajor, int homeProvince);
    /// The record of a list row. Origin and major stay fixed unless `majorEditable`.
    void startModify(const Row& row, bool majorEditable, int homeProvince);
    /// True when the record was stored.
    bool run();

    StudentEntry entry() const;
    int studentKey() const { return state_.key; }
    qint64 originKey() const { return originKey_; }
    qint64 majorKey() const { return majorKey_; }
    QString majorName() const { return majorName_; }
    qint64 secondMajorKey() const { return secondMajorKey_; }
    QString secondMajorName() const { return secondMajorName_; }
    bool majorChanged() const { return majorChanged_; }

private:
    void loadChoices();
    void showLocks();
    void showLevels();
    void submit();
    bool stateUnchanged();
    bool isDuplicate(const QString& identity);
    bool store();
    void finish();
    QWidget* boxOf(Box box) const;

    RecordState state_;
    int homeProvince_ = 0;
    int oldMajor_ = 0;
    qint64 originKey_ = -1;
    qint64 majorKey_ = -1;
    qint64 secondMajorKey_ = -1;
    QString majorName_;
    QString secondMajorName_;
    bool majorChanged_ = false;
    RowSet governedMajors_;
    RowSet allMajors_;
    RowSet levels_;

    LineEdit* const name_ = new LineEdit("AdvEdit1");
    LineEdit* const identity_ = new LineEdit("AdvEdit4", 18);
    LookupCombo* const sex_;
    TKvAdvTreeCombo* const origin_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LookupCombo* const trainingMode_ = new LookupCombo("TeDBLookupComboBox1");
    LookupCombo* const normalSchool_;
    TKvAdvTreeCombo* const major_ = new TKvAdvTreeCombo("KvAdvTreeCombo2");
    LookupCombo* const graduation_ = new LookupCombo("TeDBLookupComboBox3");
    LookupCombo* const nation_ = new LookupCombo("TeDBLookupComboBox4");
    LookupCombo* const outstanding_;
    LookupCombo* const political_ = new LookupCombo("TeDBLookupComboBox2");
    LineEdit* const year_ = new LineEdit("AdvEdit5", 4);
    LineEdit* const number_ = new LineEdit("AdvEdit2", 30);
    LineEdit* const address_ = new LineEdit("AdvEdit3", 150);
    LineEdit* const phone_ = new LineEdit("AdvEdit6", 100);
    LineEdit* const postcode_ = new LineEdit("AdvEdit7", 30);
    LineEdit* const mobile_ = new LineEdit("AdvEdit15", 30);
    LineEdit* const email_ = new LineEdit("AdvEdit16", 60);
    LineEdit* const ticket_ = new LineEdit("AdvEdit8", 30);
    LookupCombo* const hardship_ = new LookupCombo("TeDBLookupComboBox5");
    LookupCombo* const language_ = new LookupCombo("TeDBLookupComboBox6");
    LookupCombo* const level_ = new LookupCombo("TeDBLookupComboBox9");
    TKvAdvTreeCombo* const secondMajor_ = new TKvAdvTreeCombo("KvAdvTreeCombo3");
    LookupCombo* const computer_ = new LookupCombo("TeDBLookupComboBox10");
    LookupCombo* const klass_ = new LookupCombo("TeDBLookupComboBox8");
    LineEdit* const qq_ = new LineEdit("AdvEdit17", 40);
    MemoEdit* const comment_ = new MemoEdit("Memo1", 200);
    MemoEdit* const posts_ = new MemoEdit("Memo2", 1000);
    MemoEdit* const rewards_ = new MemoEdit("Memo3", 1000);
    MemoEdit* const remarks_ = new MemoEdit("Memo4", 200);
    QList<LineEdit*> lineExtensions_;
    QList<MemoEdit*> memoExtensions_;
};

} // namespace kovra::students
