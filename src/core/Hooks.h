#pragma once

#include "engine/base/Event.h"

#include <QString>

/// How core and net reach the screen and the speakers without knowing the shell. The scene binds these.
namespace Hooks {

inline Event<const QString&> OnErrorToast;
inline Event<const QString&> OnSuccessToast;
inline Event<bool> OnBusy;
inline Event<> OnBuySound;
inline Event<> OnCoinSound;

} // namespace Hooks
