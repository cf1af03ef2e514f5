/*
 * Lays out one host per control in lines. A host's new implicit width goes through `measure`,
 * which sets the strip's own implicit width as if all stood in one line, and then to `arrange`; a
 * host's new height or a new strip width goes to `arrange` directly. That breaks the lines by
 * least widths, and `arrangeLine` places each line and gives the height that the next one starts
 * from.
 */
#include "ui/devices/ControlStrip.h"

namespace {

constexpr double GAP = 8;

double leastWidth(const ControlHost *host)
{
    return host->stretches() ? host->implicitWidth() * 2 / 3 : host->implicitWidth();
}

// Every host adds a gap and the last one is taken off again: widths 100 and 50 give 158. The
// maximum turns the -8 of an empty line into 0.
double widthOf(const QList<ControlHost *> &line)
{
    double width = 0;
    for (const ControlHost *host : line)
        width += host->implicitWidth() + GAP;
    return std::max(0.0, width - GAP);
}

} // namespace

ControlStrip::ControlStrip(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

QVariantList ControlStrip::controls() const
{
    QVariantList controls;
    for (const ControlHost *host : m_hosts)
        controls.append(QVariant::fromValue<QObject *>(host->control()));
    return controls;
}

void ControlStrip::setControls(const QVariantList &controls)
{
    if (controls == this->controls())
        return;
    qDeleteAll(std::exchange(m_hosts, {}));
    for (const QVariant &control : controls) {
        auto *host = new ControlHost(this);
        // A host made in C++ counts as complete at once, so `setControl` builds the skin right
        // away and the context has to be there before.
        QQmlEngine::setContextForObject(host, qmlContext(this));
        host->setEnabled(m_controlsEnabled);
        host->setControl(control.value<Tmpl_ComponentTemplate *>());
        connect(host, &QQuickItem::implicitWidthChanged, this, &ControlStrip::measure);
        connect(host, &QQuickItem::implicitHeightChanged, this, &ControlStrip::arrange);
        m_hosts.append(host);
    }
    measure();
    emit controlsChanged();
}

void ControlStrip::setControlsEnabled(bool enabled)
{
    if (std::exchange(m_controlsEnabled, enabled) == enabled)
        return;
    for (ControlHost *host : std::as_const(m_hosts))
        host->setEnabled(enabled);
    emit controlsEnabledChanged();
}

void ControlStrip::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    // Arranging sets the implicit height, which can change the height and lead back here; only a
    // new width calls for other lines.
    if (now.width() != before.width())
        arrange();
}

void ControlStrip::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(childAt(event->position().x(), event->position().y()) != nullptr);
}

QList<ControlHost *> ControlStrip::shownHosts() const
{
    // A host without a visible control has an implicit width of 0, and would otherwise still cost
    // a gap.
    QList<ControlHost *> hosts = m_hosts;
    hosts.removeIf([](const ControlHost *host) { return host->implicitWidth() <= 0; });
    return hosts;
}

void ControlStrip::measure()
{
    setImplicitWidth(widthOf(shownHosts()));
    arrange();
}

void ControlStrip::arrange()
{
    QList<ControlHost *> line;
    double used = 0;
    double top = 0;
    for (ControlHost *host : shownHosts()) {
        // In a width of 200, fixed hosts of 100 and 120 need 228 and take two lines. The first
        // host of a line is never moved on, even when it is too wide.
        if (!line.isEmpty() && used + leastWidth(host) > width() + 1) {
            top += arrangeLine(std::exchange(line, {}), top) + GAP;
            used = 0;
        }
        line.append(host);
        used += leastWidth(host) + GAP;
    }
    setImplicitHeight(top + arrangeLine(line, top));
}

/// Gives the line's height. A line that nothing stretches over keeps to the right.
double ControlStrip::arrangeLine(const QList<ControlHost *> &line, double top)
{
    double height = 0;
    for (const ControlHost *host : line)
        height = std::max(height, host->implicitHeight());

    // Negative when the line fits only by shrinking: in a width of 200, a stretching 90 beside a
    // fixed 130 leaves -28, so the first gets 62.
    const double spare = width() - widthOf(line);
    const auto stretching = double(std::ranges::count_if(line, &ControlHost::stretches));
    double left = stretching > 0 ? 0 : std::max(0.0, spare);
    for (ControlHost *host : line) {
        const double wanted = host->implicitWidth() + (host->stretches() ? spare / stretching : 0);
        host->setPosition(QPointF(left, top + (height - host->implicitHeight()) / 2).toPoint());
        host->setSize({std::min(wanted, width()), host->implicitHeight()});
        left += host->width() + GAP;
    }
    return height;
}
