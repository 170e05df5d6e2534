/*
 * Checks the bridge between components and QML in both directions. Publish carries a component's
 * view to QML, while scripts call actions and write fields through the Scene singleton. The
 * fixture loads a small QML item whose list shows the sample's rows, and Evaluate runs scripts
 * against it.
 */
#include "engine/view/ViewBridge.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Wait.h"
#include "support/Frames.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>

#include <gmock/gmock.h>

struct BridgeRow {
    std::int64_t uid = 0;
};
BOOST_DESCRIBE_STRUCT(BridgeRow, (), (uid))

struct BridgeSample : Component {
    struct View {
        QString input;
        std::vector<BridgeRow> rows;
    } view;

    std::vector<std::int64_t> sold;

    // Records the sale before it waits, so a test can see at once which taps were accepted. The
    // delay keeps the action busy for a second.
    Task<> Sell(std::int64_t uid)
    {
        sold.push_back(uid);
        co_await Delay(1);
    }
};
BOOST_DESCRIBE_STRUCT(BridgeSample::View, (), (input, rows))
BOOST_DESCRIBE_STRUCT(BridgeSample, (), (Sell))

namespace {

// Too large for a JavaScript number, which is exact only up to 2^53, so it has to pass through QML
// as text.
constexpr std::int64_t Uid = 999'999'999'999'999'999;

constexpr auto View = R"(
    import QtQuick
    import BridgeTest

    Item {
        property int made: 0
        function uidAt(row) { return list.itemAt(row).modelData.uid; }

        Repeater {
            id: list
            model: Scene.BridgeSample.rows
            Item {
                required property var modelData
                Component.onCompleted: made++
            }
        }
    })";

class ViewBridgeTest : public testing::Test {
protected:
    ViewBridgeTest()
    {
        // The module must be registered and the bridge in place before the QML that imports them
        // is loaded.
        ViewBridge::RegisterSingleton("BridgeTest");
        bridge.emplace(scene, engine);
        QQmlComponent component(&engine);
        component.setData(View, {});
        root.reset(component.create());
    }

    // Uses the root item's context, so a script can name its functions and properties as well as
    // Scene.
    QVariant Evaluate(const QString& script)
    {
        return QQmlExpression(qmlContext(root.get()), root.get(), script).evaluate();
    }

    Scene scene;
    BridgeSample& sample = scene.Add<BridgeSample>();
    // Optional because it can be built only after the registration in the constructor's body.
    // Members are destroyed in reverse order, so the item goes first, then the engine, and the
    // scene last.
    std::optional<ViewBridge> bridge;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};

TEST_F(ViewBridgeTest, ChangedRowsKeepTheirDelegatesAndEveryDigit)
{
    sample.view.rows = {{1}, {2}};
    bridge->Publish();
    sample.view.rows = {{1}, {Uid}, {3}};
    bridge->Publish();

    EXPECT_EQ(Evaluate("uidAt(1)").toString(), QString::number(Uid));
    // Two rows at first and one added later make three delegates. Rebuilding the list for the
    // second publish would make five.
    EXPECT_EQ(Evaluate("made").toInt(), 3);
}

TEST_F(ViewBridgeTest, AnActionThatWaitsIgnoresTapsUntilItHasEnded)
{
    const QString tap = QString("Scene.BridgeSample.Sell('%1')").arg(Uid);
    Evaluate(tap);
    Evaluate(tap);
    EXPECT_THAT(sample.sold, testing::ElementsAre(Uid));

    // Longer than the action's one second, so the next tap is accepted again.
    Frames::Pass(2);
    Evaluate(tap);
    EXPECT_EQ(sample.sold.size(), 2);
}

TEST_F(ViewBridgeTest, AnActionLeavesTheViewsDueUntilTheyArePublished)
{
    EXPECT_FALSE(bridge->HasActed());
    Evaluate(QString("Scene.BridgeSample.Sell('%1')").arg(Uid));
    EXPECT_TRUE(bridge->HasActed());
    bridge->Publish();
    EXPECT_FALSE(bridge->HasActed());
}

TEST_F(ViewBridgeTest, TypedTextReachesTheComponentWhichCanClearItAgain)
{
    Evaluate("Scene.BridgeSample.input = 'سلام'");
    EXPECT_EQ(sample.view.input, "سلام");

    // The field changes in the component alone, and QML sees the empty text after Publish.
    sample.view.input.clear();
    bridge->Publish();
    EXPECT_EQ(Evaluate("Scene.BridgeSample.input").toString(), "");
}

} // namespace
