#pragma once

#include "platform/Singleton.h"
#include "platform/Timer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// What to do on each answer to one question. At most one of them is ever called.
struct MessagePopupEvent
{
    using Handler = std::function<void()>;

    /// Yes, or OK to an OK/Cancel question. The popup stays open: close it or show the next message.
    Handler onOK;
    Handler onNo;
    /// The close icon of the two kinds with Cancel.
    Handler onCancel;
    /// OK to a plain or busy message, and the busy message's second button.
    Handler onCommit;
    /// The popup stays open.
    Handler onDiscoverDevices;
    Handler onAddDeviceManually;
    /// No answer will come: the question was closed or replaced.
    Handler onDismissed;
};

/// The one modal dialog for messages, questions and long operations. A new message replaces the one on
/// screen. Handlers belong to their message: they are forgotten when it is answered, closed or replaced,
/// and a question goes away with its owner.
class MessagePopup : public QObject, public Singleton<MessagePopup>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the popup")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool yesNo READ isYesNo NOTIFY changed)
    Q_PROPERTY(bool closeIcon READ isQuestion NOTIFY changed)
    Q_PROPERTY(bool busyButton READ hasBusyButton NOTIFY changed)

public:
    enum Kind { OK_TYPE, OK_CANCEL_TYPE, YES_NO_TYPE, YES_NO_CANCEL_TYPE, ADD_NEW_DEVICE_TYPE };
    Q_ENUM(Kind)

    static void show(const QString &title = "Message", const QString &message = {}, Kind kind = OK_TYPE,
                     QObject *owner = nullptr, MessagePopupEvent answers = {});
    /// A Yes/No question whose Yes closes the popup and calls `onYes`.
    static void confirm(const QString &title, const QString &message, QObject *owner,
                        MessagePopupEvent::Handler onYes);

    /// With `block` the user can't close the popup, and it closes by itself after 60 s.
    static void showBusy(const QString &title = "Loading...", const QString &message = "Loding...",
                         bool block = false, QObject *owner = nullptr, MessagePopupEvent answers = {});
    /// Shows the result, also when the user has closed the busy popup. Without an owner, the handlers of
    /// the busy message on screen stay.
    static void finishBusy(const QString &title = "Operation successful.",
                           const QString &message = "Operation successful.", QObject *owner = nullptr,
                           MessagePopupEvent answers = {});
    static void close();

    bool isOpen() const { return m_open; }
    Kind kind() const { return m_content.kind; }
    QString title() const { return m_content.title; }
    QString message() const { return m_content.message; }
    bool isBusy() const { return m_content.busy; }
    bool isYesNo() const { return kind() == YES_NO_TYPE || kind() == YES_NO_CANCEL_TYPE; }
    bool isQuestion() const { return kind() != OK_TYPE; }
    bool hasBusyButton() const { return m_content.busy && !m_content.block; }

    // The controls.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    /// The close icon, the busy message's second button and the Back key.
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void discoverDevices();
    Q_INVOKABLE void addManually();

signals:
    void changed();

private:
    struct Content
    {
        QString title;
        QString message;
        Kind kind = OK_TYPE;
        bool busy = false;
        bool block = false;
    };
    using Answer = MessagePopupEvent::Handler MessagePopupEvent::*;
    enum class Then { Close, StayOpen };

    void present(const Content &content, QObject *owner, MessagePopupEvent answers);
    void answer(Answer which, Then then);
    MessagePopupEvent takeAnswers();

    Content m_content;
    bool m_open = false;
    MessagePopupEvent m_answers;
    QMetaObject::Connection m_ownerWatch;
    Timer m_deadline;
};
