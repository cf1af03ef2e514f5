import QtQuick
import Vellune

// A callout whose children take effect as they are worked. Call `open()`; it closes by itself.
Dialog {
    id: root

    onDismissed: close()

    buttons: DefaultButtonSkin {
        objectName: "done_button"
        text: "Done"
        onClicked: root.close()
    }
}
