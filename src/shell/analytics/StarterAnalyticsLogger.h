/*
 * Names the events in one place and sorts them by how they are sent. Funnel steps go through Step
 * or StepOnce and depend on onboarding, while shop, menu and match events go straight to Log.
 * Methods that controls call are instance methods listed in the description at the end, and the
 * static ones can be called without an instance.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"
#include "shell/analytics/AnalyticsLogger.h"

/// The events of the onboarding funnel, the shop and the main menu. Controls call the described operations, and code
/// calls the static ones.
class StarterAnalyticsLogger : public SceneSingleton<StarterAnalyticsLogger> {
public:
    // The funnel, in order. It is silent unless a new club is being set up.
    static void LogLoadingStart() { Step("loading_start_01"); }
    // The number at the end of each funnel event gives its place, from 01 here to 13 in
    // LogMainScreenOpen. A step added in between would upset that numbering.
    static void LogLoadingEnd(float durationSec) { Step("loading_end_02", {{"duration", durationSec}}); }
    static void LogRegistrationScreenOpen() { Step("registration_screen_open_03"); }
    // Fields can be clicked and typed in repeatedly, so these steps go through StepOnce and count
    // once.
    void LogNameFieldClick() { StepOnce("name_field_click_04"); }
    void LogKeyboardOpen() { StepOnce("keyboard_open_05"); }
    void LogNameTyped() { StepOnce("name_typed_06"); }
    // Not limited to once: each click during onboarding sends the event again.
    static void LogNameNextButtonClick() { Step("name_next_button_click_07"); }
    // Called whenever the club chooser confirms a club. Step drops the event when that happens
    // after onboarding.
    static void LogTeamSelected(const QString& teamId) { Step("team_selected_08", {{"team_id", teamId}}); }
    // An instance method although it needs no state, because a control calls it through the
    // description.
    void LogFinishButtonClick() { Step("finish_button_click_09"); }
    void LogStartGameClick() { StepOnce("start_game_click_10"); }
    static void LogRegisterAccountDataOnServer() { Step("register_account_data_server_11"); }
    static void LogGetUserFullAccountData() { Step("get_user_account_12"); }
    /// Also ends the onboarding.
    static void LogMainScreenOpen();

    // From here on the events are sent at any time, during onboarding or not, and as often as they
    // occur.
    void LogShopButton() { Log("shop_button_click"); }
    void LogShopGemButton() { Log("shop_gem_button_click"); }
    void LogShopCoinButton() { Log("shop_coin_button_click"); }
    void LogShopTrainingTokenButton() { Log("shop_training_token_button_click"); }
    void LogShopAnalyzeTokenButton() { Log("shop_analyze_token_button_click"); }
    void LogShopBoosterTokenButton() { Log("shop_booster_token_button_click"); }
    void LogShopSkillokenButton() { Log("shop_skill_token_button_click"); }
    void LogShopExtraButton() { Log("shop_extra_button_click"); }
    void LogShopPromoCodeButtonClick() { Log("shop_promo_code_button_click"); }

    // The item events share one shape: the item goes into the "type" parameter, so the event name
    // stays the same for all items.
    static void LogShopCoinItem(const QString& type) { LogType("shop_coin_item_click", type); }
    static void LogShopTrainingTokenItem(const QString& type) { LogType("shop_training_token_item_click", type); }
    static void LogShopAnalyzeTokenItem(const QString& type) { LogType("shop_analyze_token_item_click", type); }
    static void LogShopBoosterTokenItem(const QString& type) { LogType("shop_booster_token_item_click", type); }
    static void LogShopSkillTokenItem(const QString& type) { LogType("shop_skill_token_click", type); }
    // Sends an integer under "index" instead of a text under "type", so it does not use LogType.
    static void LogShopUpgradeSquadSizeClick(int index) { Log("shop_upgrade_squad_size_click", {{"index", index}}); }

    static void LogNotEnofCoinOpen() { Log("not_enof_gem_open"); }
    static void LogNotEnofCoinAccept() { Log("not_enof_gem_accept"); }
    void LogNotEnofCoinDecline() { Log("not_enof_gem_decline"); }

    void LogMatchButtonClick() { Log("match_button_click"); }
    void LogClubButtonClick() { Log("club_button_click"); }
    void LogPackButtonClick() { Log("pack_button_click"); }
    void LogCampaignButtonClick() { Log("campaign_button_click"); }
    void LogLeaderboardButtonClick() { Log("leaderboard_button_click"); }
    void LogTournamentButtonClick() { Log("tournament_button_click"); }

    static void LogTotalMatchPlayed(const QString& competitionType, const QString& subType, bool isWin, bool isDraw);
    static void LogTotalAnalysis(const QString& analyzeType) { LogType("total_analysis", analyzeType); }

private:
    // Private, so that other code has to use a named method and event names stay in this class.
    static void Log(const QString& event, const EventParameters& parameters = {});
    static void LogType(const QString& event, const QString& type) { Log(event, {{"type", type}}); }
    static void Step(const QString& event, const EventParameters& parameters = {});
    // Not static, unlike Step, because it needs the set of events already sent.
    void StepOnce(const QString& event);

    // Lives as long as this instance and is not saved, so a new instance can send the same steps
    // once more.
    QSet<QString> _sentOnce;
};

// Lists the operations that controls can find by name. A new method for a control has to be added
// here as well.
BOOST_DESCRIBE_STRUCT(StarterAnalyticsLogger, (),
                      (LogNameFieldClick, LogKeyboardOpen, LogNameTyped, LogFinishButtonClick, LogStartGameClick,
                       LogShopButton, LogShopGemButton, LogShopCoinButton, LogShopTrainingTokenButton,
                       LogShopAnalyzeTokenButton, LogShopBoosterTokenButton, LogShopSkillokenButton, LogShopExtraButton,
                       LogShopPromoCodeButtonClick, LogNotEnofCoinDecline, LogMatchButtonClick, LogClubButtonClick,
                       LogPackButtonClick, LogCampaignButtonClick, LogLeaderboardButtonClick, LogTournamentButtonClick))
