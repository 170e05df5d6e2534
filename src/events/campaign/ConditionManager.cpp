/*
 * Puts a step's condition into a Persian sentence for the user. The table gives the wording for
 * each kind of deed, the target fills its first place, and the three kinds that look at the team
 * get their remaining places filled from the other fields of the condition.
 */
#include "events/campaign/ConditionManager.h"

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "core/players/PlayerTypeHelper.h"

namespace {

using enum CampaignConditionType;

/// Each starts with the target. The three that look at the team take further arguments.
const std::map<CampaignConditionType, QString> Deeds{
    {PlayLeagueMatches, "%1 بازی در لیگ انجام بده"},
    {PlayKnockoutMatches, "%1 مسابقه در جام حذفی انجام بده"},
    {WinLeagueMatches, "%1 بازی لیگ را با پیروزی پشت سر بگذار"},
    {WinKnockoutMatches, "%1 مسابقه در جام حذفی را برنده شو"},
    {UsePlayerTypeInFormation,
     "%1 بار با حداقل %2 بازیکن از نوع %3 در ترکیب اصلی‌ات بازی کن"},
    {UseHeadcoach, "%1 بار از سرمربی‌ات در مسابقات استفاده کن"},
    {UseTrainingCoach, "%1 بار از مربی تمرین در مسابقات استفاده کن"},
    {UseDoctor, "%1 بار از دکتر تیم در مسابقات استفاده کن"},
    {UseAnalyst, "%1 بار از آنالیزور تیم در مسابقات استفاده کن"},
    {UsePsychologist, "%1 بار از روانشناس تیم در مسابقات استفاده کن"},
    {SpecificFormation, "%1 بار با ترکیب %2 بازی کن"},
    {SpecificTactic, "%1 بار از تاکتیک %2 استفاده کن"},
    {OpenPack, "%1 پک بازیکن باز کن"},
    {UpgradePlayer, "%1 بازیکن را ارتقا بده"},
    {UseEnergyDrink, "%1 بار از نوشیدنی انرژی‌زا استفاده کن"},
    {AnalyzeMatch, "%1 مسابقه را با آنالیز ابتدایی آنالیز کن"},
    {ProAnalyzeMatch, "%1 مسابقه را با آنالیز پیشرفته بررسی کن"},
    {CollectLeaguePoints, "%1 امتیاز لیگ جمع‌آوری کن"},
    {CollectKnockoutPoints, "%1 امتیاز جام حذفی جمع‌آوری کن"},
    {FusePlayers, "%1 بار بازیکن‌ها را ادغام کن"},
    {CollectDailyTask, "%1 ماموریت روزانه را کامل کن"},
    {CollectDailyRewards, "%1 پاداش روزانه دریافت کن"},
    {CollectFreeAnalyzeToken, "%1 توکن آنالیز رایگان جمع‌آوری کن"},
    {PlayTournamentMatch, "%1 بازی در تورنومنت انجام بده"},
    {WinTournamentMatch, "%1 بازی تورنومنت را با پیروزی پشت سر بگذار"},
    {CollectTournamentPoints, "%1 امتیاز تورنومنت جمع‌آوری کن"},
};

} // namespace

QString ConditionManager(const ConditionDto& condition)
{
    const auto deed = Deeds.find(condition.type);
    // A kind without an entry in the table gets a general text, so a new kind needs an entry here
    // to be described.
    if (deed == Deeds.end())
        return "ماموریت تعریف نشده";
    // `arg` replaces the lowest-numbered place that is left. This call therefore fills %1 and
    // leaves %2 and %3, where present, for the calls below.
    const QString text = deed->second.arg(condition.target);
    // A new sentence with more than one place needs its own case, or the user would see a bare %2.
    switch (condition.type) {
    case UsePlayerTypeInFormation:
        // The order of the calls matters: the amount goes to %2 and the card type to %3. A target
        // of 3 and an amount of 5 ask for 3 matches with at least 5 such players.
        return text.arg(condition.amount).arg(PlayerTypeHelper::CardType(condition.playerType));
    case SpecificFormation:
        return text.arg(FormationManager::FormationToPersian(condition.formationId));
    case SpecificTactic:
        return text.arg(TacticManager::TacticTypeToPersian(condition.tacticId));
    default:
        return text;
    }
}
