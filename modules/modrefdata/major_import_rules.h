#pragma once

#include "modules/modrefdata/major_rules.h"

/// Rules for a row of the import's working table.
namespace kovra::refdata {

extern const Fields kImportFields;

/// What is wrong with the row, as one sentence; empty when it can be sent.
QString importErrors(const Row& row);

// These take only a row without errors.

/// Two majors of a year with the same composite key are the same major.
QString compositeKey(const Row& row);

struct CodeTables
{
    RowSet categories;
    RowSet standardMajors;
};
/// The category and the national-standard major are the first whose names begin with the major's.
RequestFields importRequest(const Row& row, int year, const CodeTables& codes);

} // namespace kovra::refdata
