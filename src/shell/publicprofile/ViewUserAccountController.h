#pragma once

#include "engine/scene/SceneSingleton.h"
#include "net/records/ViewUserAccountResponse.h"

/// Opens another manager's profile. A row that shows one calls `Scene.ViewUserAccountController.OnClick(id)`.
class ViewUserAccountController : public SceneSingleton<ViewUserAccountController> {
public:
    /// The record to show, and whether it is a computer team's.
    static inline Event<const ViewUserAccountResponse&, bool> OnResponse;

    /// Takes the id under which the server lists the manager, and ignores an empty one.
    Task<> OnClick(QString id);
};

BOOST_DESCRIBE_STRUCT(ViewUserAccountController, (), (OnClick))
