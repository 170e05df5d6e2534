/*
 * Compares the fields of a component's `view` with the copy last sent and passes the sink those
 * that differ; the first Publish sends them all. Text from a view comes back through SetText,
 * which updates the component and that copy together. Methods are wrapped once, at construction,
 * into actions that convert the arguments and call the component. The component is held by
 * reference, so it must outlive this object.
 */
#pragma once

#include "engine/reflect/TypeName.h"
#include "engine/tasks/TaskScope.h"
#include "engine/view/ViewSource.h"
#include "engine/view/ViewValue.h"

#include <list>

/// Publishes a described component: the fields of its member `view`, and its described methods as actions.
template <class T>
class ComponentView final : public ViewSource {
public:
    explicit ComponentView(T& component) : _component(component)
    {
        name = TypeName<T>();
        ForEachMethod<T>([this](auto method) { actions[method.name] = MakeAction(method.pointer); });
    }

    void Publish(ViewSink& sink) override
    {
        if constexpr (HasState) {
            const bool isFirst = !_published;
            if (isFirst)
                _published.emplace();
            ForEachField<State>([&](auto field) {
                const auto& value = _component.view.*field.pointer;
                auto& published = (*_published).*field.pointer;
                if (!isFirst && SameValue(value, published))
                    return;
                published = value;
                if constexpr (IsA<std::remove_cvref_t<decltype(value)>, std::vector>)
                    sink.SetRows(field.name, ToViewValue(value).toList());
                else
                    sink.SetValue(field.name, ToViewValue(value));
            });
        }
    }

    void SetText(const QString& fieldName, const QString& text) override
    {
        if constexpr (HasState) {
            ForEachField<State>([&](auto field) {
                auto& value = _component.view.*field.pointer;
                if constexpr (std::is_same_v<decltype(value), QString&>) {
                    // Writing both keeps the next Publish from sending the view its own text.
                    // Publish must have run before, as it creates `_published`.
                    if (fieldName == field.name)
                        value = (*_published).*field.pointer = text;
                }
            });
        }
    }

private:
    static constexpr bool HasState = requires(T component) { component.view; };

    // Only its return type is used. A component without `view` gets nullptr_t, so that
    // `_published` still has a valid type.
    static auto StateOf()
    {
        if constexpr (HasState)
            return decltype(T::view){};
        else
            return nullptr;
    }

    using State = decltype(StateOf());

    template <class Owner, class Result, class... Parameters>
    Action MakeAction(Result (Owner::*method)(Parameters...))
    {
        return Bind<Result, std::remove_cvref_t<Parameters>...>(method);
    }

    template <class Owner, class Result, class... Parameters>
    Action MakeAction(Result (Owner::*method)(Parameters...) const)
    {
        return Bind<Result, std::remove_cvref_t<Parameters>...>(method);
    }

    template <class Result, class... Parameters, class Method>
    Action Bind(Method method)
    {
        const auto call = [this, method](const QVariantList& arguments) {
            [[maybe_unused]] int index = 0;
            // Braces fix the evaluation from left to right, so `index++` hands each parameter its
            // own argument; in a plain call the order would be open. An argument left out arrives
            // as an invalid QVariant.
            std::tuple<T&, Parameters...> values{_component, FromViewValue<Parameters>(arguments.value(index++))...};
            return std::apply(method, std::move(values));
        };
        // Each action has a scope of its own, so one that waits does not block the others.
        return [call, &running = _running.emplace_back()](const QVariantList& arguments) {
            if constexpr (IsA<Result, Task>) {
                // An action that waits ignores further taps until it has ended, so nothing is sent twice.
                if (!running.IsRunning())
                    running.Run(call(arguments));
                return QVariant();
            } else if constexpr (std::is_void_v<Result>) {
                call(arguments);
                return QVariant();
            } else {
                return ToViewValue(call(arguments));
            }
        };
    }

    T& _component;
    std::optional<State> _published;
    // A list, because the actions keep references to its elements, which a growing vector would
    // move.
    std::list<TaskScope> _running;
};
