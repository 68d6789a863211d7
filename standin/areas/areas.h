#pragma once

#include "standin/action.h"

/// An area is a file of demo data and a file of actions. Its data may add columns to the tables of the
/// areas before it.
namespace kovra::standin {

void createDemoData(Database& db);
Actions allActions();

void createCoreData(Database& db);
Actions coreActions();

void createRoundsData(Database& db);
Actions roundsActions();

void createPlanData(Database& db);
Actions planActions();

void createEarlierPlanData(Database& db);
Actions earlierPlanActions();

void createRefdataData(Database& db);
void createMajorCodes(Database& db);
Actions refdataActions();

void createStudentsData(Database& db);
Actions studentsActions();

void createMembersData(Database& db);
Actions membersActions();

void createJobSiteData(Database& db);
Actions jobSiteActions();

/// Students' applications, so far their pictures.
void createApplicationsData(Database& db);
Actions applicationsActions();

} // namespace kovra::standin
