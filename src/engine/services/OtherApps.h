#pragma once

#include <QString>

/// Hands things over to the other apps of the device.
namespace OtherApps {

struct Intent {
    enum class Action { View, Edit };

    Action action = Action::View;
    QString link;
    /// The only app that may answer; any app when empty.
    QString package;
};

enum class ShareResult { SheetOpened, Copied };

bool IsInstalled(const QString& package);

/// False when no app took it. The link is not checked, so it must be the game's own.
bool Start(const Intent& intent);

/// The desktop has no share sheet, and puts the text on the clipboard.
ShareResult Share(const QString& chooserTitle, const QString& text);

} // namespace OtherApps
