#include "ui/components/Settling.h"

#include <QQuickItem>

namespace {

// A pass lays out what the one before gave new sizes, as a text that wraps anew at the width that its
// layout gave it. It takes a few passes where layouts are nested.
constexpr int MOST_PASSES = 8;

/// Lays out what is inside first, since what holds it sizes itself by it, and tells the sizes of all.
void polishTree(QQuickItem &item, QList<QRectF> &sizes)
{
    for (QQuickItem *child : item.childItems())
        polishTree(*child, sizes);
    item.ensurePolished();
    sizes.append({item.implicitWidth(), item.implicitHeight(), item.width(), item.height()});
}

} // namespace

void settleLayout(QQuickItem &item)
{
    QList<QRectF> before;
    polishTree(item, before);
    for (int pass = 1; pass < MOST_PASSES; ++pass) {
        QList<QRectF> after;
        polishTree(item, after);
        if (after == std::exchange(before, after))
            return;
    }
}

void Settling::layOut(QQuickItem *item)
{
    if (item)
        settleLayout(*item);
}
