import QtQuick
import QtQuick.Layouts
import Vellune

// The sentence and the comparison of a condition or an effect. Its children, the value's inputs, follow.
ColumnLayout {
    id: root

    required property RuleValueControl rule

    spacing: 12

    Heading {
        objectName: "label"
        Layout.fillWidth: true
        text: root.rule.caption.trim()
        wrapMode: Text.Wrap
    }
    Segments {
        objectName: "greater_less_toggle"
        visible: root.rule.comparable
        model: ["Greater than", "Less than"]
        currentIndex: root.rule.lessThan ? 1 : 0
        onActivated: index => root.rule.setLessThan(index === 1)
    }
}
