/*
 * Runs the demo-data functions of the listed areas and merges their actions into one table, both
 * from the same list. The list's order is the order in which data is made, so an area must stand
 * after those whose tables it extends.
 */
#include "standin/areas/areas.h"

namespace kovra::standin {
namespace {

struct Area
{
    void (*createData)(Database&);
    Actions (*actions)();
};

constexpr Area kAreas[]{
    {createCoreData, coreActions},
    {createRoundsData, roundsActions},
    {createPlanData, planActions},
    {createEarlierPlanData, earlierPlanActions},
    {createRefdataData, refdataActions},
    {createStudentsData, studentsActions},
    {createMembersData, membersActions},
    {createJobSiteData, jobSiteActions},
    {createApplicationsData, applicationsActions},
};

} // namespace

void createDemoData(Database& db)
{
    for (const Area& area : kAreas)
        area.createData(db);
}

Actions allActions()
{
    Actions actions;
    for (const Area& area : kAreas)
        actions.insert(area.actions());
    return actions;
}

} // namespace kovra::standin
