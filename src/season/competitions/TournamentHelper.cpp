/*
 * Supplies the colours and labels under which tournaments are shown. A fixture's label comes from
 * its group, or else from its round, which the competition finds by position and KnockoutHelper
 * names.
 */
#include "season/competitions/TournamentHelper.h"

#include "engine/base/Lists.h"
#include "season/competitions/KnockoutHelper.h"

QColor TournamentHelper::GetTournamentColor(TournamentType type)
{
    using enum TournamentType;
    static const std::map<TournamentType, QColor> colors = {
        {FIFA_WorldCup, "#3CAC3B"},        {FIFA_ClubWorldCup, "#EFCB61"},           {UEFA_ChampionsLeague, "#0A1B51"},
        {UEFA_EuropaLeague, "#FF8F03"},    {UEFA_EuropaConferenceLeague, "#00C317"}, {AFC_ChampionsLeague, "#4E2F7D"},
        {AFC_ChampionsLeague2, "#262EAD"}, {AFC_ChallengeLeague, "#FF794C"},
    };
    return colors.contains(type) ? colors.at(type) : Qt::white;
}

QString TournamentHelper::GetGroupName(int groupIndex)
{
    // Index 0 becomes the letter A and index 7 becomes H.
    return QString("گروه %1").arg(QChar('A' + groupIndex));
}

QString TournamentHelper::GetStageName(const CompactMatchData& match, const TournamentCompetition& competition)
{
    if (match.Stage == TournamentCompetition::GroupStage)
        return GetGroupName(match.GroupIndex);

    // MatchIndex keeps only the low byte of the position, which is enough to tell the ties of a bracket apart.
    const int bracketStart = competition.KnockoutMatchStartIndex();
    // The cast takes the difference modulo 256. With the bracket at 300, position 305 is stored as
    // 49; 49 - 300 = -251 becomes 5, and 300 + 5 gives 305 again. This holds for offsets below
    // 256.
    const int position = bracketStart + static_cast<std::uint8_t>(match.MatchIndex - bracketStart);
    return KnockoutHelper::GetRoundName(competition.GetKnockoutRoundForMatch(position), competition.GetBracketSize());
}
