#pragma once

#include "club/player/PlayerCardController.h"
#include "economy/packs/PackImageHolder.h"
#include "economy/packs/SaleTimer.h"
#include "engine/scene/SceneSingleton.h"
#include "shell/navigation/CanvasType.h"

#include <list>

/// A banner that advertises a pack.
struct BannerControllerPack {
    PackBackground background;
    QString title;
    QString description;
    QString timer;
    std::optional<QColor> timerColor;
    std::vector<PlayerCardController> playerCardControllers;
    /// The screen that a tap opens, and the pack that it scrolls to.
    CanvasType canvasType = CanvasType::Pack;
    QString referencePackId;
};
BOOST_DESCRIBE_STRUCT(BannerControllerPack, (),
                      (background, title, description, timer, timerColor, playerCardControllers, canvasType,
                       referencePackId))

/// The pack banners that are on show.
class BannerManagerPack : public SceneSingleton<BannerManagerPack> {
public:
    struct View {
        std::vector<BannerControllerPack> bannerList;
    } view;

    BannerManagerPack();

private:
    void LoadBanners();

    std::list<SaleTimer> _timers;
};
BOOST_DESCRIBE_STRUCT(BannerManagerPack::View, (), (bannerList))
BOOST_DESCRIBE_STRUCT(BannerManagerPack, (), ())
