/*
 * Reduces each rule to one condition handed to Require, so a check that returns at all has passed.
 * Both name checks share a helper and differ only in the NameRule, which sets the shortest length
 * and its text.
 */
#include "server/AccountChecks.h"

#include "core/model/ProfileRules.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/TeamDataHolder.h"
#include "server/Refusal.h"
#include "server/store/Store.h"

namespace {

using namespace ProfileRules;

void RequireName(const QString& name, const NameRule& rule)
{
    Require(name.size() >= rule.shortest, rule.tooShortText);
    Require(name.size() <= LongestName, QString("نام وارد شده نباید بیشتر از %1 حرف باشد").arg(LongestName));
}

} // namespace

void AccountChecks::RequireNickname(const QString& nickname)
{
    RequireName(nickname, Nickname);
}

void AccountChecks::RequireTeamName(const QString& teamName)
{
    RequireName(teamName, TeamName);
}

void AccountChecks::RequireClub(const QString& teamUniqId)
{
    const auto playable = CompetitionListProvider::GetPlayableLeagues();
    Require(TeamDataHolder::LoadTeam(playable, teamUniqId) != nullptr, "تیم انتخاب‌شده پیدا نشد.");
}

void AccountChecks::RequireDeviceId(Store& store, const QString& deviceId)
{
    // The form is tested first, so the store is searched only for ids that lack it.
    const bool isPublic = Store::HasPublicIdForm(deviceId) || store.IdOfPublicId(deviceId).has_value();
    Require(!isPublic, "شناسهٔ این دستگاه پذیرفته نیست.");
}

void AccountChecks::RequireOwnUids(const std::vector<PlayerStruct>& cards)
{
    std::set<std::int64_t> uids;
    // An insert reports false for a uid already in the set, so 7, 9, 7 fails at the third card, as
    // does zero or a negative uid; an empty list passes.
    for (const PlayerStruct& card : cards)
        Require(card.uid > 0 && uids.insert(card.uid).second);
}
