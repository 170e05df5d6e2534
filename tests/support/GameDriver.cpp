#include "support/GameDriver.h"

#include "core/util/GameClock.h"
#include "engine/platform/Platform.h"
#include "support/Controls.h"
#include "support/Frames.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

namespace {

/// The views follow the game this often. Drawing every frame would make a match take minutes.
constexpr int FramesPerLook = 6;
constexpr double SecondsAfterInput = 0.2;
/// How long a control may take to appear before the lists are searched for it.
constexpr int LooksBeforeBrowsing = 10;
constexpr int SwipeMilliseconds = 50;
constexpr int SwipeMoves = 3;
constexpr int ImageLoading = 2; // Image.Loading
constexpr int PicturesMilliseconds = 10'000;

/// Layouts and lists arrange their items just before a frame is drawn; this does so without drawing.
void Arrange(QQuickItem* item)
{
    item->ensurePolished();
    const QList<QQuickItem*> children = item->childItems();
    for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child && child->isVisible())
            Arrange(child);
    }
}

/// Drops the window's requests to be drawn: only a screenshot needs the pixels.
class DrawingFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

} // namespace

void GameDriver::AnimationClock::Add(double seconds)
{
    _seconds += seconds;
    if (isRunning())
        advance();
}

void GameDriver::AnimationClock::start()
{
    _seconds = 0;
    QAnimationDriver::start();
}

GameDriver::GameDriver() : serverProcess(server.DataFolder())
{
    _animations.install();
    _pacemaker.setLoopCount(-1);
    _pacemaker.setStartValue(0);
    _pacemaker.setEndValue(0);
    _pacemaker.start();
    SwitchDevice("first");
    serverProcess.Start();
}

GameDriver::~GameDriver()
{
    Quit();
}

void GameDriver::Open()
{
    _window = std::make_unique<GameWindow>();
    _window->installEventFilter(new DrawingFilter(_window.get()));
    _window->show();
    if (!QTest::qWaitForWindowActive(_window.get()))
        throw Error("The window did not open");
}

void GameDriver::Launch()
{
    Open();
    SeeNo("loading");
    if (Sees("disconnected"))
        throw Error("Start-up failed");
}

void GameDriver::LaunchWithClub(const std::function<void(Account&)>& prepare)
{
    server.Register();
    if (prepare)
        server.Edit(prepare);
    Launch();
}

void GameDriver::Quit()
{
    _window.reset();
}

void GameDriver::Restart()
{
    Quit();
    serverProcess.Stop();
    serverProcess.Start();
    Launch();
}

void GameDriver::SwitchDevice(const QString& name)
{
    Quit();
    Platform::SetDataFolder(_devices.filePath(name));
    server.device = Platform::DeviceId();
}

void GameDriver::Tap(const QString& name, int index)
{
    // Where it is once the layer that holds it has come in.
    AwaitInput();
    TapAt(Controls::Centre(Reach(name, index)));
}

void GameDriver::TapAt(QPoint point)
{
    Click(point);
    Wait(SecondsAfterInput);
}

void GameDriver::TapBeforeNextFrame(const QString& name)
{
    AwaitInput();
    Click(Controls::Centre(Reach(name)));
}

void GameDriver::DoubleTap(const QString& name, double pauseSeconds)
{
    AwaitInput();
    const QPoint point = Controls::Centre(Reach(name));
    Click(point);
    Wait(pauseSeconds);
    // Whether the game takes it or not, as a finger's second tap.
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    Wait(SecondsAfterInput);
}

void GameDriver::AwaitInput()
{
    // Only then, as waiting brings the views up to date, which may move what is about to be tapped.
    if (Window().Input().IsHolding())
        WaitUntil([&] { return !Window().Input().IsHolding(); }, "input to be taken");
}

void GameDriver::TapInTurn(const QList<QPoint>& points, double pauseSeconds, Pointer pointer)
{
    AwaitInput();
    for (qsizetype tap = 0; tap < points.size(); ++tap) {
        if (tap > 0)
            Wait(pauseSeconds);
        if (pointer == Pointer::Mouse) {
            QTest::mouseClick(&Window(), Qt::LeftButton, {}, points[tap]);
        } else {
            Touch().press(0, points[tap]);
            Touch().release(0, points[tap]);
        }
    }
    Wait(SecondsAfterInput);
}

QTest::QTouchEventSequence GameDriver::Touch()
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return QTest::touchEvent(&Window(), screen);
}

