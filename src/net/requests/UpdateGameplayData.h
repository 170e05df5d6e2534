#pragma once

#include "engine/reflect/TypeName.h"
#include "engine/tasks/Task.h"

/// The base of the requests that upload a piece of a registered account under their class name.
class UpdateDataBase {
protected:
    /// Sends nothing, and gives false, before the club is registered.
    static Task<bool> Request(QString uri, QString data);
};

/// Uploads the account-wide statistics and the older pack chances.
class UpdateGameplayData : public UpdateDataBase {
public:
    static Task<> RequestAsync();

    /// The statistics alone, as the text that the end-of-match upload carries. Sends nothing.
    static QString Request();
};
