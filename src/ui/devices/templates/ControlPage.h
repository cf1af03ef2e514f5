#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/components/BoundedWait.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BusyNotificator;
class View;

/// What a `PagedControl` shows in one view state. It lives as long as its control, and tells of its waits
/// in the status strip of the view that shows it.
class ControlPage : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A change that the gateway took, and that the device never answered.
    static constexpr char DEVICE_SILENT[] = "The device did not answer, please try again.";
    /// A frame of the device that the gateway refused: no answer can come to it.
    static constexpr char GATEWAY_REFUSED[] = "The Gateway refused the command, please try again.";

    explicit ControlPage(Tmpl_ComponentTemplate &control);

    void enter();
    void leave();

    /// Takes over the component's values; called only between `enter` and `leave`.
    virtual void redraw() = 0;

protected:
    virtual void entered() {}
    virtual void left() {}

    /// The device has failed to answer: free whatever waited for it.
    virtual void giveUp() {}

    Tmpl_ComponentTemplate &control() const { return m_control; }
    ComponentTemplate &component() const { return m_control.Component(); }
    ExtendedDevice &device() const { return component().ParentExtendedDevice(); }

    /// Waits for the device until `endWait`, behind the strip's spinner if there is a text. A frame of the
    /// device that the gateway refuses fails it at once. A wait that takes too long fails by itself, until
    /// an answer that comes after all, and says whether it was the gateway or, once the gateway had taken
    /// the change, the device that was silent.
    void beginWait(const QString &text = {});
    /// The same for a command that the user gave with a button, whose page takes no input until the
    /// outcome, and for a double click's interval at least: a fast device answers between the taps of one
    /// hasty gesture.
    void beginCommand(const QString &text = {});
    void endWait();
    void failWait(const QString &error);
    bool isWaiting() const { return m_wait.isActive(); }

private:
    View *host() const;
    BusyNotificator *strip() const;
    void holdHost(bool held);

    Tmpl_ComponentTemplate &m_control;
    BoundedWait m_wait;
    bool m_passedOn = false;
    bool m_shown = false;
    QPointer<View> m_held; ///< The view held for a command, until its outcome.
};
