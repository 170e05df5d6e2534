#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/calendar/SeasonCalendar.h"
#include "shell/navigation/CanvasType.h"

/// Runs the season: loads it from the server, starts a new one, and plays it day by day. It does one of these at a
/// time, and ignores a request for another meanwhile.
class SeasonManager : public SceneSingleton<SeasonManager> {
public:
    /// Where a new season opens.
    static constexpr CanvasType mainCanvas = CanvasType::Home;

    SeasonCalendar Calendar;

    SeasonManager();

    /// Replaces whatever is under way with the server's season, and settles a day that was left unfinished.
    void LoadSeason();
    void StartNewSeason(LeagueType selectedLeague);
    /// Plays the user's first unplayed fixture of that day.
    void PlayMatchDay(const CalendarDay& day);
    /// The user has left the result: once the day is settled, its rewards are shown.
    Task<> FinishMatch();

    bool IsBusy() const { return _flow.IsRunning(); }

    /// The user's first unplayed fixture.
    std::optional<ScheduledMatch> NextUserMatch() const;

    void RebuildCalendar();

private:
    /// A day whose match the user watched to its end, until its upload has gone through.
    struct WatchedDay {
        QString competitionId;
        int matchIndex = 0;
        /// Where the match was started from, and where its result leads.
        std::optional<CanvasType> screen;

        bool Is(const ScheduledMatch& match) const;
    };

    Task<> LoadOrCreateSeason();
    Task<> StartNewSeasonAsync(LeagueType selectedLeague);
    Task<> Play(ScheduledMatch userMatch);
    void AnnounceSeason();
    void ShowRewards();
    /// A watched day that has been uploaded on a second try: its result, if it still shows, and then its rewards,
    /// lead where the match was started from.
    void EndWatchedDay(const WatchedDay& day);

    TaskScope _flow;
    /// From the upload of a day until its rewards are shown.
    bool _hasRewardsToShow = false;
    std::shared_ptr<Competition> _finishedComp;
    /// After a season that the server refused: the leagues are offered again once the account has come back.
    bool _isOfferingLeagues = false;
    std::optional<WatchedDay> _watchedDay;
};
