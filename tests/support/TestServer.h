#pragma once

#include "engine/platform/Platform.h"
#include "server/Server.h"

#include <QTemporaryDir>

/// The real server inside the test's process, on a store of its own: for testing handlers, and for preparing and
/// inspecting what a journey's server holds. Making one loads the built content's catalogues.
class TestServer {
public:
    static constexpr auto ApiToken = "token-of-the-tests";

    /// On the built content, or on a copy of it that the test may change while the server runs. The server program
    /// reads the same from the environment, which a journey may set before it begins.
    explicit TestServer(const QString& contentFolder = qEnvironmentVariable(ContentVariable,
                                                                            Platform::ContentFolder()));

    static constexpr auto ContentVariable = "VELQUARIN_CONTENT";

    /// The device that the calls below speak as: at first this process's own.
    QString device;
    /// The address that they come from, as the server sees it behind its proxy.
    QString address = "127.0.0.1";

    /// Registers a new club as the game would.
    void Register(const QString& nickname = "آرش", const QString& teamName = "شیران پایتخت");

    /// What the game sends to register a new club.
    static GetUserAccountResponseV3 NewClub(const QString& nickname = "آرش", const QString& teamName = "شیران پایتخت");

    /// A QString payload is sent as it is, and any other as its JSON.
    template <class Payload = QString>
    ResponseStruct Send(const QString& name, const Payload& payload = {})
    {
        if constexpr (std::is_convertible_v<Payload, QString>)
            return _server.Handle({.uri = name, .data = payload, .deviceId = device, .apiToken = ApiToken},
                                  std::nullopt, address);
        else
            return Send(name, Json::Write(payload));
    }

    /// Sends, and reads the reply's data; raises the error of a refusal.
    template <class Reply, class Payload = QString>
    Reply Ask(const QString& name, const Payload& payload = {})
    {
        const ResponseStruct reply = Send(name, payload);
        if (reply.IsFailure())
            throw Error(name + " was refused: " + reply.error);
        return Json::Read<Reply>(reply.data);
    }

    /// Whether the request is refused and leaves the account as it was.
    template <class Payload = QString>
    bool Refuses(const QString& name, const Payload& payload = {})
    {
        const QString before = Json::Write(Stored().Record());
        return Send(name, payload).IsRefusal() && Json::Write(Stored().Record()) == before;
    }

    Account Stored();

    /// Fills the squad with the strongest cards there are, a starting eleven each in a slot of his own position and a
    /// full bench, whose power opens every league.
    static void GiveStrongestSquad(Account& account);
    /// The same cards with the eleven in the reverse order of their slots, each far from his position, and only so much
    /// of the bench that the cards' own overalls just reach `overall`.
    static void GiveMisplacedSquad(Account& account, int overall);
    /// Turns the eleven round, out of their places or back into them.
    static void ReverseTheEleven(Account& account);
    void Edit(const std::function<void(Account&)>& change);
    void Transact(const std::function<void(Call&)>& work);

    GameConfig Config();
    DateTime Now();
    void AdvanceClock(TimeSpan span);
    /// The same as `Now`, without a call: only `AdvanceClock` moves the server's clock beyond the system's.
    DateTime ClockNow() const { return DateTime::DeviceNow() + _clockAdvanced; }

    QString DataFolder() const { return _folder.path(); }
    Server& Core() { return _server; }

private:
    QTemporaryDir _folder;
    Server _server;
    TimeSpan _clockAdvanced;
};
