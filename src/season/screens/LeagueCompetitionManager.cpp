/*
 * Runs the confirmation dialog: Active stores the league and fills the texts, and Accept closes
 * the panels and announces the choice. Events control the league cards.
 */
#include "season/screens/LeagueCompetitionManager.h"

#include "engine/reflect/EnumParser.h"
#include "season/LeagueEvents.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"
#include "shell/navigation/CanvasManager.h"

LeagueCompetitionManager::LeagueCompetitionManager()
{
    Listen(LeagueEvents::OnSeasonLoaded, [this](bool hasSeason) { view.signupPanel = !hasSeason; });
    Listen(CanvasManager::OnCanvasShown, [this](CanvasType canvas) {
        // Leaving the competition canvas closes only the cards for a new season; signupPanel
        // changes only when a season load is reported.
        if (canvas != CanvasType::Compotiton)
            CloseLeagues();
    });
}

void LeagueCompetitionManager::Active(LeagueType league)
{
    // The sentences bring their own word for "league", which many of the names begin with too.
    QString name = LeagueNameHelper::GetLeagueName(league);
    // "لیگ برتر انگلیس" becomes "برتر انگلیس", while "لالیگا اسپانیا" stays whole. The space in
    // the prefix limits the cut to a separate word.
    if (const QString word = "لیگ "; name.startsWith(word))
        name.remove(0, word.size());

    _league = league;
    view.panel = true;
    view.title = "شرکت در لیگ " + name;
    view.description = "آیا از شرکت در لیگ " + name + " مطمئن هستید؟";
    view.icon = CompetitionLogoHolder::League(EnumName(league));
}

void LeagueCompetitionManager::Accept()
{
    // The exchange closes the dialog and tells whether it was open, so a second press, or one
    // after Cancel, raises nothing.
    if (!std::exchange(view.panel, false))
        return;
    CloseLeagues();
    LeagueEvents::OnSelectLeague.Raise(_league);
}
