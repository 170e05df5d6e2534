/*
 * Exposes a scene's components to QML as a map of maps: component name, then field or action name.
 * The constructor builds the whole structure once; Publish then refreshes the fields, writes from
 * QML go back through SetText, and calls of an action arrive at invoke by number.
 */
#include "engine/view/ViewBridge.h"

#include "engine/scene/Scene.h"
#include "engine/view/RowModel.h"

#include <QQmlEngine>

namespace {

constexpr auto SceneProperty = "scene";

} // namespace

/// One component's fields and actions, as the properties of an object.
class ViewBridge::Members final : public ViewSink {
public:
    explicit Members(ViewSource& source) : _source(source)
    {
        // Qt raises this for writes from QML, not for `insert`, so publishing does not echo into
        // SetText.
        QObject::connect(&map, &QQmlPropertyMap::valueChanged, [this](const QString& field, const QVariant& value) {
            _source.SetText(field, value.toString());
        });
        // The fields need their keys before the map is frozen.
        Publish();
    }

    void Publish() { _source.Publish(*this); }

    void SetValue(const char* field, const QVariant& value) override { map.insert(field, value); }

    void SetRows(const char* field, const QVariantList& rows) override
    {
        // The model is made once and then refilled, so views stay bound to it. The map owns it as
        // its parent.
        if (!map.contains(field))
            map.insert(field, QVariant::fromValue(new RowModel(&map)));
        map.value(field).value<RowModel*>()->SetRows(rows);
    }

    QQmlPropertyMap map;

private:
    ViewSource& _source;
};

ViewBridge::ViewBridge(const Scene& scene, QQmlEngine& engine)
{
    // Without this the engine's garbage collector could delete objects that C++ owns.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&_scene, QQmlEngine::CppOwnership);
    engine.setProperty(SceneProperty, QVariant::fromValue(&_scene));

    // The inner function gathers any number of arguments into one list for `invoke`.
    const QJSValue makeFunction = engine.evaluate("(bridge, action) => (...values) => bridge.invoke(action, values)");
    for (const auto& source : scene.Views()) {
        QQmlPropertyMap& map = _components.emplace_back(std::make_unique<Members>(*source))->map;
        for (const auto& [name, action] : source->actions) {
            // The number is taken before the push below, so it is the action's index in
            // `_actions`.
            const QJSValue function = makeFunction.call({engine.newQObject(this), static_cast<int>(_actions.size())});
            map.insert(name, QVariant::fromValue(function));
            // Points into the source, whose actions must stay in place while the bridge lives.
            _actions.push_back(&action);
        }
        map.freeze();
        _scene.insert(source->name, QVariant::fromValue(&map));
    }
    _scene.freeze();
}

ViewBridge::~ViewBridge() = default;

void ViewBridge::RegisterSingleton(const char* module)
{
    qmlRegisterSingletonType<QQmlPropertyMap>(module, 1, 0, "Scene", [](QQmlEngine* engine, QJSEngine*) {
        return engine->property(SceneProperty).value<QQmlPropertyMap*>();
    });
}

void ViewBridge::Publish()
{
    // A binding that Publish wakes may call an action, which the next frame then publishes.
    _hasActed = false;
    for (const auto& component : _components)
        component->Publish();
}

QVariant ViewBridge::invoke(int action, const QVariantList& arguments)
{
    _hasActed = true;
    // An exception must not unwind through the QML engine.
    try {
        return (*_actions.at(action))(arguments);
    } catch (const std::exception& error) {
        qCritical("An action failed: %s", error.what());
        return {};
    }
}
