/*
 * Declares the state and the steps of buying, awaiting and showing a match analysis, once for both
 * levels. The two singletons differ in the AnalyzeType that they pass to the shared base, and each
 * has its own view, fixture and countdown. InitializeData must come first, since the storage key
 * is read from the opened fixture.
 */
#pragma once

#include "core/model/AnalyzedMatches.h"
#include "core/util/Countdown.h"
#include "engine/scene/SceneSingleton.h"
#include "season/calendar/ScheduledMatch.h"

BOOST_DEFINE_ENUM_CLASS(AnalyzeStage, NotStarted, Running, Ready)

/// One level of analysis of the opened fixture: its purchase, its countdown and its result.
class AbstractAnalyzeController {
public:
    struct View {
        AnalyzeStage stage = AnalyzeStage::NotStarted;
        int analyzeCost = 0;
        // Meaningful while the stage is Running, and worked out anew at each tick.
        int finishAnalyzeCost = 0;
        QString timerTxt;
        // The share of the waiting time that has passed, 1 once the result shows.
        float fill = 0;
        QString overallTxt;
        QString formationTxt;
        QString tacticTxt;
        /// Only the advanced level shows these.
        QString suggestedFormation;
        QString suggestedTactic;
    } view;

    void InitializeData(const ScheduledMatch& match);

    Task<> StartAnalyze();
    Task<> ForceFinishAnalyze();

protected:
    explicit AbstractAnalyzeController(AnalyzeType analyzeType) : _analyzeType(analyzeType) {}

private:
    /// The stored analysis of the opened fixture, or null.
    const AnalyzeData* Stored() const;
    // The level goes into the key, so that one fixture can have a stored analysis for each level.
    QString Key() const { return _match.MatchData->MatchUniqueId(_analyzeType); }

    void Refresh();
    void ResetAll();
    void InitializeTimer(const AnalyzeData& data);
    void AnalyzeTimerHandler(double secondsLeft);
    void DisplayAnalyzedData(const AnalyzeData& data);

    AnalyzeType _analyzeType;
    ScheduledMatch _match;
    // Seconds left at the last tick, sent along when the user pays to finish early.
    double _analyzeTimer = 0;
    Countdown _countdown;
};

class BasicAnalyzeController : public SceneSingleton<BasicAnalyzeController>, public AbstractAnalyzeController {
public:
    BasicAnalyzeController() : AbstractAnalyzeController(AnalyzeType::Basic) {}
};

class AdvanceAnalyzeController : public SceneSingleton<AdvanceAnalyzeController>, public AbstractAnalyzeController {
public:
    AdvanceAnalyzeController() : AbstractAnalyzeController(AnalyzeType::Advance) {}
};

BOOST_DESCRIBE_STRUCT(AbstractAnalyzeController::View, (),
                      (stage, analyzeCost, finishAnalyzeCost, timerTxt, fill, overallTxt, formationTxt, tacticTxt,
                       suggestedFormation, suggestedTactic))
BOOST_DESCRIBE_STRUCT(BasicAnalyzeController, (), (StartAnalyze, ForceFinishAnalyze))
BOOST_DESCRIBE_STRUCT(AdvanceAnalyzeController, (), (StartAnalyze, ForceFinishAnalyze))
