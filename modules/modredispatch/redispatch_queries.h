#pragma once

#include "framework/connection/request.h"

namespace kovra::redispatch {

/// Who and what the lists look for. Texts are used trimmed; an empty one does not narrow the list.
struct Search
{
    QString name;
    QString number; ///< The student number.
};

/// The institution's applications of the state filter's item, with the present plan beside them.
pub::Sql applications(int institution, int filter, const Search& search);
/// The attached files of an application, in their order.
pub::Sql attachmentsOf(const QString& application);
/// The hand-over list, by its state filter's item, in the order of scanning and applying.
pub::Sql handOvers(int institution, int filter, const Search& search);
/// The applications of the student whose certificate has that number, as scanned.
pub::Sql handOversOfCertificate(int institution, const QString& certificate);
/// The text that students read on where to get their certificates.
pub::Sql collectionAddress(int institution);

} // namespace kovra::redispatch
