#pragma once

#include "engine/scene/Component.h"

#include <boost/describe/class.hpp>

/// A badge that shows whatever its feature last reported. A feature declares its own beside the event,
///
///     struct TaskAlert : AlertBase {
///         TaskAlert() : AlertBase(TaskManager::OnTaskCompelete) {}
///     };
///     BOOST_DESCRIBE_STRUCT(TaskAlert, (), ())
///
/// adds it to the scene, and binds a mark to `Scene.TaskAlert.active`.
class AlertBase : public Component {
public:
    struct View {
        bool active = false;
    } view;

    explicit AlertBase(Event<bool>& event) { Listen(event, &AlertBase::Active); }

    virtual void Active(bool isActive) { view.active = isActive; }
};

BOOST_DESCRIBE_STRUCT(AlertBase::View, (), (active))
