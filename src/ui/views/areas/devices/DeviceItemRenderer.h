#pragma once

#include "platform/Timer.h"
#include "qkFramework/BusinessObjects/Device.h"

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ComponentTemplate;
class ExtendedDevice;
struct DisplayHints;

/// The row of one device: its picture, name and descriptions, and the quick controls that it borrows from
/// the device's components. It lives in the list's model, and works the device only while an item shows
/// it, so a row that never comes near the screen costs next to nothing.
class DeviceItemRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The device list makes its rows")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariantList controls READ controls NOTIFY controlsChanged)
    Q_PROPERTY(QString stateText READ stateText NOTIFY changed)
    Q_PROPERTY(bool controlsEnabled MEMBER m_controlsEnabled NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY changed)
    Q_PROPERTY(bool timeout READ Timeout NOTIFY changed)
    Q_PROPERTY(QString noAnswer READ noAnswer NOTIFY changed)
    Q_PROPERTY(QString identify READ identify NOTIFY changed)
    Q_PROPERTY(QString picture MEMBER m_picture NOTIFY changed)
    Q_PROPERTY(double pictureOpacity MEMBER m_pictureOpacity NOTIFY changed)
    Q_PROPERTY(QColor glowColor MEMBER m_glowColor NOTIFY changed)
    Q_PROPERTY(double glowStrength MEMBER m_glowStrength NOTIFY changed)
    Q_PROPERTY(QString line1 MEMBER m_line1 NOTIFY changed)
    Q_PROPERTY(QString line1Align MEMBER m_line1Align NOTIFY changed)
    Q_PROPERTY(QString line2 MEMBER m_line2 NOTIFY changed)
    Q_PROPERTY(QString line3 MEMBER m_line3 NOTIFY changed)
    Q_PROPERTY(int line3FontSize MEMBER m_line3FontSize NOTIFY changed)
    Q_PROPERTY(bool line3AtTop MEMBER m_line3AtTop NOTIFY changed)

public:
    /// A row that is scrolled to reads its device only after staying this long, so that a fling through a
    /// long list doesn't queue requests for all the rows that it passes.
    static constexpr Milliseconds DWELL_TIME = 150ms;
    /// The state line of a row whose device is being read for the first time.
    static constexpr char READING[] = "Reading...";

    static std::shared_ptr<DeviceItemRenderer> create(const Device &record);

    const Device &record() const { return m_record; }
    /// Null until the row is first shown.
    const std::shared_ptr<ExtendedDevice> &Extended_Device() const { return m_device; }

    QString name() const;
    QVariantList controls() const;
    QString stateText() const;
    QString identify() const;
    bool Timeout() const { return m_timeout; }
    /// Says so while a control's change has gone unanswered and its device is not heard from since.
    QString noAnswer() const;

    /// The row is on screen from now until `item` is destroyed. The item is laid out before this returns.
    Q_INVOKABLE void showIn(QQuickItem *item, bool scrolledTo);
    /// A tap outside the controls.
    Q_INVOKABLE void tap();

    // These end a time-out and, if the row is on screen, read the device: `forceUpdate` past the cache.
    void reload() { loadControls(false); }
    void forceUpdate() { loadControls(true); }

signals:
    void changed();
    void controlsChanged();
    /// The user wants to open the device.
    void clicked();

private:
    explicit DeviceItemRenderer(const Device &record);

    void extend();
    void leave();
    void retire();
    void placeControls();
    void removeControls();
    void loadControls(bool force);
    void readControls(bool force);
    void appendDescriptions(const ComponentTemplate &component, bool skipKnown);
    void applyHints(const DisplayHints &hints);
    void onChange();
    void onRequestStarted(const ComponentTemplate &component);
    void onTimeout();
    void showCountdown(const QString &number, const QString &unit);

    const Device m_record;
    std::shared_ptr<ExtendedDevice> m_device;
    QList<ComponentTemplate *> m_shown; ///< The components whose controls the row hosts.
    QObject *m_item = nullptr;
    Timer m_dwell;

    bool m_controlsEnabled = true;
    bool m_asked = false; ///< A control has started a read since the controls were loaded.
    bool m_busy = false;
    bool m_timeout = false;
    bool m_keyAsked = false; ///< For the silence since the device was last heard.

    QString m_picture;
    bool m_customIcon = false;
    double m_pictureOpacity = 1;
    QColor m_glowColor = Qt::transparent;
    double m_glowStrength = 0; ///< From 0 to 10.

    QString m_line1;
    QString m_line1Align;
    QString m_line2;
    QString m_line3;
    int m_line3FontSize = 0; ///< 0 for the usual one.
    bool m_line3AtTop = false;
};
