#pragma once

#include "standin/areas/area.h"

/// The job web site's résumés, the companies that publish positions through an institution, and the
/// records of work that members keep.
namespace kovra::standin {

void createJobSiteData(Database& db);
Actions jobSiteActions();

} // namespace kovra::standin
