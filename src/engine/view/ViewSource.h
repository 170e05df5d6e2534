#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <map>

/// Receives the fields of a component's view state that have changed.
class ViewSink {
public:
    virtual void SetValue(const char* field, const QVariant& value) = 0;
    virtual void SetRows(const char* field, const QVariantList& rows) = 0;

protected:
    ~ViewSink() = default;
};

/// A component as QML sees it: state to show, and actions to call.
class ViewSource {
public:
    using Action = std::function<QVariant(const QVariantList& arguments)>;

    virtual ~ViewSource() = default;

    /// Hands over every field the first time, and from then on those that changed.
    virtual void Publish(ViewSink& sink) = 0;

    /// Stores what the user typed in a text field of the view state.
    virtual void SetText(const QString& field, const QString& text) = 0;

    QString name;
    std::map<QString, Action> actions;
};
