#pragma once

#include "platform/EventSource.h"
#include "ui/components/BoundedWait.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

/// The wait for the gateway's answer to a change that a view has sent. A change whose request got no
/// answer has an unknown outcome, since the gateway may still carry it out: that is told with the
/// texts here, never as a failure, and the view reads the gateway's state again once the gateway answers.
///
/// Subscribe the handlers of the answer with the wait as their owner: they end with it, so that the
/// refusal that the link reports after a silence is not told as well.
class AwaitedAnswer : public QObject
{
public:
    static constexpr char TITLE[] = "No answer";
    /// The request of every frame for a device.
    static constexpr char DEVICE_FRAME[] = "Node_ClusterCommand";
    /// For a wait that any unanswered request ends, as when its outcome is known only from a re-read.
    static inline const QStringList ANY_REQUEST{};
    /// `change` names what was asked: "change", "reset", "removal".
    static QString text(const QString &change = "change");
    /// Closes the popup of that text, if it is still open: the outcome has turned out known.
    static void withdraw(const QString &change = "change");
    /// For a change that the gateway took, and whose device has not answered.
    static QString deviceText(const QString &change = "change");

    /// What ends a wait. Each handler is optional.
    struct Outcome
    {
        /// The gateway has made the change of every request, as the status of its reply says.
        std::function<void()> accepted;
        /// It has refused one of them, or answered one with an error. Without this handler the view reads
        /// the refusals itself.
        std::function<void()> refused;
        /// One went unanswered, or nothing ended the wait in time once they had left.
        std::function<void()> silent;
        std::function<void()> reread;
        /// One was still queued when the link went, so nothing of the change was sent. Without this
        /// handler `silent` ends the wait, and its popup about a silence becomes one about the link.
        std::function<void()> unsent;
    };

    explicit AwaitedAnswer(QObject *parent = nullptr);

    /// Waits for the answer to the requests of `methods` (or any), about to be sent, in place of any earlier
    /// wait. The `limit` counts from when the first of them leaves: a request may wait in the link's queue
    /// for long. When one of them goes unanswered, or nothing ends the wait within `limit`, it ends with
    /// `silent`, and `reread` is called at once if the link is up, again whenever the gateway is heard from
    /// after a silence, and at the next login: a read sent into the silence may be lost as well.
    void start(const QStringList &methods, Outcome outcome, Milliseconds limit = BoundedWait::LIMIT);
    void start(const QStringList &methods, std::function<void()> silent, std::function<void()> reread,
               Milliseconds limit = BoundedWait::LIMIT)
    {
        start(methods, {.silent = std::move(silent), .reread = std::move(reread)}, limit);
    }
    /// The answer came, the outcome is known from what was read again, or the view gives up the wait.
    void finish();
    bool isActive() const { return m_limit.isActive(); }

    /// For a change that `component` writes to its device, after `start`: once the gateway has taken it,
    /// the silence that follows is the device's. Its frames are judged as `watchFramesOf` says.
    void watchDevice(EventSource &component);
    /// After `start`: every device's frames go by one request, so what the gateway answers to those of
    /// `device` alone ends the wait for that request; a refusal of another device's is none of its concern.
    void watchFramesOf(EventSource &device);
    /// Of the silence that ended the wait: `deviceText` where the gateway had taken the change, else `text`.
    QString silenceText(const QString &change = "change") const;

protected:
    /// Its request is still queued, and the link has gone: nothing was sent.
    bool unsent() const;
    void onUnsent();
    /// The verdict on the request is told for the device watched, not for the method.
    bool toldByDevice(const QString &method) const { return m_frames && method == DEVICE_FRAME; }
    /// The gateway refused a frame of the device watched, in a wait without a `refused` handler.
    virtual void deviceRefused() {}

private:
    /// Ends the wait for the answer, but not the reading again after a silence.
    void stopWaiting();
    void onSilence();

    bool awaits(const QString &method) const { return m_methods.isEmpty() || m_methods.contains(method); }
    void stopWatchingDevice();
    void onAccepted(const QString &method);
    void onRefused(const QString &method);

    QStringList m_methods;
    QStringList m_unaccepted;
    std::function<void()> m_accepted;
    std::function<void()> m_refused;
    std::function<void()> m_onSilence;
    std::function<void()> m_reread;
    std::function<void()> m_unsent;
    BoundedWait m_limit;
    QObject m_rereads; ///< Owns the wait that reads again once the gateway is heard from.
    QPointer<EventSource> m_device;
    QPointer<EventSource> m_frames;
    QObject m_deviceWatch; ///< Owns the subscriptions to the device and its component.
    bool m_passedOn = false;
};

