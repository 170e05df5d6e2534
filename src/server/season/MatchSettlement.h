#pragma once

#include "net/records/EndMatchRecords.h"
#include "season/aftermatch/SeasonRewards.h"
#include "server/Call.h"
#include "server/season/PlayedMatch.h"

/// Books one uploaded match on the caller's account. The match is played on the device, so its score is believed;
/// everything that is claimed for that score is cut down to what the rules can pay.
class MatchSettlement {
public:
    /// `finished` are the competitions that this upload has brought to their end, and `seasonLeague` is the sub-type
    /// of the season's league, the one board that its points may go to.
    MatchSettlement(Call& call, const EndMatchDataStruct& upload, Competitions finished, QString seasonLeague);

    void Run();

private:
    void ReadMatch();
    void PayMatch();
    void PayFinishes();
    void AddPoints();
    void StoreCards();
    void StoreContract(const QString& text);

    Call& _call;
    Account& _account;
    const EndMatchDataStruct& _upload;
    Competitions _finished;
    QString _seasonLeague;

    PlayedMatch _match;
    bool _isHome = false;
    SeasonRewards::MatchReward _reward;
};
