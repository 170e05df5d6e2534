/*
 * Walks a club through the game by taps and the back key, saving numbered pictures on the way.
 * Destinations come in two kinds: screens, which CanvasManager reports by CanvasType and which
 * TapInto and BackTo wait for, and panels, which are awaited by item name and left through Close.
 * VisitHeader and the visits that the first test runs after it start from Home, so each must
 * finish there before the next begins. The picture counter is shared by the whole visit, so adding
 * a picture renumbers those that follow. The second test checks the layout of a wide window.
 */
#include "club/stadium/StadiumManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "engine/reflect/EnumParser.h"
#include "season/store/DataManager_League.h"
#include "shell/navigation/CanvasManager.h"
#include "support/Journey.h"
#include "support/LiveMatch.h"
#include "support/SeasonSteps.h"

#include <QQuickItem>

namespace {

/// A new club that has joined a season visits every screen, tab and panel that a user meets, and leaves each by the
/// back key. The pictures are saved as screens/tour-NN-name.png, in the order of the visit.
class TourJourney : public Journey {
protected:
    static constexpr int Plenty = 100'000;

    static void GivePlenty(Account& account)
    {
        account.res->gem = Plenty;
        account.res->coin = Plenty;
        account.res->energy = 20;
    }

    /// The new-club steps, then enough of everything to open whatever the tour passes.
    void StartANewClub()
    {
        Launch();
        Type("manager-name", "آرش کمانگیر");
        Shot("starter-name");
        Tap("next");
        Tap("club", 2);
        Shot("starter-chooser");
        Tap("club-chooser/confirm");
        Type("club-name", "شیران البرز");
        Shot("starter-club");
        Tap("finish");
        Shot("starter-finish");
        Tap("start-game");
        See("to-Formation");
        SeeNo("loading");
        // The edit is made on the server while the game is running; the restart makes the game
        // load the account again and show the new amounts.
        server.Edit(GivePlenty);
        Restart();
        Shot("home-new-club");
    }

    void JoinASeason()
    {
        OpenScreen(CanvasType::Compotiton);
        Shot("league-cards");
        Tap("league-Iran_Azadegan");
        Shot("league-join");
        Tap("join/accept");
        See("nations");
        Shot("national-teams");
        Tap("nation-iran");
        See("to-Compotiton/next-match");
        Shot("home-next-match");
    }

    void Shot(const QString& name, double settleSeconds = 1)
    {
        // The counter is raised before use and padded to two digits, so the first picture of the
        // tour is tour-01-starter-name. From 100 on the number simply takes three digits.
        Screenshot(QString("%1-%2-%3").arg(_prefix).arg(++_shots, 2, 10, QChar('0')).arg(name), settleSeconds);
    }

    // A screen counts as shown when CanvasManager reports it as its controller, whatever controls
    // happen to be visible.
    static bool Showing(CanvasType screen) { return CanvasManager::Ins().LasrController() == screen; }

    /// Taps the control and waits until it has led to that screen.
    void TapInto(const QString& control, CanvasType screen)
    {
        Tap(control);
        WaitUntil([&] { return Showing(screen); }, "the screen " + EnumName(screen));
    }

    // The control's name is built from the enumerator, so CanvasType::Pack is opened by "to-Pack".
    // Renaming either one alone breaks the tour, and that includes the spelling of Compotiton.
    void OpenScreen(CanvasType screen) { TapInto("to-" + EnumName(screen), screen); }

    void BackTo(CanvasType screen)
    {
        // One press must lead straight to the given screen. Waiting for it keeps the next tap from
        // landing on the screen that is being left.
        PressBack();
        WaitUntil([&] { return Showing(screen); }, "the way back to " + EnumName(screen));
    }

    /// Presses back and waits until the panel has gone.
    void Close(const QString& panel)
    {
        PressBack();
        SeeNo(panel);
    }

    /// Taps the control, saves the panel that it opens, and closes it again.
    void Peek(const QString& control, const QString& panel, const QString& name)
    {
        // The control must open the panel directly, and a single back press must close it. Panels
        // that need a step in between, such as the pack reveal, are handled by hand.
        Tap(control);
        See(panel);
        Shot(name);
        Close(panel);
    }

    /// Opens each tab and saves it as `prefix-<tab>`.
    void ShotTabs(const QString& prefix, const QStringList& tabs)
    {
        for (const QString& tab : tabs) {
            Tap("tab-" + tab);
            // The tab keeps its case in the control's name but not in the picture's: "Gem" under
            // "shop" taps "tab-Gem" and saves "shop-gem". The last tab of the list stays open
            // afterwards.
            Shot(prefix + "-" + tab.toLower());
        }
    }

