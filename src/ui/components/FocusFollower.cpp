#include "ui/components/FocusFollower.h"

#include <QQuickWindow>

namespace {

constexpr double CLEARANCE = 40;

void scrollTo(QQuickItem &flickable, const QQuickItem &item)
{
    const auto number = [&](const char *name) { return flickable.property(name).toDouble(); };
    const QRectF place = item.mapRectToItem(&flickable, item.boundingRect());
    if (place.top() >= 0 && place.bottom() <= flickable.height())
        return;

    const double shift =
        std::min(place.top() - CLEARANCE, std::max(0.0, place.bottom() + CLEARANCE - flickable.height()));
    const double first = number("originY") - number("topMargin");
    const double last =
        number("originY") + number("contentHeight") + number("bottomMargin") - flickable.height();
    flickable.setProperty("contentY", std::clamp(number("contentY") + shift, first, std::max(first, last)));
}

} // namespace

FocusFollower::FocusFollower(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        disconnect(m_focusWatch);
        if (window)
            m_focusWatch =
                connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusFollower::follow);
    });
}

void FocusFollower::reveal(QQuickItem *item)
{
    for (QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable"))
            scrollTo(*around, *item);
    }
}

void FocusFollower::follow()
{
    QQuickItem *focused = window() ? window()->activeFocusItem() : nullptr;
    if (!focused || !parentItem() || !parentItem()->isAncestorOf(focused))
        return;
    // What the pointer has just pressed must stay under it.
    const int reason = focused->property("focusReason").toInt();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        reveal(focused);
}
