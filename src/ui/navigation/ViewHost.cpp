#include "ui/navigation/ViewHost.h"

#include "ui/components/FocusFollower.h"
#include "ui/navigation/Skins.h"

#include <QQuickWindow>

namespace {

/// How far a list's row is looked for on either side of where it was.
constexpr int NEARBY_ROWS = 20;

// A repeater leaves its delegates to be deleted later, when the view that they bind to would be gone.
void destroySkin(QQuickItem *skin)
{
    if (!skin)
        return;
    QList<QPointer<QQuickItem>> items{skin};
    for (qsizetype index = 0; index < items.size(); ++index) {
        for (QQuickItem *child : items[index]->childItems())
            items.append(child);
    }
    for (const QPointer<QQuickItem> &item : std::as_const(items))
        delete item;
}

// A list or a grid: both place their rows by index.
bool isList(const QQuickItem *item)
{
    return item && item->inherits("QQuickItemView");
}

QQuickItem *contentOf(const QQuickItem *list)
{
    return list->property("contentItem").value<QQuickItem *>();
}

/// The name of the nearest named item around `item`: the control that a field's inner part belongs to.
QString ownerOf(const QQuickItem *item)
{
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (!around->objectName().isEmpty())
            return around->objectName();
    }
    return {};
}

// Rows and controls are told apart by their name and text, and by their owner's name where several share
// those, as the inner parts of fields do: the next skin has other items.
bool isLike(const QQuickItem *item, const QVariantMap &place)
{
    return place.contains("name") && item->objectName() == place.value("name").toString()
           && item->property("text") == place.value("text")
           && (!place.contains("owner") || ownerOf(item) == place.value("owner").toString());
}

bool holdsFocus(const QQuickItem *skin)
{
    const QQuickItem *focus = skin->window() ? skin->window()->activeFocusItem() : nullptr;
    return focus && skin->isAncestorOf(focus);
}

QQuickItem *findItem(QQuickItem *root, const std::function<bool(const QQuickItem *)> &wanted)
{
    if (wanted(root))
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = child->isVisible() ? findItem(child, wanted) : nullptr)
            return found;
    }
    return nullptr;
}

bool hasAnotherLike(QQuickItem *root, const QQuickItem *item, const QVariantMap &place)
{
    return findItem(root, [&](const QQuickItem *other) { return other != item && isLike(other, place); });
}

/// The view shown within the skin, as a home screen shows its tab's, keeps a place of its own.
bool isInInnerView(const QQuickItem *item, const QQuickItem *skin)
{
    for (const QQuickItem *around = item->parentItem(); around && around != skin;
         around = around->parentItem()) {
        if (qobject_cast<const ViewHost *>(around))
            return true;
    }
    return false;
}

/// The first named list in `skin` that has been scrolled.
QQuickItem *scrolledList(QQuickItem *skin)
{
    return findItem(skin, [skin](const QQuickItem *item) {
        return isList(item) && !item->objectName().isEmpty()
               && item->property("contentY").toReal() > item->property("originY").toReal()
               && !isInInnerView(item, skin);
    });
}

/// Where the row of `list` that holds `row` stood on screen.
void placeRow(QVariantMap &place, QQuickItem *list, QQuickItem *row)
{
    int index = -1;
    const QPointF centre = row->mapToItem(contentOf(list), row->boundingRect().center());
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, centre.x()),
                              Q_ARG(qreal, centre.y()));
    place.insert({{"list", list->objectName()},
                  {"index", index},
                  {"offset", row->y() - list->property("contentY").toReal()}});
}

/// The first row on screen of a list that the user has scrolled.
void placeScroll(QVariantMap &place, QQuickItem *skin)
{
    QQuickItem *list = scrolledList(skin);
    QQuickItem *row = nullptr;
    if (list) {
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, row),
                                  Q_ARG(qreal, list->property("contentX").toReal() + list->width() / 2),
                                  Q_ARG(qreal, list->property("contentY").toReal()));
    }
    if (row)
        placeRow(place, list, row);
}