class View;

/// The wait of a command that the user starts outside an editor, such as a switch in a list. The view's
/// strip says what is awaited, a refusal is told in a message, and silence as ever. Until the outcome the
/// page takes no input, as in an editor's save, so that a second tap on the button sends nothing again.
class AwaitedCommand : public AwaitedAnswer
{
public:
    explicit AwaitedCommand(View &view);

    /// Call it before sending the requests of `methods`; `busy` is what the strip shows meanwhile, and
    /// `refusal` what the message tells. `reread` reads the state again after a silence. `ended` follows
    /// every outcome, once the wait is over. False, after a message, when there is no link to send them
    /// over: send nothing then, and show the state as it was.
    bool start(const QStringList &methods, const QString &busy, const QString &refusal,
               std::function<void()> reread, std::function<void()> accepted = {},
               std::function<void()> ended = {});

private:
    void holdInput(bool held);

    View &m_view;
    bool m_holding = false;
};

/// The wait of an editor that leaves on Save: it closes once the gateway has taken the save, as the list
/// that follows the answer shows. A list without the save is a refusal then, and silence keeps the
/// editor too: either way the edits stay on screen, with the reason. After a silence the lists read
/// later still decide: one that holds the save closes the editor as an answer would, since the gateway
/// carried it out; one without it leaves the edits as they are, to be saved again.
///
/// Until the outcome the page takes no input. After a silence it takes input again, so a list that holds
/// the save may come while the editor shows what the user has changed since: what was sent then counts
/// as saved, and the editor stays with the newer changes, to be asked about when left.
class AwaitedSave : public AwaitedAnswer
{
public:
    explicit AwaitedSave(View &view);

    /// Call it before sending the save, whose requests are `methods`. `hasSave(list)` looks for what was
    /// sent in a list that `arrived` brings; `onAccepted(list)` then makes what was sent the editor's saved
    /// state, as that list holds it, and leaves unless the editor still has changes, which only a silence
    /// lets the user make. `reread` asks for the list again after a silence.
    template<typename List, typename HasSave>
    void start(const QStringList &methods, Event<List> arrived, HasSave hasSave, const QString &refusal,
               std::type_identity_t<std::function<void(const List &)>> onAccepted,
               std::function<void()> reread)
    {
        begin(methods, std::move(reread), refusal);
        source().subscribe(arrived, &m_lists, [this, hasSave, onAccepted](const List &list) {
            onListArrived(hasSave(list), [&onAccepted, &list] { onAccepted(list); });
        });
    }
    /// For a save whose requests tell by their status alone whether the gateway took them: it is taken once
    /// all of them are.
    void start(const QStringList &methods, const QString &refusal, std::function<void()> onAccepted,
               std::function<void()> reread);
    /// The view gives up the save: no list decides it any more.
    void finish();
    /// The save went nowhere: told as a refusal.
    void refuse() { conclude(false); }

    /// For a save of `answers` requests, each of which answers on `answered` whether the gateway took it:
    /// the save is taken once all of them have, and refused by the first that was not. `busy` is what the
    /// status strip shows meanwhile.
    void start(const QStringList &methods, Event<bool> answered, int answers, const QString &refusal,
               std::function<void()> onAccepted, std::function<void()> reread, const QString &busy = SAVING)
    {
        start(methods, source(), answered, answers, refusal, std::move(onAccepted), std::move(reread), busy);
    }
    /// The same for answers that `from` raises, as a device's component does for what it reads back. Once
    /// the gateway has taken the component's change, a silence is told as the device's.
    void start(const QStringList &methods, EventSource &from, Event<bool> answered, int answers,
               const QString &refusal, std::function<void()> onAccepted, std::function<void()> reread,
               const QString &busy = SAVING);

private:
    static constexpr char SAVING[] = "Saving...";

    /// A request of `methods` that the gateway refuses, or that fails without silence, refuses the save: it
    /// is told as such at once.
    void begin(const QStringList &methods, std::function<void()> reread, const QString &refusal,
               const QString &busy = SAVING);
    static EventSource &source();
    void deviceRefused() override { conclude(false); }
    /// A list that came before the answer may be left from an earlier request.
    void onListArrived(bool hasSave, const std::function<void()> &onAccepted);
    void conclude(bool accepted, const std::function<void()> &onAccepted = {});

    View &m_view;
    QString m_refusal;
    bool m_answered = false;
    int m_answersToCome = 0;
    bool m_silent = false;
    QObject m_lists; ///< Owns the subscription to the lists, which outlives a silence.
};