    void VisitHeader()
    {
        Tap("to-Shop");
        See("shop");
        ShotTabs("shop", {"Gem", "Coin", "TToken", "Analyzetoken", "Booster", "Skill", "Extra", "PromoCode"});
        Close("shop");

        OpenScreen(CanvasType::Campaign);
        Shot("campaigns");
        Peek("campaign", "campaign-details", "campaign-details");
        BackTo(CanvasType::Home);

        Peek("to-TeamWeek", "team-of-the-week", "team-of-the-week");

        OpenScreen(CanvasType::Account);
        ShotTabs("account",
                 {"Profile", "Task", "DailyReward", "Social", "Invite", "AccountInfo", "Settings", "Achievements"});
        // ShotTabs has left the Achievements tab open, so the profile is opened again to reach its
        // club button.
        Tap("tab-Profile");
        Peek("change-club", "club-chooser", "club-chooser");
        BackTo(CanvasType::Home);

        OpenScreen(CanvasType::Settings);
        Shot("settings");
        BackTo(CanvasType::Home);

        Peek("to-Inbox", "inbox", "inbox");
    }

    void VisitCompetitions()
    {
        OpenScreen(CanvasType::Compotiton);
        Shot("competitions");
        Peek("fixtures", "fixture-list", "fixtures");

        // The list comes from the season that was joined, so the tour follows whatever
        // competitions are active. The Id finds the tab, and the SubType names the pictures.
        for (const auto& competition : DataManager_League::ActiveCompetitions())
            VisitCompetition(competition->Id, competition->SubType());

        Tap("analyze");
        See("analysis");
        Shot("analysis");
        Tap("analysis/fixture");
        ShotTabs("analysis", {"Basic", "Advance"});
        // The start panel was opened from the analysis, so the two are closed in the reverse
        // order, one back press for each.
        Close("start-analysis");
        Close("analysis");

        Peek("view-opponent", "confirm", "opponent-confirm");
        BackTo(CanvasType::Home);
    }

    /// Its overview, and each of the tables that it offers.
    void VisitCompetition(const QString& id, const QString& name)
    {
        Tap("tab-" + id);
        Shot(name.toLower());
        for (const QString& section : {"table", "groups", "bracket"}) {
            // Competitions differ in the tables they offer, and a section without a button is
            // passed over. One that has just a table yields its overview, the table and the
            // scorers.
            if (!Sees("open-" + section))
                continue;
            Tap("open-" + section);
            See("competition-stats");
            Shot(name.toLower() + "-" + section);
            Tap("tab-scorers");
            // A competition with two sections gets two scorers pictures of the same name, which
            // the number in front keeps apart.
            Shot(name.toLower() + "-scorers");
            Close("competition-stats");
        }
    }

    void VisitLineUp()
    {
        OpenScreen(CanvasType::Formation);
        Shot("lineup");
        Peek("formation", "formations", "formation-chooser");
        Peek("tactic", "tactics", "tactic-chooser");

        // The card is chosen from the squad at run time, as the last of the players on the board,
        // and its uid gives the name of the control.
        const PlayerPtr striker = DataManager::data->squad.OnBoardPlayers().back();
        Tap("card-" + QString::number(striker->uid));
        See("details");
        ShotTabs("details", {"stats", "boosters", "skills"});
        Close("details");

        TapInto("head-coach", CanvasType::Staff);
        Shot("staff-from-lineup");
        BackTo(CanvasType::Formation);
        BackTo(CanvasType::Home);
    }

    void VisitPacks()
    {
        OpenScreen(CanvasType::Pack);
        Shot("packs");
        Peek("pack-legends/total-players", "pack-viewer", "pack-viewer");

        Tap("pack-legends/open-one");
        See("confirm");
        Shot("pack-confirm");
        Tap("confirm");
        // The pack is really opened here, not just looked at, and the reveal gets a longer wait
        // than the other panels. It is left by its own button and must be gone before the back key
        // can lead Home.
        See("reveal/continue", 60);
        Shot("pack-reveal");
        Tap("reveal/continue");
        SeeNo("reveal");
        BackTo(CanvasType::Home);
    }

    void VisitClub()
    {
        OpenScreen(CanvasType::Club);
        Shot("club");

        TapInto("to-Stadium", CanvasType::Stadium);
        Shot("stadiums");
        Peek("stadium-Nakhlestan", "buy-stadium", "stadium-buy");
        // The tabs belong to the club's current stadium, so its id is asked from the manager; the
        // stadium looked at just before opens a purchase instead.
        Tap("stadium-" + StadiumManager::Ins().view.currentStadium.id);
        ShotTabs("stadium", {"PitchQuality", "TicketPrice", "Capacity", "Parking", "Shop", "Sponser"});
        Close("select-stadium");
        BackTo(CanvasType::Club);

        TapInto("post-HeadCoach", CanvasType::Staff);
        ShotTabs("staff", {"HeadCoach", "TrainingCoach", "Doctor"});
        Peek("staff-" + StaffCatalogue::Doctors.front().id, "staff-details", "staff-details");
        BackTo(CanvasType::Club);

        // Fuse is opened from the club screen, not from Home, which is why two steps back follow.
        OpenScreen(CanvasType::Fuse);
        Shot("fuse");
        Peek("Slot1", "picker", "fuse-picker");
        BackTo(CanvasType::Club);
        BackTo(CanvasType::Home);
    }

