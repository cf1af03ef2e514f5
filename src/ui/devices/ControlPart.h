#pragma once

#include <QQmlComponent>
#include <QQuickItem>

/// The part of a control's skin for some of its view states. Its one child exists only while it is `shown`,
/// as a child of the skin's layout, so that a device's row never builds an editor's inputs.
///
/// A `Repeater` won't do: its items outlive the skin for a moment, and go on hearing the control.
class ControlPart : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QQmlComponent *content MEMBER m_content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit ControlPart(QQuickItem *parent = nullptr);

    bool isShown() const { return m_shown; }
    void setShown(bool shown);

signals:
    void shownChanged();

protected:
    void componentComplete() override;

private:
    void rebuild();

    QQmlComponent *m_content = nullptr;
    QQuickItem *m_item = nullptr;
    bool m_shown = false;
};
