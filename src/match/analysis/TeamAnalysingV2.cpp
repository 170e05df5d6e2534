/*
 * Sells a look at the user's next opponent and builds the record that is shown. A fixture already
 * paid for opens straight away, and another asks for confirmation first. `ShowOpponent` then pays
 * if there is a price, raises the record and refreshes the button. The id of the paid fixture,
 * kept in the shared timers, decides each time whether the price is 0.
 */
#include "match/analysis/TeamAnalysingV2.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/players/PlayersHolder.h"
#include "engine/reflect/EnumParser.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/requests/Requests.h"
#include "season/LeagueEvents.h"
#include "season/flow/SeasonManager.h"
#include "season/reference/TeamDataHolder.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

/// A computer team has no bench, so its total counts as that of a full squad as strong as its eleven.
constexpr int FullSquadSize = 23;

int PriceOf(const ScheduledMatch& match)
{
    return DataManager::data->timers.analysedMatch == match.MatchUniqueId() ? 0 : GameValues::Get().analyseMatchCost;
}

ViewUserAccountResponse RecordOf(const CompetitionTeamShell& opponent)
{
    ViewUserAccountResponse record{
        .team = {.teamUniqId = opponent.TeamId,
                 .teamName = TeamDataHolder::GetTeamNameFa(opponent.TeamId),
                 .formationType = EnumName(opponent.FormationType),
                 .tacticType = EnumName(opponent.TacticType)},
        .currentHeadcoach = opponent.HeadCoach,
        .nickname = "",
    };
    int total = 0;
    for (const CachedPlayer& cached : opponent.CachedPlayers) {
        Player player = *PlayersHolder::FindById(cached.PlayerId);
        // Only this copy is raised to the top level, so both the overall that is summed and the
        // player in the record show it.
        player.level = Player::MaxLevel;
        // The number of players added so far, so positions run 0, 1, 2 in the order of the cached
        // players.
        player.formationPosition = Count(record.squad.players);
        total += player.Overall();
        record.squad.players.push_back(player.ToServer());
    }
    // The remainder is dropped before the squad total is made: an average of 80 gives 80 * 23 =
    // 1840.
    record.squad.formationOverall = total / Player::StarterCount;
    record.squad.squadOverall = record.squad.formationOverall * FullSquadSize;
    return record;
}

Task<bool> PayFor(ScheduledMatch match)
{
    const std::tuple fixture{match.MatchUniqueId(), EnumName(match.CompetitionType()), match.Competition->SubType()};
    const auto wallet = co_await RequestToAnalyseMatch::RequestRes(Json::Write(fixture));
    if (!wallet)
        co_return false;
    // Stored only once the server has answered with a wallet, since this id makes the fixture free
    // from then on.
    DataManager::data->timers.analysedMatch = match.MatchUniqueId();
    DataManager_Resources::Sync(*wallet);
    co_await DataManager_Campaign::UpdateCondition(CampaignConditionType::AnalyzeMatch, 1);
    co_return true;
}

} // namespace

TeamAnalysingV2::TeamAnalysingV2()
{
    Listen(LeagueEvents::OnMatchDayReady, &TeamAnalysingV2::Initialize);
}

void TeamAnalysingV2::StartAnalyze()
{
    // One showing at a time: a second press during a payment does nothing.
    if (_showing.IsRunning())
        return;
    const auto match = SeasonManager::Ins().NextUserMatch();
    if (!match || !match->Opponent()) {
        LocalNotificationManager::Ins().Error("بازی برای آنالیز وجود ندارد.");
        return;
    }

    const int price = PriceOf(*match);
    if (price == 0) {
        _showing.Run(ShowOpponent(*match));
    } else if (DataManager_Resources::CheckingGemLocal(price)) {
        ConfirmPaymentManager::Ins().Ask("آیا مایل به آنالیز این مسابقه هستید؟", price, ResourceType::Gem,
                                         [this, match] {
                                             // `_showing` holds the work, so the dialog can close
                                             // at once and be given an empty task. The fixture is
                                             // captured by copy because the answer comes after
                                             // `StartAnalyze` has returned.
                                             _showing.Run(ShowOpponent(*match));
                                             ConfirmPaymentManager::Ins().Deactive();
                                             return Task<>();
                                         });
    }
}

void TeamAnalysingV2::Initialize()
{
    const auto match = SeasonManager::Ins().NextUserMatch();
    view.analyzeCost = match ? PriceOf(*match) : 0;
    view.analyzeTxt = match && view.analyzeCost == 0 ? "نمایش آنالیز" : "آنالیز";
}

Task<> TeamAnalysingV2::ShowOpponent(ScheduledMatch match)
{
    // Priced again, as time may have passed in the dialog. A free fixture skips both the gem check
    // and the payment.
    const int price = PriceOf(match);
    if (price > 0 && !(DataManager_Resources::CheckingGemLocal(price) && co_await PayFor(match)))
        co_return;
    OnAnalyze.Raise(RecordOf(*match.Opponent()), true);
    Initialize();
}
