import QtQuick

Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 1; color: Theme.dusk }
    }
}
