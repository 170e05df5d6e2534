/*
 * Presents the prize draw from the configuration and the user's codes from the server data.
 * Initialize runs when the data is ready and builds the view; ShowCodes later opens the codes
 * panel or explains in a toast why it stays shut. Both rely on _draw, which is empty while the
 * draw's button is inactive, so such a draw offers neither codes nor a social link to open.
 */
#include "events/prize/PrizeManager.h"

#include "core/data/DataManager.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "season/reference/TeamLogoHolder.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/startup/ConfigManager.h"

namespace {

constexpr char CodesNotReady[] =
    "در حال آماده‌سازی کدهای قرعه‌کشی هستیم! لطفاً کمی صبر کنید، به‌زودی نمایش داده می‌شوند 🌟";
constexpr char TooFewPoints[] = "شما امتیاز لازم، جهت شرکت در این مسابقه را کسب نکردید";

} // namespace

PrizeManager::PrizeManager()
{
    Listen(DataManager::OnDataReady, &PrizeManager::Initialize);
}

void PrizeManager::Initialize()
{
    const auto draw = Json::TryRead<PrizeModel>(ConfigManager::file.prize.data.ValueOr("Prize", {}));
    // An unreadable entry leaves the earlier draw and view as they were.
    if (!draw)
        return;
    _draw = draw->activePrizeButton ? draw : std::nullopt;
    // Replacing the whole view also closes the codes panel and drops the codes listed in it. Once
    // winners are published, they take the place of the image.
    view = {.headerButton = draw->activePrizeButton,
            .alert = false,
            .title = draw->title,
            .desc = draw->desc,
            .image = draw->activeWinner ? "" : draw->imageUrl,
            .socialButton = !draw->socialUrl.isEmpty(),
            .winnersPanel = draw->activeWinner,
            .winners = Map(draw->winners, [](const PrizeModel_Winners& winner) {
                return PrizeWinners{winner, TeamLogoHolder::GetTeamLogo(winner.teamId)};
            })};
    // Comes after both assignments, because Codes reads _draw and the new view resets the dot.
    view.alert = Codes() != nullptr;
}

// The result points into DataManager::serverData, so use it at once and do not keep it across an
// update of that data.
const std::vector<QString>* PrizeManager::Codes() const
{
    if (!_draw || !_draw->activeCodes || !DataManager::serverData || !DataManager::serverData->prize)
        return nullptr;
    const std::vector<QString>* codes = DataManager::serverData->prize->codes.TryGetValue(_draw->id);
    return codes && !codes->empty() ? codes : nullptr;
}

void PrizeManager::ShowCodes()
{
    auto& toast = LocalNotificationManager::Ins();
    if (!_draw)
        return toast.Warning(CodesNotReady);
    const std::optional<PrizeCollection>& prize = DataManager::serverData->prize;
    // Tested before activeCodes, so a user with no codes in any draw is told about points even
    // while codes are being prepared.
    if (!prize || prize->codes.Items.empty())
        return toast.Warning(TooFewPoints);
    if (!_draw->activeCodes)
        return toast.Warning(CodesNotReady);
    // Codes for other draws do not count: a user who holds some for draw A alone gets this message
    // in draw B.
    if (!prize->codes.ContainsKey(_draw->id))
        return toast.Warning(TooFewPoints);
    view.prizes = prize->codes.GetValue(_draw->id);
    view.codesPanel = true;
}

void PrizeManager::CopyCode(const QString& code)
{
    Utilities::Copy(code);
    LocalNotificationManager::Ins().Success("کد قرعه کشی با موفقیت کپی شد");
}

void PrizeManager::OpenSocial()
{
    if (_draw)
        Utilities::OpenUrl(_draw->socialUrl);
}
