#pragma once

#include "core/model/Progress.h"
#include "core/model/Resources.h"
#include "engine/tasks/Task.h"
#include "net/records/EndMatchRecords.h"
#include "season/calendar/ScheduledMatch.h"

/// What one ended match does to the user's club, and the upload that tells the server of it.
class CompetitionPlayerStuffAfterMatch {
public:
    explicit CompetitionPlayerStuffAfterMatch(ScheduledMatch match) : _match(std::move(match)) {}

    /// Runs down the contracts, tires and heals the squad, counts the tasks and works out the rewards.
    Task<> PerMatch();
    /// What the competitions that ended on this day pay.
    void AddFinish(const std::optional<ResourceCollection>& rewards, int placePoints);
    /// True when the server has taken the match. Its wallet is then parked until the counters are in sight.
    Task<bool> RequestToServer();

    /// How the server has taken a new season.
    enum class SeasonSave {
        Taken,
        /// By its rules: the season was not one that it would start.
        Refused,
        /// The connection-lost panel shows.
        Unanswered,
    };

    /// Uploads a new season.
    static Task<SeasonSave> SaveLeague();

private:
    MatchStats Stats() const;
    void TrackMatch() const;
    Task<> CampaignStuff() const;
    void CompleteRecord();

    ScheduledMatch _match;
    EndMatchDataStruct _requestData;
    LeaderboardTicket ticketTemp;
};
