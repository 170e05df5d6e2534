import QtQuick
import Velquarin

// The click of a tap.
QtObject {
    function play() {
        Scene.SoundManager.Click();
    }
}
