/*
 * Builds the queries for documents sent to an institution and for the files attached to one
 * document. Optional conditions are appended as fragments that are empty when the search text is
 * blank.
 */
#include "modules/modrefdata/document_queries.h"

#include "platform/data/row.h"

namespace kovra::refdata {
namespace {

using pub::Sql;

Sql containing(const char* column, const QString& text)
{
    // Matches the trimmed text anywhere in the column: " plan " binds "%plan%".
    return isBlank(text) ? Sql() : Sql(concat(" and ", column, " like ?"), {concat("%", trim(text), "%")});
}

} // namespace

Sql documentsSentTo(const QString& institution, const DocumentSearch& search)
{
    // The upper bound is the day after lastDay and is excluded: a last day of 2024-05-31 gives
    // "<2024-06-01". Days compare correctly as text because year, month and day have fixed widths
    // in that order.
    return Sql("select d.doc_h,d.title,d.wh,d.fwdw,d.keyword,d.fwrq,d.cont"
               " from in_zxdocument d join in_yx_doc y on y.doc_h=d.doc_h where y.yx_h=?"
               " and to_char(d.fwrq,'yyyy-MM-dd')>=? and to_char(d.fwrq,'yyyy-MM-dd')<?",
               {institution, search.firstDay.toString(kDateFormat),
                search.lastDay.addDays(1).toString(kDateFormat)})
           + containing("d.title", search.title)
           + (isBlank(search.number) ? Sql() : Sql(" and d.wh=?", {trim(search.number)}))
           + containing("d.keyword", search.keyword) + containing("d.fwdw", search.issuer)
           + " order by d.doc_h";
}

Sql attachmentsOf(qint64 document)
{
    return concat(
        "select doc_h,a.file_h,b.url,b.name from in_doc_file a join in_file b on b.file_h=a.file_h where doc_h=",
        document);
}

} // namespace kovra::refdata
