#pragma once

#include "economy/packs/Banner.h"

#include <QColor>

/// What lies behind a pack or a banner: a built-in picture or a downloaded one, or else the colour.
struct PackBackground {
    std::optional<QColor> color;
    QString picture;
    QString address;
};
BOOST_DESCRIBE_STRUCT(PackBackground, (), (color, picture, address))

/// The pictures of packs and banners.
namespace PackImageHolder {

PackBackground GetPack(const Pack& pack);
PackBackground GetBanner(const Banner& banner);
/// The key of the foil that a pack comes in, which is named as its background is.
QString GetWrapper(const Pack& pack);

/// Nothing for a text that is no HTML colour.
std::optional<QColor> ParseColor(const QString& text);

} // namespace PackImageHolder
