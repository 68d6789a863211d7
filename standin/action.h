#pragma once

#include "platform/data/text.h"
#include "standin/sql/database.h"

namespace kovra::standin {

/// The return codes that all actions share.
enum SharedCode {
    SessionLost = -10,
    NoPermission = -15,
    InvalidParameters = -20,
    DatabaseFailure = -30,
    Duplicate = -40,
    ChangedMeanwhile = -50
};

/// Thrown by an action: its work is undone, and the code is the reply.
struct Refusal
{
    int code = 0;
    QString reason; ///< For an action that answers with a text in place of a code.
};

/// Refuses the request with `refusal` unless `condition` holds.
inline void require(bool condition, int refusal = InvalidParameters)
{
    if (!condition)
        throw Refusal{refusal};
}

/// For an action that answers with a text: refuses the request with `reason` unless `condition` holds.
inline void require(bool condition, const QString& reason)
{
    if (!condition)
        throw Refusal{.reason = reason};
}

/// One part of a multipart form; a file when it has a file name.
struct FormPart
{
    QByteArray name;
    QByteArray fileName;
    QByteArray content;
};

/// The fields of a posted form, and the files of a multipart one.
class Request
{
public:
    explicit Request(const QByteArray& form);
    explicit Request(const QList<FormPart>& parts);

    bool has(const QString& name) const { return fields_.contains(name); }
    QByteArray bytes(const QString& name) const { return fields_.value(name); }
    /// Empty when absent.
    QString text(const QString& name) const;
    /// Refuses the request when it is absent or no integer.
    int integer(const QString& name) const;
    /// The key of a record, which the server holds in up to 64 bits; refused like integer().
    qint64 key(const QString& name) const;

    // Lists: "xsda_hCnt", and "xsda_h0" onwards. An element may be absent.
    int count(const QString& list) const { return integer(list + "Cnt"); }
    QString text(const QString& list, int index) const { return text(concat(list, index)); }
    int integer(const QString& list, int index) const { return integer(concat(list, index)); }

    /// The contents of the files under `name`, in the order in which they came.
    QList<QByteArray> files(const QString& name) const { return files_.value(name); }

private:
    QHash<QString, QByteArray> fields_;
    QHash<QString, QList<QByteArray>> files_;
};

struct Reply
{
    /// A value list of ints and texts.
    static Reply values(const QVariantList& values);
    static Reply code(int code) { return values({code}); }
    /// Compressed when it is large.
    static Reply table(const RowSet& rows);

    QByteArray body;
};

enum class UserClass { Institution, Centre, ExamSite };

/// Who is logged in.
struct User
{
    UserClass userClass = UserClass::Institution;
    int key = 0;         ///< yx_uid, zxgly_h or bmdyh_h.
    int authority = 0;   ///< gxjg_h.
    int institution = 0; ///< yx_h; 0 at the centre.
    bool isTopUser = false;
};

/// What an action works with. It runs in a transaction, for a live session only.
struct Call
{
    Database& db;
    const Request& request;
    const User& user;
    /// Where the client reached the server: "http://127.0.0.1:7001".
    QString root;

    int workingYear() const;
};

/// Actions by their paths below the class's base address.
using Actions = QHash<QString, std::function<Reply(const Call&)>>;

} // namespace kovra::standin
