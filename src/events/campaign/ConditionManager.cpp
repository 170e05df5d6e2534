#include "events/campaign/ConditionManager.h"

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "core/players/PlayerTypeHelper.h"

namespace {

using enum CampaignConditionType;

/// Each follows the target, and the three that look at the team take arguments.
const std::map<CampaignConditionType, QString> Deeds{
    {PlayLeagueMatches, "بازی در لیگ انجام بده"},
    {PlayKnockoutMatches, "مسابقه در جام حذفی انجام بده"},
    {WinLeagueMatches, "بازی لیگ را با پیروزی پشت سر بگذار"},
    {WinKnockoutMatches, "مسابقه در جام حذفی را برنده شو"},
    {UsePlayerTypeInFormation,
     "بار با حداقل %1 بازیکن از نوع %2 در ترکیب اصلی‌ات بازی کن"},
    {UseHeadcoach, "بار از سرمربی‌ات در مسابقات استفاده کن"},
    {UseTrainingCoach, "بار از مربی تمرین در مسابقات استفاده کن"},
    {UseDoctor, "بار از دکتر تیم در مسابقات استفاده کن"},
    {UseAnalyst, "بار از آنالیزور تیم در مسابقات استفاده کن"},
    {UsePsychologist, "بار از روانشناس تیم در مسابقات استفاده کن"},
    {SpecificFormation, "بار با ترکیب %1 بازی کن"},
    {SpecificTactic, "بار از تاکتیک %1 استفاده کن"},
    {OpenPack, "پک بازیکن باز کن"},
    {UpgradePlayer, "بازیکن را ارتقا بده"},
    {UseEnergyDrink, "بار از نوشیدنی انرژی‌زا استفاده کن"},
    {AnalyzeMatch, "مسابقه را با آنالیز ابتدایی آنالیز کن"},
    {ProAnalyzeMatch, "مسابقه را با آنالیز پیشرفته بررسی کن"},
    {CollectLeaguePoints, "امتیاز لیگ جمع‌آوری کن"},
    {CollectKnockoutPoints, "امتیاز جام حذفی جمع‌آوری کن"},
    {FusePlayers, "بار بازیکن‌ها را ادغام کن"},
    {CollectDailyTask, "ماموریت روزانه را کامل کن"},
    {CollectDailyRewards, "پاداش روزانه دریافت کن"},
    {CollectFreeAnalyzeToken, "توکن آنالیز رایگان جمع‌آوری کن"},
    {PlayTournamentMatch, "بازی در تورنومنت انجام بده"},
    {WinTournamentMatch, "بازی تورنومنت را با پیروزی پشت سر بگذار"},
    {CollectTournamentPoints, "امتیاز تورنومنت جمع‌آوری کن"},
};

} // namespace

QString ConditionManager(const ConditionDto& condition)
{
    const auto deed = Deeds.find(condition.type);
    if (deed == Deeds.end())
        return "ماموریت تعریف نشده";
    const QString text = QString::number(condition.target) + ' ' + deed->second;
    switch (condition.type) {
    case UsePlayerTypeInFormation:
        return text.arg(condition.amount).arg(PlayerTypeHelper::CardType(condition.playerType));
    case SpecificFormation:
        return text.arg(FormationManager::FormationToPersian(condition.formationId));
    case SpecificTactic:
        return text.arg(TacticManager::TacticTypeToPersian(condition.tacticId));
    default:
        return text;
    }
}
