#pragma once

#include "standin/action.h"

/// An area is one part of the server: its tables, its demo data and its actions. It is a folder of
/// standin/areas, which the build finds by itself, and one of its files registers it:
///
///     FENDREL_STANDIN_AREA(plans, {"core"}, createPlanData, planActions)
///
/// The first argument is the folder's name. The list names the areas whose tables or demo data this one's
/// data reads or extends: their data is made first.
namespace kovra::standin {

struct Area
{
    QString name;
    QStringList after;
    void (*createData)(Database&) = nullptr;
    Actions (*actions)() = nullptr;
};

/// Every area, each after those that it names, and otherwise in the order of their names.
QList<Area> allAreas();

void createDemoData(Database& db);
Actions allActions();

} // namespace kovra::standin

#define FENDREL_STANDIN_AREA(folder, ...)                                                                    \
    kovra::standin::Area fendrelStandinArea_##folder()                                                       \
    {                                                                                                        \
        return {#folder, __VA_ARGS__};                                                                       \
    }
