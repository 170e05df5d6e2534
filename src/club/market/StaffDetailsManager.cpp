/*
 * Fills the panel of one candidate and runs the two requests that change his standing, signing and
 * selection. Initialize must come first, as it sets the _kind and _offer that the other steps
 * read. Purchase checks the team and the wallet, asks for confirmation and only then sends the
 * request. Local staff data changes after the server has accepted, and the contract part of the
 * view is then built from it.
 */
#include "club/market/StaffDetailsManager.h"

#include "club/gameplan/LineUpPower.h"
#include "club/gameplan/TacticManager.h"
#include "club/market/StaffMenuManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "core/data/DataManager_Staff.h"
#include "engine/tasks/Wait.h"
#include "engine/text/Markup.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

// Seconds until an opened description closes by itself.
constexpr double DescriptionSeconds = 5;

/// In the order of `PlayerRole`.
constexpr std::array RoleNames{"دروازه‌بان", "مدافع", "هافبک", "مهاجم"};

/// In the order of `StaffType`.
constexpr std::array SelectedMessages{"سرمربی انتخاب شد!", "مربی تمرین انتخاب شد!", "دکتر تیم انتخاب شد!"};

// Pairs boosts with roles by position and stops at the shorter list: three boosts give three rows,
// and a fifth boost would be dropped for want of a role name.
std::vector<StaffEffect> RoleBoosts(const std::vector<int>& boostOverall)
{
    std::vector<StaffEffect> effects;
    for (int role = 0; role < std::min(Count(RoleNames), Count(boostOverall)); ++role)
        effects.push_back({RoleNames[role], QString::number(boostOverall[role])});
    return effects;
}

std::vector<StaffEffect> Treatments(const DoctorDetails& doctor)
{
    return {{"بازیابی انرژی", QString("%1 درصد").arg(doctor.staminaRecovery)},
            {"کاهش مصدومیت", QString("%1 درصد").arg(doctor.injuryPercent)},
            {"درمان سریع‌تر", QString("%1 روز").arg(doctor.injuryDuration)}};
}

} // namespace

// The id is looked up within the open tab's kind. An unknown id leaves the panel and the former
// offer untouched.
void StaffDetailsManager::Initialize(const QString& id)
{
    _kind = StaffMenuManager::Ins().Kind();
    const StaffDetails* offer = StaffCatalogue::GetStaffById(_kind, id);
    if (!offer)
        return;
    _offer = *offer;
    // The whole view is replaced, not patched, so a doctor opened after a head coach does not
    // inherit the coach's tactic or special texts, and an open description is closed.
    view = {
        .panel = true, .duration = QString("%1 بازی").arg(offer->duration), .minTeamOverall = offer->minTeamOverall};
    // Both calls read _kind and _offer, so they follow the assignments above. They also add to the
    // new view, so they must come after it is replaced.
    UpdateSpecificUI();
    ShowContract();
}

void StaffDetailsManager::Purchase()
{
    // The server measures the same, from the stored line-up.
    if (LineUpPower::Of(DataManager::data->squad, DataManager::data->team.formationType) < _offer.minTeamOverall) {
        // Equality is enough: with a minimum of 80, a team of 80 may sign and one of 79 gets this
        // message.
        LocalNotificationManager::Ins().Error(_offer.TooWeakMessage());
        return;
    }
    if (!CheckResource())
        return;
    const QString question =
        QString("آیا از ثبت قرارداد با <size=36>%1</size> برای <size=38>%2</size> بازی مطمئن هستید؟")
            .arg(Markup::Escape(_offer.name_fa), QString::number(_offer.duration));
    // Nothing is sent yet. The request is handed over as a callback for the payment dialog.
    ConfirmPaymentManager::Ins().Ask(question, _offer.price, _offer.PriceType(),
                                     [this] { return SendPurchaseRequest(_kind, _offer); });
}

Task<> StaffDetailsManager::Select()
{
    // Copied before the wait, because the user may open another candidate meanwhile. The reply
    // must be booked for the one that was sent.
    const std::pair choice{_kind, _offer.id};
    if (!co_await RequestToSelectStaff::Request(Json::Write(choice)))
        co_return;
    DataManager_Staff::SelectStaff(choice.first, choice.second);
    // The table has three messages, and `at` throws for a kind beyond them.
    LocalNotificationManager::Ins().Success(SelectedMessages.at(static_cast<int>(choice.first)));
    Close();
}

void StaffDetailsManager::ShowSpecialDescription()
{
    view.descPanel = !view.descPanel;
    // Each tap puts a new countdown in place of the former one, so a description opened again gets
    // its full time. After a tap that closes it, the countdown merely sets false once more.
    _descTimer.Replace(DeactiveDesc());
}

void StaffDetailsManager::UpdateSpecificUI()
{
    if (_kind == StaffType::HeadCoach) {
        // The result is dereferenced unchecked, here and in the branches below, so the id must be
        // in the catalogue list of its kind.
        const HeadcoachDetails& coach = *StaffCatalogue::GetHeadcoachById(_offer.id);
        view.effectsTitle = "افزایش قدرت بازیکنان";
        view.effects = RoleBoosts(coach.boostOverall);
        view.tactic = TacticManager::TacticTypeToPersian(coach.Tactic());
        view.special = coach.GetSpecialTitle();
        view.specialDescription = coach.GetSpecialDescription();
    } else if (_kind == StaffType::TrainingCoach) {
        view.effectsTitle = "تجربه اضافه در هر بازی";
        view.effects = RoleBoosts(FindBy(StaffCatalogue::TrainingCoaches, &StaffDetails::id, _offer.id)->boostOverall);
    } else {
        view.effectsTitle = "مراقبت از بازیکنان";
        view.effects = Treatments(*FindBy(StaffCatalogue::Doctors, &StaffDetails::id, _offer.id));
    }
}

// Runs on opening and again after a purchase. With 3 matches left and another man on duty the
// select button shows; with 0 left, or when he is on duty already, it does not.
void StaffDetailsManager::ShowContract()
{
    view.card = StaffDetailsItem::Of(_kind, _offer);
    view.selectBtn = view.card.matchesLeft > 0 && !view.card.isSelected;
    view.currentContractTxt =
        QString("تعداد بازی‌های مانده از قرارداد: <size=36>%1 بازی")
            .arg(view.card.matchesLeft);
}

bool StaffDetailsManager::CheckResource() const
{
    const ResourceType type = _offer.PriceType();
    // A price in any resource but gems or coins ends the purchase here, without asking the wallet.
    return (type == ResourceType::Gem || type == ResourceType::Coin) &&
           DataManager_Resources::Checking(type, _offer.price);
}

// Takes the offer by value, so the booking after the wait uses the candidate that was paid for
// even if _offer has changed by then.
Task<> StaffDetailsManager::SendPurchaseRequest(StaffType kind, StaffDetails offer)
{
    const auto wallet = co_await RequestToBuyStaff::RequestRes(Json::Write(std::pair{kind, offer.id}));
    // On failure nothing is booked, and the payment dialog is not closed from here.
    if (!wallet)
        co_return;
    // Must precede ShowContract, which reads the matches left back from this data.
    DataManager_Staff::BuyStaff(kind, offer.id, offer.duration);
    ConfirmPaymentManager::Ins().Deactive();
    LocalNotificationManager::Ins().Success("قرارداد با موفقیت امضا شد!");
    DataManager_Resources::Sync(*wallet);
    ShowContract();
}

Task<> StaffDetailsManager::DeactiveDesc()
{
    co_await Delay(DescriptionSeconds);
    view.descPanel = false;
}
