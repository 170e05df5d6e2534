/*
 * Works out when steps open and moves the user's record through them, one step at most for each
 * report.
 */
#include "events/campaign/CampaignDto.h"

#include "engine/base/Lists.h"

DateTime CampaignDto::OpeningOfStep(int index) const
{
    // Whole days only: with 2 steps per day, steps 0 and 1 open at the start and steps 2 and 3 a
    // day later. The test for 0 also avoids a division by zero.
    return startTime + TimeSpan::Days(stepsPerDay == 0 ? 0 : index / stepsPerDay);
}

const StepDto* CampaignDto::OpenStep(int progression, DateTime now) const
{
    return HasIndex(steps, progression) && OpeningOfStep(progression) <= now ? &steps[progression] : nullptr;
}

CampaignCollectionItem& CampaignDto::RecordIn(Campaign& progress) const
{
    if (CampaignCollectionItem* record = FindBy(progress.items, &CampaignCollectionItem::campaignId, campaignId))
        return *record;
    return progress.items.emplace_back(CampaignCollectionItem{.campaignId = campaignId});
}

CampaignReportReply CampaignDto::Advance(Campaign& progress, int amount, DateTime now) const
{
    if (!IsRunning(now))
        return {};
    CampaignCollectionItem& record = RecordIn(progress);
    const StepDto* step = OpenStep(record.progression, now);
    if (!step)
        return {};

    // With a target of 5 and 3 reached, an amount of 4 covers the 2 that are left, so the step
    // completes and the count restarts at 0.
    const bool isCompleted = amount >= step->condition.target - record.conditionTarget;
    record.conditionTarget = isCompleted ? 0 : record.conditionTarget + amount;
    if (isCompleted)
        ++record.progression;
    return {true, isCompleted, record.progression, record.conditionTarget};
}
