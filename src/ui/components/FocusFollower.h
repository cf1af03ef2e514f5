#pragma once

#include <QPointer>
#include <QQuickItem>

class FocusKeeper;

/// What `FocusFollower` reads on an item: whether the keyboard is in use in its window, and whether it has
/// the focus meanwhile and so shows its focus ring.
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool keyboardFocus READ isShown NOTIFY changed)
    Q_PROPERTY(bool keyboardInUse READ isKeyboardInUse NOTIFY changed)

public:
    explicit KeyboardFocus(QQuickItem *item);

    bool isShown() const;
    bool isKeyboardInUse() const;
    /// The entry of `menu` that the keyboard starts on: its first that is shown and enabled, or -1 where
    /// the pointer opened it, which starts on none.
    Q_INVOKABLE int startingEntry(QObject *menu) const;

signals:
    void changed();

private:
    void watch(QQuickWindow *window);

    QQuickItem *const m_item;
    QPointer<FocusKeeper> m_keeper;
    QMetaObject::Connection m_keeperWatch;
};

/// Put into a flickable, it scrolls whatever the keyboard moves to into view.
///
/// Attached to any item, `FocusFollower.keyboardFocus` tells whether its focus ring shows. A ring shows
/// wherever the focus is while the keyboard is in use, that is, since the last key that was pressed and
/// until the next press of the pointer, whatever put the focus there.
class FocusFollower : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(KeyboardFocus)

public:
    explicit FocusFollower(QQuickItem *parent = nullptr);

    static KeyboardFocus *qmlAttachedProperties(QObject *object);

    /// Scrolls every flickable around `item` as little as is needed to show it.
    static void reveal(QQuickItem *item);

    /// Gives the focus back to `item`, where something that has gone had taken it from, and shows it there.
    /// The ring follows as ever: it shows if the keyboard is in use. While a popup holds the focus, the
    /// focus goes to `item` once the popup has closed.
    static void giveBack(QQuickItem *item);

    /// Whether the keyboard was used last in the window.
    static bool isKeyboardInUse(QQuickWindow *window);

private:
    void follow();

    QMetaObject::Connection m_focusWatch;
};

/// A window's one keeper of the focus. It tells whether the keyboard or the pointer was used last, and when
/// the item that holds the focus goes (a popup closes, a row's overlay or a control is removed) and leaves
/// the focus to the window or to a list, it gives the focus back: a popup's focus to the item that had it
/// before the popup opened, any other to the nearest item around the one that went that takes the focus.
class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    /// Made on first use, and owned by the window.
    static FocusKeeper &of(QQuickWindow &window);

    bool isKeyboardInUse() const { return m_keyboardInUse; }
    /// Whether a popup that holds the focus keeps it for now, to give it to `item` when it closes.
    bool keepsForPopup(QQuickItem *item);

signals:
    void keyboardInUseChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// An item and those around it, and where a list lies around it, the index of the item's row and the
    /// list's count of rows.
    struct Chain : QList<QPointer<QQuickItem>>
    {
        int row = -1;
        int rows = 0;
    };

    explicit FocusKeeper(QQuickWindow &window);

    static Chain chainOf(QQuickItem *item);
    void focusMoved();
    void giveBackIfLost();
    QQuickItem *landing(const Chain &chain, int depth = 0) const;
    /// What takes the focus of a list's row that was removed: the row now at its index, or the last, or the
    /// list. A row that merely scrolled away leaves the focus where Qt put it.
    QQuickItem *rowNear(QQuickItem &list, int index) const;
    bool takesFocus(const QQuickItem *item) const;
    /// Where Qt leaves the focus when the item that had it goes.
    bool isFallback(const QQuickItem *item) const;
    bool isGone(const QQuickItem *item) const;
    void setKeyboardInUse(bool inUse);

    QQuickWindow &m_window;
    bool m_keyboardInUse = false;
    Chain m_last; ///< The item that had the focus last, and those around it.
    QPointer<QQuickItem> m_fallenTo;
    struct Opening
    {
        QPointer<QQuickItem> popup;
        Chain opener;
    };
    QList<Opening> m_openings;
};
