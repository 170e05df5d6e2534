/*
 * Settles which optional shop tabs are shown when the game data becomes ready; the weekday is read
 * only then, so passing midnight changes nothing until that event comes again.
 */
#include "economy/shop/GameMenuActivator.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/util/Utilities.h"

GameMenuActivator::GameMenuActivator()
{
    Listen(DataManager::OnDataReady, &GameMenuActivator::Initialize);
}

void GameMenuActivator::Initialize()
{
    const bool isWednesday = PersianDateUtils::GetCurrentPersianDayOfWeek() == DayOfWeek::Wednesday;
    view.boosterShopMenu = isWednesday || GameValues::Get().activeShopBoosterMenu;
    view.skillShopMenu = isWednesday || GameValues::Get().activeShopSkillMenu;
}
