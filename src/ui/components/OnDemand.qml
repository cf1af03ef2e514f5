import QtQuick

// Loads the `skin` of a popup the first time that it is `wanted`, which keeps it out of the start-up.
Loader {
    required property QtObject control
    required property url skin
    required property bool wanted

    function loadIfWanted() {
        if (wanted && status === Loader.Null)
            setSource(skin, { control: control });
    }

    onWantedChanged: loadIfWanted()
    Component.onCompleted: loadIfWanted()
}
