import QtQuick
import Velquarin

// The one text widget: right to left, with Persian digits. Given a width, it elides, shrinks (`fit`) or wraps.
Item {
    id: label

    // `Center` has the value that Item already gives to that name.
    enum Align { Start, End, Center = 4 }

    property string text
    property int size: Theme.body
    property bool bold: false
    property int align: Label.Start
    property bool wrap: false
    property bool fit: false
    // Reads the game's <color=…> and <size=…> tags. Leave it off for anything that a user wrote.
    property bool markup: false
    // Runs left to right, as clocks and phone numbers do.
    property bool ltr: false
    // Shown exactly as it is, as codes, ids and e-mail addresses are.
    property bool latin: false
    property alias color: glyphs.color
    property alias maximumLineCount: glyphs.maximumLineCount

    implicitWidth: Math.ceil(glyphs.implicitWidth)
    implicitHeight: wrap ? glyphs.implicitHeight : Math.ceil(size * 1.5)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: glyphs

        width: label.width
        anchors.verticalCenter: parent.verticalCenter
        LayoutMirroring.enabled: false
        text: {
            if (label.latin)
                return label.text;
            if (label.ltr)
                return "\u200E" + Scene.TextFormat.Digits(label.text);
            return label.markup ? Scene.TextFormat.Styled(label.text) : Scene.TextFormat.Persian(label.text);
        }
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        color: Theme.text
        font.pixelSize: label.size
        font.weight: label.bold ? Font.Bold : Font.Medium
        // Not before the label has its width: fitted into none, it would try every size down to the smallest.
        fontSizeMode: label.fit && label.width > 0 ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.max(1, label.size * 0.6)
        horizontalAlignment: label.align === Label.Start ? Text.AlignRight
                           : label.align === Label.End ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
    }
}
