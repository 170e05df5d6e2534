/*
 * Chooses background, foil and colour from the entries of packs and banners.
 */
#include "economy/packs/PackImageHolder.h"

#include "core/util/IconLoader.h"
#include "core/util/Utilities.h"

#include <QFileInfo>

namespace {

PackBackground Background(const QString& color, bool isBuiltIn, const QString& folder, const QString& source)
{
    // A built-in source is a name inside the folder and fills `picture`; any other is kept as
    // `address`. The colour is set either way.
    if (isBuiltIn)
        return {.color = PackImageHolder::ParseColor(color), .picture = IconLoader::GetCachedIcon(folder + source)};
    return {.color = PackImageHolder::ParseColor(color), .address = source};
}

} // namespace

PackBackground PackImageHolder::GetPack(const Pack& pack)
{
    return Background(pack.backgroundColor, pack.hasLocalBg, "packs/", pack.backgroundUrl);
}

PackBackground PackImageHolder::GetBanner(const Banner& banner)
{
    return Background(banner.backgroundColor, banner.hasLocalBg, "banners/", banner.backgroundImage);
}

QString PackImageHolder::GetWrapper(const Pack& pack)
{
    // baseName drops the folders and all from the first dot, so "a/gold.v2.png" asks for
    // "wrappers/gold".
    return Pictures::OrDefault("wrappers/" + QFileInfo(pack.backgroundUrl).baseName(), "art/pack");
}

std::optional<QColor> PackImageHolder::ParseColor(const QString& text)
{
    // Qt knows "#RRGGBBAA" by its shape, but not "#RGBA".
    const bool isShortWithAlpha = text.startsWith('#') && QColor::isValidColorName(text + text.mid(1));
    // Doubling the digits tests their number: "#12AB" becomes "#12AB12AB", which Qt accepts, but
    // five digits would make ten and fail.
    return QColor::isValidColorName(text) || isShortWithAlpha ? std::optional(Utilities::HexColor(text)) : std::nullopt;
}
