/*
 * Refuses a format whose groups and bracket do not fit together, so that the draw and the choice
 * of qualifiers can index without checks of their own.
 */
#include "season/competitions/TournamentFormat.h"

#include "engine/base/Error.h"
#include "season/competitions/KnockoutHelper.h"

void CheckTournamentFormat(int teamCount, const GroupStageConfig& groups, const KnockoutStageConfig& bracket)
{
    const std::int64_t groupCount = groups.NumberOfGroups; // Stored numbers may be anything, so products are wide.
    if (teamCount != groupCount * groups.TeamsPerGroup)
        throw Error(QString("تعداد تیم‌ها باید برابر %1 باشد.")
                        .arg(groupCount * groups.TeamsPerGroup));

    // The places that direct qualifiers leave open: 16 - 6 * 2 = 4. A group has one third to
    // offer, hence the limit by the number of groups.
    const std::int64_t thirds = bracket.BracketSize - groupCount * groups.QualifiersPerGroup;
    if (thirds < 0)
        throw Error(
            "تعداد صعودکننده‌های مستقیم بیشتر از ظرفیت جدول حذفی است.");
    if (thirds > groupCount)
        throw Error(
            "تعداد تیم‌های سوم مورد نیاز بیشتر از تعداد گروه‌ها است!");

    KnockoutHelper::CheckBracketSize(bracket.BracketSize);
    const bool hasQualifiers = groups.QualifiersPerGroup >= 0 && groups.QualifiersPerGroup <= groups.TeamsPerGroup;
    // A third must exist and must not have qualified directly already, or it would enter the
    // bracket twice.
    const bool hasThirdsToSpare = groups.TeamsPerGroup >= 3 && groups.QualifiersPerGroup < 3;
    if (groups.TeamsPerGroup < 2 || !hasQualifiers || (thirds > 0 && !hasThirdsToSpare))
        throw Error("The groups cannot fill the bracket");
}
