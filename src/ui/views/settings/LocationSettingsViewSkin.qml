import QtQuick
import QtQuick.Layouts
import Vellune

Page {
    id: root

    required property LocationSettingsView view

    objectName: "location_page"
    frameOf: view

    actions: BarButton {
        objectName: "save_btn"
        text: "Save"
        iconName: "check"
        onClicked: root.view.save()
    }

    Form {
        objectName: "scroller"
        enabled: root.view.editable

        Section {
            title: "Place"

            RowLayout {
                spacing: Theme.gap

                TextField {
                    objectName: "city_tf"
                    label: "City or zip code"
                    field: root.view.city
                    onAccepted: root.view.search()
                }
                IconButton {
                    objectName: "search_btn"
                    Layout.alignment: Qt.AlignBottom
                    text: "Search"
                    iconName: "search"
                    color: Theme.accent
                    fill: Theme.wash(Theme.accent)
                    onClicked: root.view.search()
                }
            }
            FormRow {
                objectName: "country_tf"
                label: "Country"
                value: root.view.country.text
            }
            FormRow {
                objectName: "latitude_tf"
                label: "Latitude"
                value: root.view.latitude.text
            }
            FormRow {
                objectName: "longitude_tf"
                label: "Longitude"
                value: root.view.longitude.text
            }
        }
        Section {
            title: "Time"

            TextField {
                objectName: "time_zone_tf"
                label: "Time zone"
                prompt: "Such as -05:00"
                field: root.view.timeZone
            }
            FormRow {
                objectName: "current_time"
                label: "Gateway time"
                value: root.view.currentTime
            }
            FormRow {
                objectName: "sunrise_tf"
                label: "Sunrise"
                value: root.view.sunrise
            }
            FormRow {
                objectName: "sunset_tf"
                label: "Sunset"
                value: root.view.sunset
            }
        }
    }
}
