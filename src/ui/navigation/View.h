#pragma once

#include "platform/EventSource.h"
#include "ui/components/BoundedWait.h"
#include "ui/components/BusyNotificator.h"
#include "ui/components/ListReadWait.h"

#include <QtQml/qqmlregistration.h>

#include <any>

class Navigator;

/// A screen's state and rules. Its constructor takes its data, and the QML file named after the class
/// (`AreasViewSkin.qml` for `AreasView`; failing that, the nearest base class's) shows it.
///
/// Navigation takes effect once the running handler has returned, so a view may close or cover itself
/// anywhere and carry on.
class View : public EventSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY titleChanged)
    Q_PROPERTY(BusyNotificator *strip READ strip CONSTANT)
    Q_PROPERTY(bool busy READ refusesInput NOTIFY busyChanged)
    Q_PROPERTY(bool embedded READ isEmbedded CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack CONSTANT)
    Q_PROPERTY(bool tablet READ isTablet CONSTANT)
    Q_PROPERTY(bool hasMenu READ hasMenu WRITE setHasMenu)

public:
    explicit View(const QString &title = {});

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    /// The status strip at the view's foot.
    BusyNotificator *strip() { return &m_strip; }

    /// Between `beginWait` and its end. The page's content and actions are disabled meanwhile.
    bool isBusy() const { return m_wait.isActive() || m_listWait.isActive(); }
    /// While a wait runs or a save is on its way, the page takes no input: what was typed meanwhile would
    /// be lost when the save closes the view.
    bool refusesInput() const { return isBusy() || m_saving || m_commands > 0; }
    /// The save has been sent, until its outcome is known (an answer, a refusal or a silence).
    void setSaving(bool saving);
    /// A command that the user started has been sent, until its outcome is known: a second tap on its button
    /// would send it again. Each start is ended once, and the page takes input again no sooner than a double
    /// click's interval after the start.
    void holdForCommand(bool held);

    /// In a tab of the home screen, whose action bar serves.
    bool isEmbedded() const;
    /// Another view lies beneath this one.
    bool canGoBack() const;
    bool isTablet() const;

    /// The page tells, so that the Menu key finds the pane with a menu.
    bool hasMenu() const { return m_hasMenu; }
    void setHasMenu(bool hasMenu) { m_hasMenu = hasMenu; }

    /// The action bar's back button, and the Back key: the view leaves in its own way.
    Q_INVOKABLE virtual void back() { leave({}); }

    /// Pops this view. Nothing happens when it is covered or already on its way out.
    Q_INVOKABLE void close();

    /// The home screen's refresh entry, for the view of its areas tab.
    virtual void refresh() {}

    /// Whose the controls on the view are, for assistive tools: a device's view names its device.
    virtual QString ownerName() const { return {}; }

    /// Unsaved work that a navigation by the app itself must leave open, and one by the user must ask
    /// about first.
    virtual bool holdsChanges() const { return false; }
    /// What the view edits, such as "scene 4"; empty for a list or a new record. A navigator holds one
    /// view of each record: a newer one takes an older one's place.
    virtual QString recordKey() const { return {}; }

    /// The view that this one shows within itself, as the home screen shows its tab's; mostly none.
    virtual View *embeddedView() const { return nullptr; }

signals:
    void titleChanged();
    /// `embeddedView` is another view now.
    void embeddedViewChanged();
    void busyChanged();
    /// The Menu key. The page opens or closes its menu.
    void menuToggled();