    void VisitContests()
    {
        OpenScreen(CanvasType::Tournament);
        Tap("tab-events");
        Shot("events");
        Tap("event-Running");
        See("event");
        ShotTabs("event", {"board", "prizes"});
        Close("event");
        Tap("tab-raids");
        Shot("raids");
        Tap("raid-sprint");
        // Entering the raid may or may not ask for confirmation; both ways must end at the raid
        // panel.
        if (Sees("confirm"))
            Tap("confirm");
        See("raid");
        ShotTabs("raid", {"Main", "Table", "TableReward", "Roles"});
        Close("raid");
        BackTo(CanvasType::Home);

        OpenScreen(CanvasType::Standing);
        ShotTabs("leaderboard", {"Weekly", "Monthly", "Lifetime"});
        Peek("choose-league", "انتخاب لیگ", "leaderboard-leagues");
        Peek("rules", "راهنمای امتیازها", "leaderboard-rules");
        Tap("manager-row");
        See("public-profile");
        ShotTabs("public-profile", {"eleven", "trophies", "badges"});
        Close("public-profile");
        BackTo(CanvasType::Home);

        OpenScreen(CanvasType::TransferWindows);
        Shot("transfers");
        BackTo(CanvasType::Home);

        OpenScreen(CanvasType::Prize);
        See("draw-picture");
        Shot("prize-draw");
        BackTo(CanvasType::Home);
    }

    void PlayAMatch()
    {
        SeasonSteps::StartNextMatch(*this);
        See("matchIntro");
        Shot("match-intro", 1.6);
        LiveMatch::SkipIntro(*this);
        // Lets the match run for a while, so that the picture shows play under way before it is
        // skipped.
        Wait(20);
        Shot("match-play");
        Tap("skipMatch");
        See("matchResult");
        Shot("match-result", 2);
        LiveMatch::CloseResult(*this);
        // The rewards can begin with either of two items, so whichever appears first ends the
        // wait.
        WaitUntil([&] { return Sees("finish") || Sees("experience"); }, "the rewards");
        Shot("match-experience", 2);
        SeasonSteps::CloseRewards(*this);
    }

    /// Numbers the pictures of another visit apart from the tour's.
    void NameShotsAs(const QString& prefix)
    {
        // Starting the count again gives the new visit its own sequence: after "tour-wide" the
        // first picture is tour-wide-01-home.
        _prefix = prefix;
        _shots = 0;
    }

private:
    QString _prefix = "tour";
    int _shots = 0;
};

// The order matters: the club must exist before it can join a season, and the competitions and the
// match need that season.
TEST_F(TourJourney, EveryScreenTabAndPanelIsShownAndLeftByTheBackKey)
{
    StartANewClub();
    JoinASeason();
    VisitHeader();
    VisitCompetitions();
    VisitLineUp();
    VisitPacks();
    VisitClub();
    VisitContests();
    PlayAMatch();
    BackTo(CanvasType::Home);
    Shot("home-after-match");
}

TEST_F(TourJourney, AWindowOf21By9WidensTheMainScreens)
{
    constexpr QSize UltraWide(1680, 720);
    LaunchWithClub(GivePlenty);
    SeasonSteps::JoinLeague(*this);
    NameShotsAs("tour-wide");
    Window().resize(UltraWide);
    Shot("home");
    // The tiles widen with the window instead of standing in a 16:9 box in its middle.
    constexpr qreal Margin = 48;
    const auto sceneBounds = [&](const QString& name) {
        // boundingRect() is in the item's own coordinates; mapping it to the scene makes it
        // comparable with the window's edges.
        const QQuickItem* item = Find(name);
        return item->mapRectToScene(item->boundingRect());
    };
    // At a height of 720 a centred 16:9 box would be 1280 wide and reach from 200 to 1480. The
    // tiles must instead pass 1632 on the right and start before 48 on the left, which such a box
    // would fail on both sides.
    EXPECT_GT(sceneBounds("to-Club").right(), UltraWide.width() - Margin);
    EXPECT_LT(sceneBounds("to-Pack").left(), Margin);
    for (CanvasType screen : {CanvasType::Compotiton, CanvasType::Formation, CanvasType::Pack, CanvasType::Club,
                              CanvasType::Tournament, CanvasType::Standing}) {
        OpenScreen(screen);
        Shot(EnumName(screen).toLower());
        BackTo(CanvasType::Home);
    }
    SeasonSteps::StartNextMatch(*this);
    LiveMatch::SkipIntro(*this);
    Shot("match");
}

} // namespace
