#include "events/codes/PromoCodeManager.h"

#include "events/rewards/RewardApplication.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

Task<> PromoCodeManager::Submit()
{
    if (!_spacing.TryPass())
        co_return;
    if (view.input.isEmpty()) {
        LocalNotificationManager::Ins().Error("کد را وارد کنید");
        co_return;
    }
    const auto granted = co_await RequestToSubmitPromoCode::RequestAs<GrantedReward>(Json::Write(view.input.toLower()));
    if (granted && RewardApplication::Apply(*granted))
        view.input = "";
}
