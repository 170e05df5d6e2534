#pragma once

#include "engine/view/ViewSource.h"

#include <QObject>
#include <QQmlPropertyMap>

#include <memory>
#include <vector>

class QQmlEngine;
class Scene;

/// Shows a scene to QML as the singleton `Scene`, with one member for each described component.
class ViewBridge : public QObject {
    Q_OBJECT

public:
    ViewBridge(const Scene& scene, QQmlEngine& engine);
    ~ViewBridge() override;

    /// Makes `Scene` a name of the module. Call it once, before the first engine is made.
    static void RegisterSingleton(const char* module);

    /// Brings QML up to date with the components.
    void Publish();

    /// Whether QML has called an action since the last Publish began; an action may change any component.
    bool HasActed() const { return _hasActed; }

    Q_INVOKABLE QVariant invoke(int action, const QVariantList& arguments);

private:
    class Members;

    QQmlPropertyMap _scene;
    std::vector<std::unique_ptr<Members>> _components;
    std::vector<const ViewSource::Action*> _actions;
    bool _hasActed = false;
};
