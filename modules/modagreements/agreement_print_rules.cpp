/*
 * Picks the ticked students that hold a barcode and rewrites their identity number for print.
 */
#include "modules/modagreements/agreement_print.h"

#include "modules/modagreements/agreement_rules.h"

namespace kovra::agreements {

RowSet printedRows(const RowSet& students)
{
    RowSet printed(students.fields());
    const FieldRef identity = students.fields().indexOf("sfz_h");
    // Each row is a copy, so the rewritten number does not reach the caller's students.
    for (Row student : students) {
        if (student.integer("xz") != 1 || student.text("jyxys_tm").isEmpty())
            continue;
        student.set(identity, printedIdentity(student.text(identity)));
        printed.append(std::move(student));
    }
    return printed;
}

} // namespace kovra::agreements
