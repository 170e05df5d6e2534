#pragma once

#include "engine/base/Event.h"
#include "server/Call.h"

#include <map>

struct PlayedMatch;

/// Who may send a request.
enum class Access {
    /// A registered account that is not restricted.
    Change,
    /// Any registered account.
    Read,
    /// Any device, with an account or without.
    Anyone,
};

/// Whether a request that came with a key is answered from its first reply when it comes again.
enum class Replay {
    /// Done once: a repeat gets the reply that was kept with the change.
    Kept,
    /// Harmless to do again, and its reply must be fresh: what a read brings up to date.
    Fresh,
};

/// The reply data of a request that has nothing more to say.
inline constexpr char Done[] = "done";

/// What each request name does, and the moments at which one topic hears of another's work.
class HandlerTable {
public:
    /// Returns the reply's data, or raises a Refusal.
    using Handler = std::function<QString(Call&)>;

    struct Entry {
        Handler handler;
        Access access;
        Replay replay;
    };

    /// Raised once, before the first request: create tables, load catalogues and check content here. An error stops
    /// the server.
    Event<Call&> OnStart;

    /// Raised whenever a request reads a configuration that the server has not read before, the first before
    /// `OnStart`: read here the catalogues that the rules take from it, so that they are those of the day's, which
    /// the games get.
    Event<const GameConfig&> OnConfigRead;

    /// Raised for a new account, and whenever an account is about to be sent whole: bring it up to date here.
    Event<Call&, Account&> OnAccountRead;
    /// Raised once for each season match, after it has been booked on the account.
    Event<Call&, Account&, const PlayedMatch&> OnMatchPlayed;

    /// Raised when a recovery has given an account another device id: replace the former one wherever it is stored.
    Event<Call&, Account&, const QString&> OnAccountMoved;

    /// A request that a restricted account may send changes nothing that matters, and is done again by default.
    void Add(const QString& name, Handler handler, Access access = Access::Change);
    void Add(const QString& name, Handler handler, Access access, Replay replay);

    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener)
    {
        _subscriptions.push_back(event.Subscribe(std::move(listener)));
    }

    const Entry* Find(const QString& name) const;
    QStringList Names() const;

private:
    std::map<QString, Entry> _entries;
    std::vector<Subscription> _subscriptions;
};
