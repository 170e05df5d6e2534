/*
 * Fetches boards on demand, caches them by key and draws the selected one. Show records the
 * selection, loads the board if it's neither cached nor on its way, and draws. Draw works only
 * from the selection and the cache, so a reply that arrives after the user has moved on is stored
 * without replacing what is shown.
 */
#include "events/leaderboard/LeaderboardBase.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"

#include <QScopeGuard>

// The ticket changes with each match, which also moves the user on the boards.
LeaderboardBase::LeaderboardBase()
    : _matchPlayed(DataManager::OnReciveTicket.Subscribe([this](const LeaderboardTicket&) { _responseDic.clear(); }))
{
}

QString LeaderboardBase::KeyOf(LeagueType league, LeaderPeriodType period)
{
    return EnumName(league) + "_" + EnumName(period);
}

Task<> LeaderboardBase::Show(QString key, std::vector<RewardDto> prizes, Fetch fetch)
{
    // Set before the load, because Load draws the loading state from them and a later Show may
    // replace them during the wait.
    _selected = key;
    _prizes = std::move(prizes);
    if (!_responseDic.contains(key) && !_inProgress.contains(key))
        co_await Load(key, fetch);
    Draw();
}

Task<> LeaderboardBase::Load(QString key, Fetch fetch)
{
    _inProgress.insert(key);
    // The key is released when Load ends, whatever the result, and so before Show draws again. A
    // failed fetch is then drawn as Failed and not as Loading, and the next Show retries it.
    const auto release = qScopeGuard([&] { _inProgress.remove(key); });
    Draw();
    if (const auto board = co_await fetch())
        _responseDic.insert(key, *board);
}

void LeaderboardBase::Draw()
{
    view.items.clear();
    view.playerItem = {};
    if (!_responseDic.contains(_selected)) {
        view.state = _inProgress.contains(_selected) ? LeaderboardState::Loading : LeaderboardState::Failed;
        return;
    }

    // The test above must come first: operator[] would insert an empty board for a missing key.
    const auto& [rows, own] = _responseDic[_selected];
    const RewardDto* ownPrize = nullptr;
    for (int index = 0; index < Count(rows); ++index) {
        const bool isPlayer = rows[index].deviceId == Utilities::DeviceId();
        const RewardDto* prize = HasIndex(_prizes, index) ? &_prizes[index] : nullptr;
        view.items.push_back(LeaderboardItemBase::Of(rows[index], isPlayer, prize));
        if (isPlayer)
            ownPrize = prize;
    }
    // The user's own entry comes separately and may be absent from the rows; it then has no prize,
    // as prizes go by row.
    if (own)
        view.playerItem = LeaderboardItemBase::Of(*own, true, ownPrize);
    view.state = LeaderboardState::Ready;
}
