#pragma once

#include "framework/connection/request.h"
#include "platform/data/record_fields.h"

/// A student dispatch record as the centre's editor holds, checks and sends it.
namespace kovra::centre {

using pub::RequestFields;

inline const QString kAddRecord = "xsyhgl/addxszl";
inline const QString kModifyRecord = "xsyhgl/modifyxszl";

/// The record's fields in the order of the request, up to the extension fields; then the hardship category
/// and the institution, which the request sends after the instructions. `clearedTexts` are the fields that
/// the record held a text in: when such a text is cleared, one blank clears it on the server too.
RecordFields recordFields(const QStringList& heldTexts = {});

/// The editor's pages, by the object names of the fields' editors.
const QList<EditorPage>& recordPages();

/// The fields whose stored text a change must clear explicitly.
const QStringList& omittedWhenEmpty();

/// The three instructions, each sent only while its box is enabled.
struct InstructionBoxes
{
    bool reviewEnabled = true, review = true;
    bool certificateEnabled = true, certificate = false;
    bool planEnabled = true, plan = false;
    bool force = false;
};

/// The request of an add (with the institution) or a change (with the record's key), in the server's order.
RequestFields recordRequest(const RecordFields& fields, const Entries& entries, const InstructionBoxes& boxes,
                            int workYear, const QString& recordKey, bool isNew);

/// The reply of an add or change: its key or code, the certificate's number, the plan's outcome.
struct EditReply
{
    int code = 0;
    QString certificate;
    int plan = 0;
};

/// The message after a successful reply. `planFailure` words a failed plan's code in a change.
QString editMessage(bool isNew, const InstructionBoxes& boxes, const EditReply& reply,
                    const std::function<QString(int)>& codeText);

} // namespace kovra::centre

namespace kovra::centre {

inline const QString kSubmitPlan = "xsyhgl/submitplan";
inline const QString kPrintCertificate = "xsyhgl/printbdz";

/// The employment plan that the centre agrees for one student, in the order of its request.
const RecordFields& planFields();

} // namespace kovra::centre
