/*
 * Turns competition enumerators, or their names, into display names through three constant tables.
 * RowOf guards each table access, and the getters choose what stands in for a missing row. Get
 * starts from a sub-type string, and GetName from a league and the mode being played.
 */
#include "season/reference/LeagueNameHelper.h"

#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

namespace {

// Each table is in the order of its enumeration.

struct LeagueNames {
    const char* name;
    // Empty for a league without a cup; GetName then returns an empty string in the cup modes.
    std::optional<CupType> cup;
};

constexpr LeagueNames Leagues[] = {
    {"لیگ خلیج فارس", CupType::Iran_HazfiCup},
    {"لیگ برتر انگلیس", CupType::England_FACup},
    {"لالیگا اسپانیا", CupType::Spain_CopaDelRey},
    {"سری آ ایتالیا", CupType::Italy_CoppaItalia},
    {"بوندسلیگا آلمان", CupType::Germany_DFBPokal},
    {"لیگ یک فرانسه", CupType::France_CoupeDeFrance},
    {"لیگ آزادگان", std::nullopt},
    {"لیگ حرفه‌ای عربستان", CupType::Saudi_KingsCup},
    {"لیگ ستارگان", CupType::StarsCup},
    {"لیگ پرتغال", CupType::Portugal_TacaDePortugal},
};

constexpr const char* Cups[] = {
    "جام حذفی ایران", "اف ای کاپ انگلیس", "کوپا دل ری اسپانیا", "کوپا ایتالیا",    "دی اف بی پوکال آلمان",
    "کوپ دو فرانس",   "جام حذفی عربستان", "جام حذفی ستارگان",   "جام حذفی پرتغال",
};

constexpr const char* Tournaments[] = {
    "جام جهانی",
    "جام باشگاه‌های جهان",
    "لیگ قهرمانان اروپا",
    "لیگ اروپا",
    "لیگ کنفرانس اروپا",
    "لیگ نخبگان آسیا",
    "لیگ قهرمانان آسیا سطح 2",
    "چلنج کاپ آسیا",
};

constexpr auto Unnamed = "None";

/// Null for a member beyond the table.
const auto* RowOf(const auto& table, auto member)
{
    // The enumerator's value is the row number, so a member inserted or moved in the enumeration
    // needs the same change in its table, or the rows after it name the wrong competitions.
    const int index = static_cast<int>(member);
    return HasIndex(table, index) ? &table[index] : nullptr;
}

} // namespace

QString LeagueNameHelper::GetLeagueName(LeagueType league)
{
    const LeagueNames* names = RowOf(Leagues, league);
    return names ? names->name : Unnamed;
}

QString LeagueNameHelper::GetCupName(CupType cup)
{
    // None is looked up as StarsCup and so takes that cup's name, not "None".
    const auto* name = RowOf(Cups, cup == CupType::None ? CupType::StarsCup : cup);
    return name ? *name : Unnamed;
}

QString LeagueNameHelper::GetTournamentName(TournamentType tournament)
{
    const auto* name = RowOf(Tournaments, tournament);
    return name ? *name : Unnamed;
}

QString LeagueNameHelper::GetName(LeagueType league, LeagueMode mode)
{
    // Tested before the lookup, so the answer is "VS" even for a league that has no row.
    if (mode == LeagueMode::onlineVs)
        return "VS";
    const LeagueNames* names = RowOf(Leagues, league);
    if (!names)
        return "";
    if (mode == LeagueMode::offlineLeague || mode == LeagueMode::offlineLeagueEnergy)
        return names->name;
    // Every remaining mode is answered with the cup: the second row gives "لیگ برتر انگلیس" in
    // offlineLeague but "اف ای کاپ انگلیس" here.
    return names->cup ? GetCupName(*names->cup) : "";
}

QString LeagueNameHelper::Get(CompetitionType type, const QString& subType)
{
    if (type == CompetitionType::League)
        return GetLeagueName(EnumParser<LeagueType>::Parse(subType));
    if (type == CompetitionType::Knockout)
        return GetCupName(EnumParser<CupType>::Parse(subType));
    // Any type other than League and Knockout is parsed as a tournament.
    return GetTournamentName(EnumParser<TournamentType>::Parse(subType));
}
