/*
 * Opens the game's main window on a QML view. PrepareMainView is called to supply the base
 * constructor's second argument, so the fonts, the card drawing and the QML singletons are
 * registered before the base class starts its own work. Title, icon and size are set afterwards,
 * in the body.
 */
#include "app/GameWindow.h"

#include "app/scene/GameScene.h"
#include "club/player/CardFace.h"
#include "engine/assets/Pictures.h"
#include "engine/platform/Platform.h"
#include "engine/view/InputGuard.h"
#include "engine/view/ViewBridge.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>

#include <mutex>

namespace {

constexpr QSize CanvasSize{1280, 720};
constexpr QSize IconSize{128, 128};

void UseGameFont()
{
    for (const QFileInfo& file : QDir(Platform::ContentFolder() + "/fonts").entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(file.filePath());

    // Unless the emoji font is named, emoji come out in one colour.
    QFont font(QStringList{"Vazirmatn", "Noto Color Emoji"});
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

/// Does what the process needs before its first view is loaded.
QUrl PrepareMainView()
{
    static std::once_flag once;
    // Another window in the same process skips this step and just gets the address.
    std::call_once(once, [] {
        UseGameFont();
        Pictures::AddDrawing("card", CardFace::Draw);
        ViewBridge::RegisterSingleton("Velquarin");
        InputGuard::RegisterSingleton("Velquarin");
    });
    return {"qrc:/qt/qml/Velquarin/Main.qml"};
}

} // namespace

GameWindow::GameWindow() : SceneWindow(BuildGameScene, PrepareMainView())
{
    setTitle("Velquarin");
    setIcon(QPixmap::fromImage(Pictures::Render("art/logo", IconSize)));
    setColor(Qt::black);
    // Half the canvas is 640 by 360, which keeps the 16:9 shape.
    setMinimumSize(CanvasSize / 2);
    resize(CanvasSize);
}
