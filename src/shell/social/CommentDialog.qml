import QtQuick
import QtQuick.Layouts
import Velquarin

Dialog {
    title: "چه چیزی را بهتر کنیم؟"
    panelWidth: 760
    onDismissed: Scene.AppReviewManager.Close()

    TextField {
        objectName: "comment"
        Layout.fillWidth: true
        placeholder: "نظرت را برای ما بنویس"
        maximumLength: 1000
        text: Scene.AppReviewManager.commentInput
        onEdited: text => Scene.AppReviewManager.commentInput = text
        onAccepted: Scene.AppReviewManager.OnSubmitComment()
    }
    Button {
        objectName: "submit"
        Layout.fillWidth: true
        kind: Button.Primary
        glyph: "send"
        text: "ارسال"
        onTapped: Scene.AppReviewManager.OnSubmitComment()
    }
}
