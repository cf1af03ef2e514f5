#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "ui/components/BoundedWait.h"
#include "ui/models/FormField.h"

#include <QPointer>

struct ControllerInfo;

/// The one prompt for the gateway's PIN. An accepted PIN lets every request through for 300 s, or until
/// the gateway or its PIN changes.
class PinRequestPopup : public EventSource, public Singleton<PinRequestPopup>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the prompt")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(bool checking READ isChecking NOTIFY changed)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(FormField *pin MEMBER m_pin CONSTANT)

public:
    using Handler = std::function<void()>;

    static constexpr Event<> PIN_SUCCEEDED{"pin_succeeded"};
    static constexpr Event<> PIN_FAILED{"pin_failed"};
    static constexpr std::chrono::seconds GRACE_TIME{300};
    /// How long a wrong PIN is told before the prompt asks again.
    static constexpr Milliseconds WRONG_PIN_TIME{2500};

    PinRequestPopup();

    static constexpr auto CHECKING = "Checking the PIN...";

    /// Calls one of the two, unless `owner` is destroyed first, which closes the prompt. Within the grace
    /// time `onSucceeded` is called before this returns. A prompt that is closed or taken over by another
    /// caller counts as cancelled.
    static void show(QObject *owner, Handler onSucceeded, Handler onCancel = {});
    /// Like `show`, but goes on at once when the gateway is known to have no PIN.
    static void guard(QObject *owner, Handler onSucceeded, Handler onCancel = {});
    static void close() { Instance().cancel(); }

    bool isOpen() const { return m_open; }
    bool isChecking() const { return m_check.isActive(); }
    bool hasFailed() const { return !m_failure.isEmpty(); }
    QString message() const;

    // The buttons.
    Q_INVOKABLE void check();
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    struct Request
    {
        Handler onSucceeded;
        Handler onCancel;
    };

    Request closeRequest();
    void onInfo(const ControllerInfo &info);
    void succeed(const QString &digest);
    void fail(const QString &text);
    void endGraceIfOutdated();

    FormField *const m_pin = new FormField(this);
    bool m_open = false;
    Request m_request;
    QMetaObject::Connection m_ownerWatch;
    BoundedWait m_check;
    QString m_failure;
    Timer m_wrongPinShown;

    Timer m_grace;
    QString m_graceGateway;
    QString m_graceDigest;
};