void GameDriver::Drag(const QString& from, const QString& to)
{
    const QPoint end = Controls::Centre(Reach(to));
    DragBetween(Controls::Centre(Reach(from)), end);
}

void GameDriver::DragBetween(QPoint from, QPoint to, int milliseconds, int moves)
{
    AwaitInput();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    int frames = 0;
    const auto stepFramesBefore = [&](double seconds) {
        constexpr double Rounding = 1e-9;
        while ((frames + 1) * Frames::Length < seconds - Rounding) {
            StepFrames(1);
            ++frames;
        }
    };
    const double seconds = milliseconds / 1000.0;
    for (int move = 1; move <= moves; ++move) {
        stepFramesBefore(seconds * move / moves);
        QTest::mouseMove(&Window(), from + (to - from) * move / moves, std::max(1, milliseconds / moves));
    }
    // The frame of the last move ends before the button is let go.
    stepFramesBefore(seconds + Frames::Length);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to);
    Wait(SecondsAfterInput);
}

void GameDriver::SwipeBetween(QPoint from, QPoint to)
{
    DragBetween(from, to, SwipeMilliseconds, SwipeMoves);
}

void GameDriver::Wheel(const QString& name, int notches, int eventsPerNotch, Qt::Orientation orientation)
{
    constexpr int NotchDelta = 120;
    // A wheel turns whatever lies under the pointer, even where nothing can be tapped.
    QQuickItem* control = Find(name);
    Controls::ScrollIntoView(control);
    const QPointF point = Controls::Centre(control);
    // Turning towards the user scrolls down, and to the right, and the wheel reports either as negative.
    const int step = (notches > 0 ? -NotchDelta : NotchDelta) / eventsPerNotch;
    const QPoint delta = orientation == Qt::Vertical ? QPoint(0, step) : QPoint(step, 0);
    for (int event = 0; event < std::abs(notches) * eventsPerNotch; ++event) {
        QWheelEvent wheel(point, Window().mapToGlobal(point), {}, delta, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&Window(), &wheel);
        StepFrames(1);
    }
    Wait(SecondsAfterInput);
}

void GameDriver::Type(const QString& name, const QString& text)
{
    Tap(name);
    TypeText(text);
}

void GameDriver::TypeText(const QString& text)
{
    QTest::keySequence(&Window(), QKeySequence::SelectAll);
    QTest::keyClick(&Window(), Qt::Key_Backspace);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    Wait(SecondsAfterInput);
}

void GameDriver::PressBack()
{
    QTest::keyClick(&Window(), Qt::Key_Escape);
    Wait(SecondsAfterInput);
}

void GameDriver::Wait(double seconds)
{
    for (int frames = qCeil(seconds / Frames::Length); frames > 0; frames -= FramesPerLook)
        StepFrames(std::min(frames, FramesPerLook));
}

Controls::Scraps GameDriver::WatchConfetti(const QString& name, double seconds)
{
    QQuickItem* control = Find(name);
    Controls::Scraps total;
    for (int frames = qCeil(seconds / Frames::Length); frames > 0; --frames) {
        const Controls::Scraps scraps = Controls::ScrapsOn(control);
        total.shown += scraps.shown;
        total.overFigures += scraps.overFigures;
        StepFrames(1);
    }
    return total;
}

void GameDriver::DrawFrame()
{
    StepFrames(1);
    // Handed over directly, past the filter that drops such requests.
    QEvent request(QEvent::UpdateRequest);
    static_cast<QObject&>(Window()).event(&request);
}

void GameDriver::Sleep(TimeSpan span)
{
    server.AdvanceClock(span);
    if (!IsOpen())
        return;
    Platform::OnApplicationFocus.Raise(false);
    Frames::Step(span.TotalSeconds());
    Platform::OnApplicationFocus.Raise(true);
    Wait(1);
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, const QString& what, double limitSeconds)
{
    UpdateViews();
    for (double waited = 0; !condition(); waited += FramesPerLook * Frames::Length) {
        if (waited >= limitSeconds)
            throw Error("Waited in vain for " + what);
        StepFrames(FramesPerLook);
    }
}

void GameDriver::See(const QString& nameOrText, double limitSeconds)
{
    WaitUntil([&] { return Sees(nameOrText); }, nameOrText, limitSeconds);
}

void GameDriver::SeeNo(const QString& nameOrText, double limitSeconds)
{
    WaitUntil([&] { return !Sees(nameOrText); }, nameOrText + " to go", limitSeconds);
}

