/*
 * Runs the club chooser from opening to the stored choice. A league switch rebuilds the cards,
 * SelectTeam marks one, and the submit methods act on the marked card. The paid and video ways go
 * through PreSubmit and need the server's answer, while the free way goes straight to Confirm.
 * Each way that changes the club ends in Adopt, which stores it and tells the listeners.
 */
#include "shell/clubchooser/SwitchTeamManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Team.h"
#include "core/model/ProfileRules.h"
#include "economy/ads/TapsellManager.h"
#include "net/requests/Requests.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/TeamDataHolder.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/clubchooser/SwitchLeagueManager.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/starter/AccountNameManager.h"
#include "shell/starter/StarterManager.h"

namespace {

using ProfileRules::ClubChangeCoins;

constexpr LeagueType DefaultClubLeague = LeagueType::English_PermierLeague;
// Counted from zero, so this is the second club of the league's list.
constexpr int DefaultClubIndex = 1;

std::vector<SwitchTeamController> ClubsOf(LeagueType league)
{
    // Keeps the order of the league's data, so a card's index is also the club's index there.
    // MarkChosenClub relies on this.
    return Map(TeamDataHolder::LoadLeagueData(league).team, [](const TeamData& club) {
        return SwitchTeamController{club.name_en, TeamDataHolder::GetLogo(club.name_en), club.name_fa};
    });
}

// The club is stored between the two events, so listeners to the id event run after SetTeam and
// listeners to the crest event before it.
void Adopt(const SwitchTeamController& club)
{
    SwitchTeamManager::OnSelectTeam.Raise(club.logo, club.teamName);
    DataManager_Team::SetTeam(club.teamUniqId, club.teamName);
    SwitchTeamManager::OnChangeTeamId.Raise(club.teamUniqId);
}

} // namespace

SwitchTeamManager::SwitchTeamManager()
{
    view.price = ClubChangeCoins;
    Listen(SwitchLeagueManager::OnSwitchLeague, &SwitchTeamManager::OnChangeLeague);
    // Once the account's name changes, the default club is adopted without opening the chooser.
    Listen(AccountNameManager::OnChangeName, &SwitchTeamManager::DefaultTeam);
}

void SwitchTeamManager::Active()
{
    // Worked out at each opening, because both conditions can change while this object lives.
    view.isFree = StarterManager::IsOnboarding() || !DataManager::data->isInitialized;
    // Must come before OnChangeLeague, which uses the card and league found here to restore the
    // mark.
    MarkChosenClub();
    OnChangeLeague(_listed);
    view.panel = true;
}

void SwitchTeamManager::SelectTeam(int id)
{
    // An index outside the listed cards is ignored and the earlier mark stays, so Marked can use
    // its index without a further check.
    if (!HasIndex(view.teams, id))
        return;
    view.marked = _id = id;
    view.isWorn = view.teams.at(id).teamUniqId == DataManager::data->team.teamUniqId;
    // The index means something only together with its league, so both are remembered at the same
    // time.
    _type = _listed;
    view.videoButton = TapsellManager::IsAdReady();
}

void SwitchTeamManager::Submit()
{
    if (const auto club = Marked(); club && view.isFree)
        Confirm(*club);
}

Task<> SwitchTeamManager::Paid_Submit()
{
    // The club already worn is handled before the coin check, so closing the chooser this way
    // works even with too few coins.
    if (view.isWorn)
        Cancel();
    else if (const auto club = Marked(); club && DataManager_Resources::CheckingCoin(ClubChangeCoins))
        co_await PreSubmit(*club, true);
}

Task<> SwitchTeamManager::Video_Submit()
{
    if (view.isWorn)
        Cancel();
    else if (const auto club = Marked())
        co_await TapsellManager::Ins().WatchFor("Switch Team", [this, club] { return PreSubmit(*club, false); });
}

void SwitchTeamManager::OnChangeLeague(LeagueType type)
{
    _listed = type;
    view.teams = ClubsOf(type);
    // The old mark pointed into the previous list, where the same index was another club, so it is
    // dropped before any new one is set.
    view.marked.reset();
    view.isWorn = false;
    // Going from one league to another and back marks the earlier card again, because _id and
    // _type outlast the visit.
    if (type == _type && _id)
        SelectTeam(*_id);
}

void SwitchTeamManager::MarkChosenClub()
{
    // If no playable league has the team's club, nothing is remembered and the chooser opens
    // without a mark.
    _id.reset();
    for (const LeagueType league : CompetitionListProvider::GetPlayableLeagues()) {
        const std::vector<TeamData>& clubs = TeamDataHolder::LoadLeagueData(league).team;
        if (const TeamData* chosen = FindBy(clubs, &TeamData::name_en, DataManager::data->team.teamUniqId)) {
            // The distance from the start of the list is the card's index: the third club gives 2.
            _id = static_cast<int>(chosen - clubs.data());
            _type = league;
            return;
        }
    }
}

void SwitchTeamManager::DefaultTeam()
{
    Adopt(ClubsOf(DefaultClubLeague).at(DefaultClubIndex));
}

std::optional<SwitchTeamController> SwitchTeamManager::Marked() const
{
    return view.marked ? std::optional(view.teams.at(*view.marked)) : std::nullopt;
}

// Takes the club by value, since it is needed again after the request has suspended the coroutine.
Task<> SwitchTeamManager::PreSubmit(SwitchTeamController club, bool hasPrice)
{
    const JobRequest<QString> job{.price = hasPrice ? ClubChangeCoins : 0, .value = club.teamUniqId};
    const auto wallet = co_await RequestToUpdateTeamUniqueId::RequestRes(Json::Write(job));
    // On failure the club, the wallet and the open panel stay as they are.
    if (!wallet)
        co_return;
    // After a video the price sent was 0, and the local wallet is left alone.
    if (hasPrice)
        DataManager_Resources::Sync(*wallet);
    Confirm(club);
    LocalNotificationManager::Ins().Success("تیم شما با موفقیت تغییر کرد");
}

void SwitchTeamManager::Confirm(const SwitchTeamController& club)
{
    Adopt(club);
    view.panel = false;
    StarterAnalyticsLogger::LogTeamSelected(club.teamUniqId);
}
