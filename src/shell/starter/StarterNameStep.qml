import QtQuick
import QtQuick.Layouts
import Velquarin

StarterStep {
    id: step

    function submit() {
        if (Scene.AccountNameManager.Submit())
            Scene.AccountNameManager.CheckForStarter();
    }

    title: "خوش آمدی، سرمربی!"
    hint: "هواداران تو را با چه نامی صدا بزنند؟"

    Picture {
        Layout.fillWidth: true
        Layout.fillHeight: true
        key: "Pics/CoachIcon/default"
    }
    NameField {
        objectName: "manager-name"
        Layout.fillWidth: true
        placeholder: "نام سرمربی"
        text: Scene.AccountNameManager.input
        onAccepted: step.submit()
        onEdited: text => {
            Scene.AccountNameManager.input = text;
            Scene.StarterAnalyticsLogger.LogNameTyped();
        }
        onTypingChanged: {
            if (!typing)
                return;
            Scene.StarterAnalyticsLogger.LogNameFieldClick();
            Scene.StarterAnalyticsLogger.LogKeyboardOpen();
        }
    }
    Button {
        objectName: "next"
        Layout.fillWidth: true
        kind: Button.Primary
        text: "ادامه"
        onTapped: step.submit()
    }
    Label {
        Layout.fillWidth: true
        text: "قبلاً بازی کرده‌ای؟ حسابت را برگردان:"
        color: Theme.quiet
        align: Label.Center
    }
    RecoveryButtons { Layout.topMargin: -Theme.gap }
}