protected:
    /// Leaves the pane in the view's own way, and then calls `then`.
    void leave(std::function<void()> then);
    /// The view's own way of leaving, which may ask first. It closes the view.
    virtual void depart() { close(); }
    /// The view stays after all: what was to follow its leaving is forgotten.
    void stay() { m_afterLeaving = {}; }

    /// The view is on its pane and about to be shown: subscribe, load and navigate from here.
    virtual void opened() {}
    /// The view leaves the display. Unless it is covered and kept, it is destroyed next.
    virtual void leaving() {}
    /// A kept view is shown again.
    virtual void uncovered() {}

    /// Handed to the view beneath when this one is popped.
    virtual std::any createReturnObject() const { return {}; }

    /// What the view just popped from above this one returned. Read it in `opened` or `uncovered`.
    template<typename T>
    std::optional<T> returnedObject() const
    {
        const T *object = std::any_cast<T>(&anyReturnedObject());
        return object ? std::optional(*object) : std::nullopt;
    }

    /// A covered view is destroyed and later built anew from its data. A kept one lives on without its
    /// skin, and keeps hearing its events.
    void setKeptWhenCovered(bool kept) { m_kept = kept; }
    /// The view was covered and destroyed, and is built anew as the user comes back to it: the list that
    /// it shows from the cache then is no news, as the user has seen it, or changed it, meanwhile.
    bool isBuiltAgain() const { return m_builtAgain; }

    /// Shows `text` with the spinner and makes the view busy until `endWait` or `failWait`. After
    /// `limit` it fails by itself with `BoundedWait::NO_ANSWER` and calls `onExpired`. For a peer whose
    /// requests leave at once, as over HTTP.
    void beginWait(const QString &text, std::function<void()> onExpired = {},
                   Milliseconds limit = BoundedWait::LIMIT);
    /// The same for the gateway's answer to a request of `methods` (or any), about to be sent: the limit
    /// counts from when it leaves the link's queue. Should the link go before it has, the wait fails with
    /// `BoundedWait::NOT_SENT` instead, and calls `onExpired` as well.
    void beginWaitForGateway(const QString &text, const QStringList &methods,
                             std::function<void()> onExpired = {});
    /// The same for a list that the gateway sends with the requests `reads`, which may already be under
    /// way when the wait begins: it fails as `ListReadWait` tells, and then calls `onFailed`.
    void beginWaitForList(const QString &text, const QStringList &reads, std::function<void()> onFailed = {});
    /// Of a request of the wait that the link reports failed: no answer, or nothing sent if it was still
    /// queued when the link went. Nothing happens once the wait is over.
    void failWaitUnanswered();
    /// Also for an answer that comes after the wait failed: the strip no longer says that none came.
    void endWait();
    /// Ends the wait, if any, and shows `error` in the strip until the next wait or notice.
    void failWait(const QString &error);

    /// The pane or tab that holds the view; null until `opened`.
    Navigator *navigator() const { return m_navigator; }

    /// Makes the views of `factory` built anew, as a view that is built anew builds those that it shows
    /// within itself as they were.
    static std::function<std::unique_ptr<View>()> builtAgain(std::function<std::unique_ptr<View>()> factory);

private:
    void countCommand(int step);
    friend class Navigator;

    const std::any &anyReturnedObject() const;
    /// Ends the wait with `error`, then calls `then`, if any.
    std::function<void()> failing(const char *error, std::function<void()> then);
    void showWait(const QString &text);

    QString m_title;
    BusyNotificator m_strip;
    BoundedWait m_wait;
    ListReadWait m_listWait;
    Navigator *m_navigator = nullptr;
    std::function<void()> m_afterLeaving;
    bool m_kept = false;
    bool m_builtAgain = false;
    bool m_saving = false;
    int m_commands = 0;
    Milliseconds m_lastCommand{}; ///< When the latest command was started.
    bool m_hasMenu = false;
};

/// A view class together with its data: what a navigator keeps to build the view, again and again.
using ViewFactory = std::function<std::unique_ptr<View>()>;

/// The data is copied, and each build gets a copy of that. Pass a `shared_ptr` for what is shared.
template<std::derived_from<View> V, typename... Data>
ViewFactory viewOf(Data... data)
{
    return [... data = std::move(data)] { return std::make_unique<V>(data...); };
}
