#pragma once

#include "framework/forms/searcher.h"
#include "modules/common/majors.h"
#include "modules/modstudents/governed_majors.h"

namespace kovra::students {

inline const QString kDeleteStudent = "xszl/deletepqxs";

/// The institution's register of graduating students: the governed majors with their figures, and the
/// students of one major or of a search, with the commands on them in the grid's menu.
class StudentListForm : public TbaseModuleForm
{
public:
    StudentListForm();
    void FormCreate() override;
    void FormPaint() override;

    // For the commands that work on the list from their own dialogs.
    const Scope& scope() const { return scope_; }
    int roleMode() const { return roleMode_; }
    MemTable& students() { return students_; }
    Grid& grid() const { return *grid_; }
    /// The records whose tick is set, in list order.
    RowSet tickedStudents() const { return grid_->tickedRows(); }
    /// The record the commands of the menu mean.
    Row currentStudent() const { return students_.current(); }
    /// Loads the list by `query` and shows it afresh; "查询失败！" on a failure. True when it loaded.
    bool loadList(const Sql& query);
    /// What follows every load of the list: no filter, fitted columns, the count, the focus.
    void refreshAfterLoad();
    /// "当前学生记录：n条".
    void showCount();
    /// Reloads the tree of governed majors.
    void refreshTree();

private:
    void buildMenu();
    void listMajor();
    void offerMenu();

    void add();
    void modify();
    void remove();
    void modifyTicked();
    void removeTicked();

    /// What the list shows of a major: its level, length, campus and department.
    FieldValues majorDetails(qint64 major) const;

    void exportList();
    void exportFetched(const Sql& query);
    void exportGoverned();
    void exportDeferred();

    TSearcher& searcher();
    void search();
    void filter();
    void searchByName();

    // The commands on member accounts, duplicates and earlier years, each in a file of its own.
    void bindArchive();
    void cancelBinding();
    void cancelBindings();
    void showMemberLogins();
    void searchDuplicates();
    void transferEarlierGraduates();

    Scope scope_;
    bool scopeKnown_ = false;
    int roleMode_ = 0;
    int workStage_ = 0;
    bool canAddStudents_ = false;
    int regionPrefix_ = 0;
    bool filterOffered_ = false;
    std::optional<GovernedMajors> majors_;

    MemTable students_{"kbmMemTable1"};
    MemTable exported_{"kbmMemTable4"};
    MemTable states_{"kbmMemTable7"};
    TreeView* const tree_;
    Grid* const grid_;
    LineEdit* const nameBox_ = new LineEdit("AdvEdit1");
    QLabel* const count_ = label({}, "TeLabel1");
    QMenu* menu_ = nullptr;
    TSearcher* searcher_ = nullptr;
};

} // namespace kovra::students
