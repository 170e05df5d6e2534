#pragma once

#include "server/contact/CodeQuotas.h"

/// Wrong guesses at verification codes, counted for longer than the codes live and across restarts, so that nobody
/// gets in by patience. A typed code counts once for each code that it was weighed against, so a ceiling bounds the
/// chance of a right guess itself. Those of a holder on his own device do not count at his recipient, and what others
/// guessed never bars him: only his device's own guesses do, since the device that an account was moved from may be
/// a lost phone in a stranger's hands. A network's ceiling counts and bars only recovery, whose codes open an
/// account: a registration's code gives its asker a number that nobody holds, so one who registers is not barred by
/// what his neighbours guessed.
namespace WrongGuesses {

/// At one recipient, from all but its holder.
inline constexpr TimeSpan NumberWindow = TimeSpan::Days(30);
/// From one network, and from one device, at any recipients.
inline constexpr TimeSpan AskerWindow = TimeSpan::Days(1);

void CreateTable(Store& store);

/// How many of the asker's codes for the recipient a wrong guess may still be weighed against before a ceiling is
/// reached: for a holder on his own device, his device's alone. Refuses, saying how long to wait, when none may: no
/// code is sent then either.
int Allowed(Call& call, CodePurpose purpose, const Contact& contact, const CodeQuotas::Asker& asker);

/// Counts a wrong guess that was weighed against that many codes.
void Count(Call& call, CodePurpose purpose, const Contact& contact, const CodeQuotas::Asker& asker, int weighed);

} // namespace WrongGuesses
