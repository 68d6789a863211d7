#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

// What a screen's queries and rules need of it, and no widget.
namespace kovra::pub {
class dataCacheForUniv;
}

namespace kovra {

using namespace pub;

/// The look-up cache of an institution's user. Throws an Error for any other user.
dataCacheForUniv& univCache();

/// Whose records a screen shows, and of which year.
struct Scope
{
    int institution = 0; ///< yx_h
    int year = 0;        ///< The working year.
    int user = 0;        ///< yx_uid
    int authority = 0;   ///< gxjg_h

    /// That of the logged-in institution user. It may ask the server, and so may throw.
    static Scope current();
};

} // namespace kovra
