/*
 * Switches the main screen and tells listeners which one went and which one came. The shop is a
 * flag beside `current`, so opening or closing it leaves the screen below as it was.
 */
#include "shell/navigation/CanvasManager.h"

void CanvasManager::SwitchCanvas(CanvasType type)
{
    if (type == CanvasType::Shop) {
        view.shop = true;
        OnCanvasShown.Raise(type);
        return;
    }
    // Rather than leave the window blank, with no header and no way back.
    if (!HasScreen(type))
        return;

    UpdateFrame(type);
    if (const auto last = view.current) {
        // Raised while `current` still names the old screen; `OnCanvasShown` comes after the
        // change, so its listeners read the new one.
        OnCanvasHidden.Raise(*last);
        if (last == CanvasType::Formation && type != CanvasType::Formation)
            OnUpdateGameplan.Raise();
    }
    view.current = type;
    OnCanvasShown.Raise(type);
}

void CanvasManager::CloseShop()
{
    // Closing a shop that is not open raises nothing.
    if (std::exchange(view.shop, false))
        OnCanvasHidden.Raise(CanvasType::Shop);
}

void CanvasManager::UpdateFrame(CanvasType type)
{
    view.msgs = view.account = type != CanvasType::Compotiton;

    // Clears the counters first, so a screen that is not named below shows none of them.
    OnActiveResources.Raise(false, false, false);
    if (type == CanvasType::Formation)
        OnActiveResources.Raise(true, false, false);
    else if (type == CanvasType::Compotiton || type == CanvasType::OnlineVersus)
        OnActiveResources.Raise(true, false, true);
}