/// The item with the focus, and the row of a list that holds it with where that row stood on screen. Where
/// no row has the focus, the first row on screen of a list that the user has scrolled.
QVariantMap placeIn(QQuickItem *skin)
{
    QVariantMap place;
    QQuickItem *focus = skin->window() ? skin->window()->activeFocusItem() : nullptr;
    if (focus && skin->isAncestorOf(focus)
        && (!focus->objectName().isEmpty() || focus->property("text").isValid())) {
        place = {{"name", focus->objectName()}, {"text", focus->property("text")}};
        if (hasAnotherLike(skin, focus, place))
            place.insert("owner", ownerOf(focus));
        for (QQuickItem *row = focus; row && row != skin; row = row->parentItem()) {
            QQuickItem *list = row->parentItem() ? row->parentItem()->parentItem() : nullptr;
            if (isList(list) && contentOf(list) == row->parentItem()) {
                placeRow(place, list, row);
                break;
            }
        }
    }
    if (!place.contains("list"))
        placeScroll(place, skin);
    return place;
}

} // namespace

ViewHost::ViewHost(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
    setFiltersChildMouseEvents(true);
}

void ViewHost::standInPlace()
{
    m_settling.stop();
}

bool ViewHost::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    return isSettling()
           && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
               || event->type() == QEvent::TouchBegin);
}

ViewHost::~ViewHost()
{
    destroySkin(m_skin);
}

void ViewHost::setNavigator(Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    if (m_navigator) {
        // The views stay with the navigator, as for another layout's panes, each with its place.
        keepPlace();
        m_navigator->disconnect(this);
    }
    m_navigator = navigator;
    if (navigator) {
        connect(navigator, &Navigator::activeViewChanged, this, &ViewHost::showActiveView);
        connect(navigator, &Navigator::placesWanted, this, &ViewHost::keepPlace);
    }
    showActiveView();
    emit navigatorChanged();
}

void ViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    showActiveView();
}

void ViewHost::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (m_skin)
        m_skin->setSize(now.size());
}

void ViewHost::keepPlace()
{
    if (m_skin && m_navigator && m_shown)
        m_navigator->keepPlace(m_shown, placeIn(m_skin));
}

void ViewHost::showActiveView()
{
    forgetPlace();
    if (m_skin && m_navigator && m_shown) {
        keepPlace();
        if (holdsFocus(m_skin))
            m_departure = Departure{m_shownDepth, m_opener};
    }
    destroySkin(m_skin);
    m_shown = nullptr;
    m_opener = nullptr;
    m_place.clear();
    m_awaitedList = nullptr;
    if (!isComponentComplete() || !m_navigator || !m_navigator->activeView())
        return;
    m_shown = m_navigator->activeView();
    m_shownDepth = m_navigator->depth();
    m_opener = qobject_cast<QQuickItem *>(m_navigator->openerOf(m_shown));
    if (QQuickItem *focus = window() ? window()->activeFocusItem() : nullptr;
        !m_opener && !m_departure && focus && focus->activeFocusOnTab() && !isAncestorOf(focus)) {
        m_opener = focus;
        m_navigator->keepOpener(m_shown, focus);
    }
    m_skin = createSkin(m_navigator->activeView(), "view", this);
    if (!m_skin)
        return;
    m_skin->setSize(size());
    m_settling.startOnce(SETTLING, [] {});
    m_place = m_navigator->takePlace(m_shown);
    // A list's scroll alone holds no focus to give back.
    if (!m_place.contains("name"))
        landFocus();
    m_departure.reset();
    restorePlace();

    // A tab's view comes after the view around it, which may be waiting for the tab's list.
    for (QQuickItem *outer = parentItem(); outer; outer = outer->parentItem()) {
        if (auto *host = qobject_cast<ViewHost *>(outer)) {
            host->restorePlace();
            break;
        }
    }
}

// Rows work out their heights only as the window lays out, after they are placed: where rows above the
// row grow or shrink then, the row is scrolled back to its place, until that is drawn or the user scrolls.
void ViewHost::holdPlace(QQuickItem *list, QQuickItem *row, qreal offset)
{
    forgetPlace();
    const auto keep = [list = QPointer(list), row = QPointer(row), offset] {
        if (list && row && row->y() - list->property("contentY").toReal() != offset)
            list->setProperty("contentY", row->y() - offset);
    };
    keep();
    m_placeHolds = {
        connect(row, &QQuickItem::yChanged, this, keep),
        connect(row, &QObject::destroyed, this, &ViewHost::forgetPlace),
        connect(list, SIGNAL(movementStarted()), this, SLOT(forgetPlace())),
    };
    if (window())
        m_placeHolds.append(connect(window(), &QQuickWindow::frameSwapped, this, &ViewHost::releasePlace));
    m_heldList = list;
}

void ViewHost::releasePlace()
{
    // The rows above may have come or gone meanwhile.
    if (QQuickItem *list = m_heldList)
        QMetaObject::invokeMethod(list, "returnToBounds");
    forgetPlace();
}

