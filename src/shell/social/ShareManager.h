#pragma once

#include <QString>

/// Shares an invitation to the game.
class ShareManager {
public:
    /// The text carries the user's invite code and the download link of this installation's market.
    static void ShareText(const QString& code);
};
