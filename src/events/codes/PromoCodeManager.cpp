/*
 * Redeems the code typed on the shop's promo page. Submit passes the spacing first, then sends the
 * code and applies the reward in the reply, while the listeners keep an old entry from showing
 * when the page opens again.
 */
#include "events/codes/PromoCodeManager.h"

#include "economy/shop/ShopMenuManager.h"
#include "events/rewards/RewardApplication.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

PromoCodeManager::PromoCodeManager()
{
    // The page can appear in two ways: by a switch of tabs, or by the shop opening with this tab
    // already current. Each needs its own listener.
    Listen(ShopMenuManager::OnSwitch, &PromoCodeManager::ClearWhenOpened);
    Listen(CanvasManager::OnCanvasShown, [this](CanvasType type) {
        if (const ShopMenuManager* tabs = ShopMenuManager::Find(); tabs && type == CanvasType::Shop)
            ClearWhenOpened(tabs->view.current);
    });
}

void PromoCodeManager::ClearWhenOpened(ShopMenuType tab)
{
    if (tab == ShopMenuType::PromoCode)
        view.input.clear();
}

Task<> PromoCodeManager::Submit()
{
    // An empty field is asked for a code even while the last one's wait runs: there is nothing to hold back.
    const bool isEmpty = view.input.isEmpty();
    // TryPass comes last because it has effects: it starts a wait or shows a toast. An empty field
    // during a wait skips it and goes on to the message below.
    if (!(isEmpty && _spacing.IsWaiting()) && !_spacing.TryPass())
        co_return;
    if (isEmpty) {
        LocalNotificationManager::Ins().Error("کد را وارد کنید");
        co_return;
    }
    const auto granted = co_await RequestToSubmitPromoCode::RequestAs<GrantedReward>(Json::Write(view.input.toLower()));
    // A refused code stays in the field, so the user can correct it.
    if (granted && RewardApplication::Apply(*granted))
        view.input = "";
}