void ViewHost::forgetPlace()
{
    for (const QMetaObject::Connection &hold : std::exchange(m_placeHolds, {}))
        disconnect(hold);
    m_heldList = nullptr;
}

void ViewHost::landFocus()
{
    if (!m_departure)
        return;
    QQuickItem *opener = m_departure->opener;
    if (m_shownDepth <= m_departure->depth) {
        if (opener && opener->isVisible() && opener->isEnabled())
            FocusFollower::giveBack(opener);
        return;
    }
    // Opened by the pointer, the view leaves the focus alone: a field that took it would raise the
    // touch screen's keyboard.
    if (!FocusFollower::isKeyboardInUse(window()))
        return;
    for (QQuickItem *item = m_skin->nextItemInFocusChain(); item && m_skin->isAncestorOf(item);
         item = item->nextItemInFocusChain()) {
        if (item->isVisible() && item->isEnabled() && item->activeFocusOnTab()) {
            FocusFollower::giveBack(item);
            return;
        }
    }
}

bool ViewHost::awaitsView() const
{
    if (!m_skin)
        return true;
    const QQuickItem *inner = findItem(m_skin, [](const QQuickItem *item) {
        const auto *host = qobject_cast<const ViewHost *>(item);
        return host && host->m_navigator && !host->m_skin;
    });
    return inner != nullptr;
}

void ViewHost::restorePlace()
{
    if (m_place.isEmpty() || !m_skin)
        return;
    QQuickItem *target = nullptr;
    const auto like = [this](const QQuickItem *item) { return isLike(item, m_place); };
    if (m_place.contains("list")) {
        const QString name = m_place.value("list").toString();
        QQuickItem *list = findItem(
            m_skin, [&](const QQuickItem *item) { return isList(item) && item->objectName() == name; });
        const int index = m_place.value("index").toInt();
        if (!list && awaitsView())
            return;
        if (!list || index < 0)
            return m_place.clear();
        const int count = list->property("count").toInt();
        if (count <= index) {
            // The rows come later, when the view has read them.
            if (std::exchange(m_awaitedList, list) != list)
                connect(list, SIGNAL(countChanged()), this, SLOT(restorePlace()));
            return;
        }
        const auto shownRow = [list](int at) {
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, at));
            return row;
        };
        const auto show = [list](int at, int mode) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, at), Q_ARG(int, mode));
        };
        constexpr int BEGINNING = 0;
        constexpr int CENTER = 1;
        // Rows may have come or gone above it meanwhile: the row is looked for near where it was, the nearest
        // first. Each row that the list shows is looked at as soon as it is there, so that the list moves
        // once for each stretch of rows rather than once for each row, making its rows anew each time.
        const int first = std::max(0, index - NEARBY_ROWS);
        const int last = std::min(count - 1, index + NEARBY_ROWS);
        QList<bool> looked(last - first + 1);
        std::optional<int> found;
        for (int distance = 0; distance <= NEARBY_ROWS && !(found && std::abs(*found - index) <= distance);
             ++distance) {
            for (const int at : {index - distance, index + distance}) {
                if (at < first || at > last || looked[at - first])
                    continue;
                if (!shownRow(at))
                    show(at, CENTER);
                for (int shown = first; shown <= last; ++shown) {
                    QQuickItem *candidate = looked[shown - first] ? nullptr : shownRow(shown);
                    if (!candidate)
                        continue;
                    looked[shown - first] = true;
                    if ((!found || std::abs(shown - index) < std::abs(*found - index))
                        && findItem(candidate, like))
                        found = shown;
                }
            }
        }
        // Gone, the row leaves its place to the one that follows it.
        const int at = found.value_or(index);
        show(at, BEGINNING);
        QQuickItem *row = shownRow(at);
        if (row && found)
            target = findItem(row, like);
        if (row)
            holdPlace(list, row, m_place.value("offset").toReal());
        // What had the focus may lie outside the list's rows.
        if (!target)
            target = findItem(m_skin, like);
    } else {
        target = findItem(m_skin, like);
        if (!target && awaitsView())
            return;
    }
    if (m_awaitedList)
        m_awaitedList->disconnect(this);
    m_awaitedList = nullptr;
    m_place.clear();
    // The ring shows again if the keyboard is in use. A popup over the view keeps the focus until it closes.
    if (target)
        FocusFollower::giveBack(target);
}
