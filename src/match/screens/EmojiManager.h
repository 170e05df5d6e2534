#pragma once

#include "engine/scene/SceneSingleton.h"

#include <boost/describe/class.hpp>

/// The emoji on display for one side.
struct ShownEmoji {
    /// Empty for none.
    QString picture;
    /// Grows with every emoji, so that the same one sent again appears anew.
    int serial = 0;
};

/// The emoji that the user sends during a match. The opponent replies only after `SetPlayer` has told him to.
class EmojiManager : public SceneSingleton<EmojiManager> {
public:
    struct View {
        std::vector<QString> emojies;
        bool panel = false;
        bool delaySend = false;
        /// The user's, whichever side he plays, and the opponent's.
        ShownEmoji home;
        ShownEmoji away;
    } view;

    EmojiManager();

    void ActivePanel();
    void ClosePanel() { view.panel = false; }
    void ShowPlayerEmoji(int index);

    // The opponent's replies.
    void SetPlayer(bool isActivate);
    void StartMatch();
    void GoalScored();
    void GoalConceded();
    void WinLose(bool win);

private:
    void Show(ShownEmoji& display, int index);
    Task<> PauseSending();
    void Answer();
    void MaybeReply(int percent, int firstIndex, int lastIndex);
    Task<> ReplyAsync(int index);
    Task<> SpamAsync();

    bool _isActivate = false;
    bool _isEndMatch = false;
    bool _isAiSilent = false;
    TaskScope _reply;
    TaskScope _spam;
};

BOOST_DESCRIBE_STRUCT(ShownEmoji, (), (picture, serial))
BOOST_DESCRIBE_STRUCT(EmojiManager::View, (), (emojies, panel, delaySend, home, away))
BOOST_DESCRIBE_STRUCT(EmojiManager, (), (ActivePanel, ClosePanel, ShowPlayerEmoji))
