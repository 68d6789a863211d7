/*
 * Answers the requests that tie agreement barcodes to students and that record who holds a
 * student's certificate. bind() and rebind() share bindBarcode(), which stores the current barcode
 * and adds a row to a log of bindings; they differ in the checks before it. The three certificate
 * moves are one function, made by certificateMove() from a list of refusing holders and a new
 * holder. Students are looked up within the caller's institution.
 */
#include "standin/areas/agreements/agreements.h"

namespace kovra::standin {
namespace {

constexpr int kBarcodeUsed = 10;
constexpr int kStudentHasOne = 20;
// Shares its number with kBarcodeUsed: a code has meaning only together with the action that
// answered it.
constexpr int kNoStudent = 10;

bool ownStudent(const Call& call, const QString& student)
{
    return call.db.value("select 1 from p_pq where xsda_h=? and yx_h1=?", {student, call.user.institution})
        .isValid();
}

void bindBarcode(const Call& call, const QString& student, const QString& barcode, const QVariant& reason)
{
    call.db.update("p_pq", {{"jyxys_tm", barcode}}, "xsda_h=?", {student});
    call.db.insert("p_jyxys_gj", {{"xsda_h", student},
                                  {"jyxys_tm", barcode},
                                  {"fssj", call.db.now().toString(u"yyyy-MM-dd HH:mm:ss")},
                                  {"cbyy", reason}});
}

Reply bind(const Call& call)
{
    const QString barcode = call.request.text("jyxys_tm");
    const QString student = call.request.text("xsda_h");
    if (barcode.isEmpty() || !ownStudent(call, student))
        return Reply::code(InvalidParameters);
    if (call.db.value("select 1 from p_pq where jyxys_tm=?", {barcode}).isValid())
        return Reply::code(kBarcodeUsed);
    if (!call.db.value("select jyxys_tm from p_pq where xsda_h=?", {student}).toString().isEmpty())
        return Reply::code(kStudentHasOne);
    bindBarcode(call, student, barcode, {});
    return Reply::code(0);
}

Reply rebind(const Call& call)
{
    const QString student = call.request.text("xsda_h");
    if (!ownStudent(call, student))
        return Reply::code(kNoStudent);
    const QString barcode = call.request.text("jyxys_tm");
    if (barcode.isEmpty())
        return Reply::code(InvalidParameters);
    // The reason stays null when the field was not sent, which keeps it apart from a reason sent
    // empty.
    bindBarcode(call, student, barcode,
                call.request.has("cbyy") ? QVariant(call.request.text("cbyy")) : QVariant());
    return Reply::code(0);
}

constexpr int kInvalid = 10;
constexpr int kUnprinted = 20;

/// A move of a certificate: the codes for the holders that refuse it, and the holder it leaves.
struct Move
{
    QList<std::pair<int, int>> refusals; ///< holder (0 for the centre), code
    int holder;
};

std::function<Reply(const Call&)> certificateMove(Move move)
{
    return [move](const Call& call) {
        const RowSet found = call.db.select(
            "select xsda_h,xm,nvl(sfdy_bdz,0) printed,nvl(bdzff,0) holder from p_pq where bdz_h=? and yx_h1=?",
            {call.request.text("bdz_h"), call.user.institution});
        if (found.isEmpty())
            return Reply::code(kInvalid);
        const Row& student = found[0];
        if (student.integer("printed") <= 0)
            return Reply::code(kUnprinted);
        for (const auto& [holder, code] : move.refusals) {
            if (student.integer("holder") == holder)
                return Reply::code(code);
        }
        call.db.update("p_pq", {{"bdzff", move.holder}}, "xsda_h=?", {student.value("xsda_h")});
        // Success answers with the name as a String line, which the client can tell from a code,
        // sent as an Integer line.
        return Reply::values({student.text("xm")});
    };
}

} // namespace

Actions agreementActions()
{
    // For confirmks, a certificate at holder 10 matches no refusal and moves to 20; a second try
    // finds 20 and answers 40. From 0 it answers 30, and a null holder counts as 0.
    return {
        {"pqzh/jyxys/bind", bind},
        {"pqzh/jyxys/rebind", rebind},
        {"pqzh/bdz/confirmyx", certificateMove({{{10, 30}, {20, 40}, {30, 40}}, 10})},
        {"pqzh/bdz/confirmks", certificateMove({{{0, 30}, {20, 40}, {30, 50}}, 20})},
        {"pqzh/bdz/hs", certificateMove({{{0, 30}, {10, 40}, {30, 40}}, 30})},
    };
}

} // namespace kovra::standin
