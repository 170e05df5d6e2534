/*
 * Shows the user's emojis and lets the opponent answer at random. A pick goes through
 * ShowPlayerEmoji, which also starts the pause before the next one; the opponent's reactions go
 * through MaybeReply, which holds the conditions and the odds, to a delayed ReplyAsync. SetPlayer
 * draws the opponent's temper, so it has to come before the match events.
 */
#include "match/screens/EmojiManager.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/http/Http.h"
#include "match/realtime/MatchSimulatorVisual.h"

namespace {

constexpr int EmojiCount = 12;
constexpr double SendPauseSeconds = 3;

// The pictures run from glad through surprised to unhappy.
constexpr int Glad = 0;
constexpr int Surprised = 4;
constexpr int Unhappy = 8;

} // namespace

EmojiManager::EmojiManager()
{
    for (int number = 1; number <= EmojiCount; ++number)
        view.emojies.push_back("emoji/" + QString::number(number));
    Listen(MatchSimulatorVisual::OnMatchEnd, &EmojiManager::ClosePanel);
}

void EmojiManager::ActivePanel()
{
    // During the pause a press closes the panel instead of opening it.
    view.panel = !view.delaySend;
}

void EmojiManager::ShowPlayerEmoji(int index)
{
    if (!Http::IsNetworkReachable()) {
        view.home.picture.clear();
        return;
    }
    if (view.delaySend || !HasIndex(view.emojies, index))
        return;
    ClosePanel();
    Show(view.home, index);
    // Runs on its own, so that the opponent's answer need not wait for the pause to end.
    Run(PauseSending());
    Answer();
}

void EmojiManager::Show(ShownEmoji& display, int index)
{
    display = {view.emojies[index], display.serial + 1};
}

Task<> EmojiManager::PauseSending()
{
    view.delaySend = true;
    co_await Delay(SendPauseSeconds);
    view.delaySend = false;
}

void EmojiManager::SetPlayer(bool isActivate)
{
    _isActivate = isActivate;
    _isEndMatch = false;
    _isAiSilent = Utilities::RandomBool(15);
    // An old loop must stop here, because clearing `_isEndMatch` would let it carry on. The two
    // draws leave 85% who reply at all, and a fifth of those, 17% overall, also send emojis
    // unprompted.
    _spam.Stop();
    if (!_isAiSilent && Utilities::RandomBool(20))
        _spam.Run(SpamAsync());
}

void EmojiManager::StartMatch()
{
    view.home.picture.clear();
    view.away.picture.clear();
    Answer();
}

void EmojiManager::Answer()
{
    MaybeReply(40, Glad, Unhappy);
}

void EmojiManager::GoalScored()
{
    MaybeReply(60, Glad, Surprised);
}

void EmojiManager::GoalConceded()
{
    MaybeReply(45, Surprised, Unhappy);
}

void EmojiManager::WinLose(bool win)
{
    if (win)
        GoalScored();
    else
        GoalConceded();
    // Set last, since MaybeReply refuses once it is set and the reaction to the result would be
    // lost.
    _isEndMatch = true;
}

void EmojiManager::MaybeReply(int percent, int firstIndex, int lastIndex)
{
    if (_isActivate && !_isAiSilent && !_isEndMatch && Utilities::RandomBool(percent))
        _reply.Replace(ReplyAsync(Utilities::Random(firstIndex, lastIndex)));
}

Task<> EmojiManager::ReplyAsync(int index)
{
    co_await Delay(Utilities::RandomFloat(0.5f, 2));
    if (Http::IsNetworkReachable())
        Show(view.away, index);
    else
        view.away.picture.clear();
}

Task<> EmojiManager::SpamAsync()
{
    const int period = Utilities::Random(3, 7);
    co_await Delay(2);
    while (!_isEndMatch) {
        // Each turn has only a 40% chance, so a period of 5 seconds gives one about every 12.5
        // seconds on average.
        Answer();
        co_await Delay(period);
    }
}
