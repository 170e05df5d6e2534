import QtQuick
import Velquarin

// The leagues' badges, as many to a page as fit.
PageSwiper {
    id: pages

    required property var badges
    readonly property int narrowestCell: 228
    // None until the view has its width, so that no page is made for a width that it never shows.
    readonly property int perPage: width > 0 ? Math.max(1, Math.floor((width - Theme.margin) / narrowestCell)) : 0

    objectName: "badge-pages"
    // A flick of a quarter of the screen in a tenth of a second moves about a twenty-fourth of it in a frame, and even
    // a quick drag that means to stop on a page moves less than a hundredth.
    swipeThreshold: 0.02
    // Only the page in sight is made when the profile opens; the next is made as a swipe brings it in. A page that
    // only touches an edge of the view is not in sight.
    cacheBuffer: 0
    displayMarginBeginning: -1
    displayMarginEnd: -1
    model: perPage > 0 ? Math.ceil(badges.count / perPage) : 0
    delegate: Row {
        id: page

        required property int index

        width: pages.width
        leftPadding: Theme.space
        rightPadding: Theme.space
        spacing: Theme.gap

        // Only this page's badges.
        Repeater {
            model: pages.badges.rows.slice(page.index * pages.perPage, (page.index + 1) * pages.perPage)

            ProfileBadgeItem {
                width: (pages.width - 2 * Theme.space + page.spacing) / pages.perPage - page.spacing
            }
        }
    }
}
