/*
 * Taps the menu buttons and shop tabs one after another and checks that each reports its own click
 * event exactly once.
 */
#include "support/AnalyticsLog.h"
#include "support/Journey.h"

namespace {

TEST_F(Journey, EveryMenuButtonAndShopTabReportsItsClick)
{
    const auto expectClick = [this](const QString& control, const QString& name) {
        // The log is emptied before the tap, so the count covers this tap alone. A control that
        // reports twice fails just like one that reports nothing.
        AnalyticsLog::Clear();
        Tap(control);
        EXPECT_EQ(AnalyticsLog::Events().count(name + "_button_click"), 1) << name.toStdString();
    };
    LaunchWithClub();

    for (const auto& [control, name] : {std::pair{"to-Compotiton", "match"},
                                        {"to-Club", "club"},
                                        {"to-Pack", "pack"},
                                        {"to-Campaign", "campaign"},
                                        {"to-Standing", "leaderboard"},
                                        {"to-Tournament", "tournament"}}) {
        expectClick(control, name);
        // The next menu button is on the home screen, so the test goes back there first.
        Tap("to-Home");
    }

    // The shop has to come first, because the tabs after it are on the screen that it opens. For
    // the same reason there is no way back home in between.
    for (const auto& [control, name] : {std::pair{"to-Shop", "shop"},
                                        {"tab-Coin", "shop_coin"},
                                        {"tab-Gem", "shop_gem"},
                                        {"tab-TToken", "shop_training_token"},
                                        {"tab-Analyzetoken", "shop_analyze_token"},
                                        {"tab-Booster", "shop_booster_token"},
                                        {"tab-Skill", "shop_skill_token"},
                                        {"tab-Extra", "shop_extra"},
                                        {"tab-PromoCode", "shop_promo_code"}})
        expectClick(control, name);
}

} // namespace
