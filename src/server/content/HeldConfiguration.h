#pragma once

#include "server/Call.h"

/// The configuration that a caller's game holds: the one that it fetched last, which it keeps until it starts again,
/// as it may across midnight in Iran. A season that it starts is judged by that one.
namespace HeldConfiguration {

/// Creates the table of the fetches of devices that have no account yet.
void Prepare(Call& call);

/// Notes that the caller's game has just fetched the day's configuration: in its account, or for its device until it
/// registers a club, as a new club's game fetches it first.
void NoteSent(Call& call);

/// The account that the caller's device has just registered takes the fetch noted for the device.
void TakeDevicesFetch(Call& call, Account& account);

/// Whether the caller's game may have fetched the configuration that it holds before `moment`: it may then have done
/// before that moment what it asks for now, as before a midnight. An account with no fetch noted has fetched none
/// since it was made, or since fetches were first noted: its game is taken to have held its configuration since the
/// account was made.
bool WasFetchedBefore(Call& call, DateTime moment);

/// The day's configuration, or yesterday's when the caller's game fetched that one last.
const GameConfig& Of(Call& call);

/// While it lives, the rules read the catalogues of another configuration than the day's.
class Scope {
public:
    Scope(Call& call, const GameConfig& config);
    ~Scope();

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Call& _call;
    bool _isOther;
};

} // namespace HeldConfiguration
