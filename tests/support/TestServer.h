#pragma once

#include "engine/platform/Platform.h"
#include "server/Server.h"

#include <QTemporaryDir>

/// The real server inside the test's process, on a store of its own: for testing handlers, and for preparing and
/// inspecting what a journey's server holds. Making one loads the built content's catalogues.
class TestServer {
public:
    static constexpr auto ApiToken = "token-of-the-tests";

    /// On the built content, or on a copy of it that the test may change while the server runs.
    explicit TestServer(const QString& contentFolder = Platform::ContentFolder());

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
        return Send(name, payload).code == RefusedCode && Json::Write(Stored().Record()) == before;
    }

    Account Stored();

    /// Fills the squad with the strongest cards there are, a starting eleven and a full bench, whose power opens every
    /// league.
    static void GiveStrongestSquad(Account& account);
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
    static constexpr int RefusedCode = 400;

    QTemporaryDir _folder;
    Server _server;
    TimeSpan _clockAdvanced;
};
