#include "standin/areas/area.h"

#include "platform/data/error.h"

// The build writes the list of the area folders it found.
#include "standin_area_list.h"

namespace kovra::standin {

QList<Area> allAreas()
{
    QList<Area> waiting;
    for (Area (*area)() : kAreaList)
        waiting.append(area());
    std::ranges::sort(waiting, {}, &Area::name);

    QList<Area> ordered;
    QStringList done;
    while (!waiting.isEmpty()) {
        const auto ready = std::ranges::find_if(waiting, [&](const Area& area) {
            return std::ranges::all_of(area.after, [&](const QString& name) { return done.contains(name); });
        });
        if (ready == waiting.end())
            throw Error("The stand-in's areas wait for one another, or for an area that is missing: "
                        + waiting.first().name);
        done.append(ready->name);
        ordered.append(*ready);
        waiting.erase(ready);
    }
    return ordered;
}

void createDemoData(Database& db)
{
    for (const Area& area : allAreas())
        area.createData(db);
}

Actions allActions()
{
    Actions actions;
    for (const Area& area : allAreas())
        actions.insert(area.actions());
    return actions;
}

} // namespace kovra::standin
