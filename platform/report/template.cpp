/*
 * Works out where a page's bands lie: title, page header and the rest stack down from the top
 * margin, page footers end at the bottom one.
 */
#include "platform/report/template.h"

namespace kovra::report {

QList<QRectF> bandPlaces(const Page& page)
{
    using enum Band::Kind;
    const QRectF room = page.paper.withinMargins();
    QList<QRectF> places(page.bands.size());
    const auto stack = [&](double top, std::initializer_list<Band::Kind> kinds) {
        for (qsizetype i = 0; i < places.size(); ++i) {
            if (std::ranges::count(kinds, page.bands[i].kind) > 0) {
                places[i] = {room.left(), top, room.width(), page.bands[i].height};
                top = places[i].bottom();
            }
        }
        return top;
    };
    stack(stack(stack(room.top(), {Title}), {PageHeader}), {Data, Detail, Summary, CrossTab});
    // A dry run from 0 gives the footers' height; the second run then writes their real places.
    const double footerHeight = stack(0, {PageFooter});
    stack(room.bottom() - footerHeight, {PageFooter});
    return places;
}

} // namespace kovra::report
