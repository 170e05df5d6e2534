#pragma once

#include "app/GameWindow.h"
#include "support/Controls.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#include <QAnimationDriver>
#include <QTest>
#include <QVariantAnimation>

/// Plays the real game in an offscreen window against the real server program, on a frame clock that it steps itself.
/// The server's clock keeps pace. A step that cannot be taken raises an Error.
///
/// A control's `name` is its objectName or the whole text of a label; "dialog/confirm" looks inside another control.
class GameDriver {
public:
    GameDriver();
    ~GameDriver();

    /// The same store as the server program's: prepare and inspect accounts here.
    TestServer server;
    ServerProcess serverProcess;

    /// Starts the game and returns at once.
    void Open();

    /// Starts the game and waits until the loading screen has gone.
    void Launch();

    /// Registers a club, lets `prepare` change it, and launches to Home.
    void LaunchWithClub(const std::function<void(Account&)>& prepare = {});

    void Quit();

    /// Restarts both programs.
    void Restart();

    /// Quits, and goes on as another phone.
    void SwitchDevice(const QString& name);

    /// Waits until the control can be reached, scrolling to it if need be. `index` picks among several of that name.
    void Tap(const QString& name, int index = 0);
    void TapAt(QPoint point);
    /// Taps a control and returns before the next frame, so that what the tap brings can be watched from its first.
    void TapBeforeNextFrame(const QString& name);

    /// The time between the two taps of a finger's quick double tap, well within a double click's time.
    static constexpr double DoubleTapPause = 0.15;

    /// Two taps with no frame between them, or with frames for that many seconds between them.
    void DoubleTap(const QString& name, double pauseSeconds = 0);

    /// Waits until a press would reach the game: just after a dialog or a screen has come or gone, the second tap of a
    /// double tap is held back, and a user's next tap comes later.
    void AwaitInput();

    enum class Pointer { Mouse, Finger };

    /// Taps the points in turn, that many seconds apart, at a user's pace: it waits neither for what a tap brings nor
    /// for the game to take the next.
    void TapInTurn(const QList<QPoint>& points, double pauseSeconds, Pointer pointer = Pointer::Mouse);

    /// A finger on the touch screen.
    QTest::QTouchEventSequence Touch();

    void Drag(const QString& from, const QString& to);

    /// Turns a wheel over a control. An ordinary mouse wheel moves up and down, towards the user when positive; a
    /// sideways wheel, or two fingers across a touchpad, shows what lies to the right when positive. A smooth wheel
    /// or a touchpad sends each notch in several events.
    void Wheel(const QString& name, int notches, int eventsPerNotch = 1, Qt::Orientation orientation = Qt::Vertical);
    /// Presses the mouse, moves it in `moves` events spread evenly over that many milliseconds, with the frames
    /// that pass meanwhile, and lets go as the frame of the last move ends.
    void DragBetween(QPoint from, QPoint to, int milliseconds = 200, int moves = 12);
    /// A drag that takes only a few frames, as a flick of the finger does.
    void SwipeBetween(QPoint from, QPoint to);

    /// Replaces the text of a field.
    void Type(const QString& name, const QString& text);

    /// The same for the field that has the focus.
    void TypeText(const QString& text);

    void PressBack();

    /// Plays this much game time, frame by frame.
    void Wait(double seconds);

    /// Plays this much game time frame by frame, and sums up the scraps of confetti in the control at each frame.
    Controls::Scraps WatchConfetti(const QString& name, double seconds);

    /// Plays one frame and draws it, as the running game does.
    void DrawFrame();
    /// Moves both clocks at once, as when the phone sleeps.
    void Sleep(TimeSpan span);

    void WaitUntil(const std::function<bool()>& condition, const QString& what, double limitSeconds = 30);

    /// Waits until a control of that name shows, or a label that contains that text.
    void See(const QString& nameOrText, double limitSeconds = 30);
    void SeeNo(const QString& nameOrText, double limitSeconds = 30);
    bool Sees(const QString& nameOrText);
    /// Whether a label that reads the game's tags contains that text, as no user's name may.
    bool SeesStyled(const QString& text);

    /// The texts of the labels in a control, joined by spaces, with plain digits.
    QString TextOf(const QString& name, int index = 0);

    QQuickItem* Find(const QString& name, int index = 0);
    int CountOf(const QString& name);

    /// Lets fades end, and saves the window as screens/<name>.png of the build folder.
    void Screenshot(const QString& name, double settleSeconds = 0.5);
    /// Waits, in real time, until the pictures on the screen have been drawn.
    void AwaitPictures();

    bool IsOpen() const { return _window != nullptr; }
    GameWindow& Window();

private:
    /// Runs QML's animations and timers on the frame clock.
    class AnimationClock : public QAnimationDriver {
    public:
        void Add(double seconds);
        qint64 elapsed() const override { return static_cast<qint64>(_seconds * 1000); }

    protected:
        void start() override;

    private:
        double _seconds = 0;
    };

    QQuickItem* Reach(const QString& name, int index = 0);
    /// A click once input is taken, with no frame after it.
    void Click(QPoint point);
    /// The controls of that name; when there are too few of them after a while, it moves the lists on.
    QList<QQuickItem*> Seek(const QString& name, int index, int& looks);
    void StepFrames(int count);
    /// Before the game's clock moves on so many seconds, the server's is moved, if need be, so that the game's is never
    /// ahead of it.
    void KeepServerClockAhead(double seconds);
    void UpdateViews();

    QTemporaryDir _devices;
    AnimationClock _animations;
    /// While only pauses and timers run, Qt would wait for them in real time. This keeps it on the animation clock.
    QVariantAnimation _pacemaker;
    std::unique_ptr<GameWindow> _window;
};
