#pragma once

#include "engine/tasks/Task.h"
#include "net/records/GetUserAccountResponseV3.h"

/// One run of the account load. It numbers its steps, so that the report of a failure can say where it stopped.
class AccountLoad {
public:
    explicit AccountLoad(GetUserAccountResponseV3 response) : _response(std::move(response)) {}

    Task<> Run();

    int Stage() const { return _stage; }

private:
    void StartNewAccount();
    Task<> LoadRegisteredAccount();
    void MergeWithSaveFile();
    void Announce();

    /// Enters a stage, and gives the area of the reply that it needs.
    template <class Area>
    const Area& Require(int stage, const std::optional<Area>& area, const char* name);

    /// Enters a stage, and raises its event.
    template <class Event, class... Args>
    void Raise(int stage, const Event& event, const Args&... args);

    GetUserAccountResponseV3 _response;
    int _stage = 0;
};
