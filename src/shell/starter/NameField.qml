import QtQuick
import Velquarin

// A field for a manager's or a club's name, which stops at the longest that the server accepts.
TextField {
    maximumLength: 40
}
