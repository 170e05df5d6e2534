#pragma once

#include "engine/tasks/Task.h"

#include <QString>

#include <exception>
#include <optional>

/// Tells the server, in plain text, of a failure that the user cannot fix. A report never holds a reply's body.
/// Both forms are done with their argument when they return, so a catch block can start one and await it afterwards.
class SubmitLogs {
public:
    static Task<> Request(const std::exception& error, std::optional<int> loadStage = {});
    static Task<> Request(const QString& message);

    /// What a user has written to the developers. True when it arrived.
    static Task<bool> Comment(QString text);
};
