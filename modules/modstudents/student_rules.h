#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

/// The student dispatch record as the editor holds, checks and sends it.
namespace kovra::students {

using pub::RequestFields;

inline const QString kAddStudent = "xszl/addpqxs";
inline const QString kModifyStudent = "xszl/modifypqxs";
/// A modify succeeded with this or more; below it, the reply is the state that refused it.
inline constexpr int kModified = 10000;
/// The archive state of a record that has passed the qualification review. From it on the name, graduation,
/// training mode and normal-school flag are fixed and the record cannot be deleted; above it, also the
/// identity card and the sex.
inline constexpr int kReviewPassed = 10;

/// A look-up list's key and the text it shows; both empty when it shows none.
struct Pick
{
    QString key;
    QString text;

    bool isShown() const { return !text.isEmpty(); }
};

/// A drop-down tree: what it shows, and the key of its selected node.
struct TreePick
{
    QString text;
    qint64 key = -1;
    QString nodeText; ///< The selected node's own text.
};

struct StudentEntry
{
    QString name;
    QString identity;
    int sex = -1; ///< The list position: 0 男, 1 女; -1 none.
    TreePick origin;
    Pick trainingMode;
    int normalSchool = -1; ///< 0 否, 1 是; -1 none.
    TreePick major;
    Pick graduation;
    Pick nation;
    int outstanding = -1;
    Pick political;
    QString year;
    QString number;
    QString address;
    QString phone;
    QString postcode;
    QString mobile;
    QString email;
    QString ticket;
    Pick hardship;
    Pick language;
    Pick level;
    TreePick secondMajor;
    Pick computer;
    Pick klass;
    QString qq;
    QString comment;                          ///< yxpy
    QString posts;                            ///< zxcdrzw
    QString rewards;                          ///< jcqk
    QString remarks;                          ///< comm
    QStringList extensions = QStringList(10); ///< kzfield1 to kzfield10.
};

/// The name as it is tested, sent and listed: without any blank or line break.
QString cleanName(const QString& name);

/// The boxes that a check can send the user back to.
enum class Box {
    Name,
    Identity,
    TrainingMode,
    Graduation,
    Sex,
    Nation,
    Origin,
    Major,
    NormalSchool,
    Outstanding,
    Political,
    Year,
    Number,
    Address,
    Phone,
    Postcode,
    Ticket,
    Level,
    Mobile,
    Email,
    Qq,
};

struct Fault
{
    QString message;
    Box box;
};

/// The first check that the entry fails, in the editor's order. `homeProvince` is the first two digits
/// of the home province's region code, whose origins must name a city.
std::optional<Fault> firstFault(const StudentEntry& entry, int homeProvince);

/// How far a record has gone: what may still change, and what is sent.
struct RecordState
{
    bool isNew = true;
    int archiveState = 0;
    bool majorEditable = true; ///< False once the registration certificate is printed.
    int year = 0;              ///< The working year.
    int key = 0;               ///< xsda_h of a record that exists.
};

/// The fields that the state leaves open in the editor.
struct Locks
{
    bool identity = false; ///< Name, identity card, ticket, training mode, graduation and normal school.
    bool sex = false;
    bool originAndMajor = false;
    Box focus = Box::Name;
};
Locks locksOf(const RecordState& state);

/// The request of an add or a modify, in the order that the server reads.
RequestFields studentRequest(const StudentEntry& entry, const RecordState& state);

} // namespace kovra::students