bool GameDriver::Sees(const QString& nameOrText)
{
    const auto showsText = [&](const QQuickItem* item) { return Controls::TextOf(item).contains(nameOrText); };
    return CountOf(nameOrText) > 0 || std::ranges::any_of(Controls::Visible(Window().contentItem()), showsText);
}

bool GameDriver::SeesStyled(const QString& text)
{
    const auto styles = [&](const QQuickItem* item) {
        return item->property("markup").toBool() && Controls::TextOf(item).contains(text);
    };
    return std::ranges::any_of(Controls::Visible(Window().contentItem()), styles);
}

QString GameDriver::TextOf(const QString& name, int index)
{
    QQuickItem* control = Find(name, index);
    QStringList texts{Controls::TextOf(control)};
    for (const QQuickItem* item : Controls::Visible(control))
        texts << Controls::TextOf(item);
    texts.removeAll(QString());
    return texts.join(' ');
}

QQuickItem* GameDriver::Find(const QString& name, int index)
{
    int looks = 0;
    WaitUntil([&] { return Seek(name, index, looks).size() > index; }, name);
    return Controls::Named(Window().contentItem(), name).at(index);
}

QList<QQuickItem*> GameDriver::Seek(const QString& name, int index, int& looks)
{
    QList<QQuickItem*> named = Controls::Named(Window().contentItem(), name);
    // Lists build only the rows near their edges: one that is not there yet may lie further on.
    if (named.size() <= index && ++looks > LooksBeforeBrowsing)
        Controls::BrowseLists(Window().contentItem());
    return named;
}

int GameDriver::CountOf(const QString& name)
{
    return static_cast<int>(Controls::Named(Window().contentItem(), name).size());
}

void GameDriver::Screenshot(const QString& name, double settleSeconds)
{
    Wait(settleSeconds);
    AwaitPictures();
    const QString folder = Platform::ContentFolder() + "/../screens/";
    QDir().mkpath(folder);
    Window().grabWindow().save(folder + name + ".png");
}

void GameDriver::AwaitPictures()
{
    const auto isLoading = [](const QQuickItem* item) {
        return item->inherits("QQuickImage") && item->property("status").toInt() == ImageLoading;
    };
    QDeadlineTimer deadline(PicturesMilliseconds);
    while (std::ranges::any_of(Controls::Visible(Window().contentItem()), isLoading)) {
        if (deadline.hasExpired())
            throw Error("The pictures did not arrive");
        // Real time only: the game's clock stands still while the pictures are drawn.
        QCoreApplication::processEvents(QEventLoop::AllEvents, PicturesMilliseconds);
        QThread::msleep(1);
    }
}

GameWindow& GameDriver::Window()
{
    if (!_window)
        throw Error("The game is not running");
    return *_window;
}

QQuickItem* GameDriver::Reach(const QString& name, int index)
{
    QQuickItem* reached = nullptr;
    int looks = 0;
    const auto tryToReach = [&] {
        int skipped = 0;
        const QList<QQuickItem*> named = Seek(name, 0, looks);
        for (const QPointer<QQuickItem>& item : QList<QPointer<QQuickItem>>(named.begin(), named.end())) {
            if (item)
                Controls::ScrollIntoView(item);
            if (item && Controls::IsReachable(item) && skipped++ == index) {
                reached = item;
                return true;
            }
        }
        return false;
    };
    WaitUntil(tryToReach, name + " to be within reach");
    return reached;
}

void GameDriver::Click(QPoint point)
{
    AwaitInput();
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
}

void GameDriver::StepFrames(int count)
{
    const double seconds = count * Frames::Length;
    KeepServerClockAhead(seconds);
    for (int frame = 0; frame < count; ++frame)
        Frames::Step();
    UpdateViews();
    _animations.Add(seconds);
}

void GameDriver::KeepServerClockAhead(double seconds)
{
    // The game's clock is a reading of the server's plus the frames since. The server's runs on by itself as well,
    // and is moved first, by just as much as the game's would pass it: so it is never behind, and never far enough
    // ahead that a moment which the game stamps by its own clock comes for the game sooner than for the server.
    if (!GameClock::IsSet())
        return;
    const TimeSpan gameAhead = GameClock::Now() + TimeSpan::Seconds(seconds) - server.ClockNow();
    if (gameAhead.ticks > 0)
        server.AdvanceClock(gameAhead);
}

void GameDriver::UpdateViews()
{
    Window().EndFrame();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Arrange(Window().contentItem());
}
