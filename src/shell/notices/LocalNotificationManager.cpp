/*
 * Shows a toast and hides it when its bar has run out. The three public methods differ in kind and
 * sound and share `Initialize`. The hooks let other code raise a toast without knowing this class.
 */
#include "shell/notices/LocalNotificationManager.h"

#include "core/Hooks.h"
#include "engine/tasks/Wait.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr float ToastSeconds = 8;

} // namespace

LocalNotificationManager::LocalNotificationManager()
{
    Listen(Hooks::OnErrorToast, &LocalNotificationManager::Error);
    Listen(Hooks::OnSuccessToast, &LocalNotificationManager::Success);
}

void LocalNotificationManager::Success(const QString& msg)
{
    Initialize(msg, ToastKind::Success);
}

void LocalNotificationManager::Warning(const QString& msg)
{
    Initialize(msg, ToastKind::Warning);
    // The toast does not depend on the sound manager, which may be absent.
    if (auto* sounds = SoundManager::Find())
        sounds->Warning();
}

void LocalNotificationManager::Error(const QString& msg)
{
    Initialize(msg, ToastKind::Error);
    if (auto* sounds = SoundManager::Find())
        sounds->Error();
}

void LocalNotificationManager::Initialize(const QString& msg, ToastKind kind)
{
    view.message = msg;
    view.kind = kind;
    view.item = true;
    // Takes the place of the earlier toast's task, whose last step would otherwise hide this
    // message too soon.
    _drain.Replace(Fill());
}

Task<> LocalNotificationManager::Fill()
{
    co_await Animate(ToastSeconds, [this](float elapsed) { view.fill = 1 - elapsed; });
    view.item = false;
}
