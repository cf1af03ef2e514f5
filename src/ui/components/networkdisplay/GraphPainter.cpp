/*
 * Draws a graph in layers: white background, dimmed links, full links, then the discs on top.
 * `paint` first works out the visible area and the device scale; the helpers use both to skip what
 * is out of view and to choose between copying a sprite and painting directly. A change of scale
 * empties the sprites, and each is rendered again when it next comes into view. `extent` measures
 * the drawing without painting and needs none of that state.
 */
#include "ui/components/networkdisplay/GraphPainter.h"

#include "ui/components/networkdisplay/Graph.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr double NAME_WIDTH = 63;
constexpr double NAME_CENTRE = -20;
constexpr int NAME_LINES = 3;
constexpr double IDS_TOP = 5;
constexpr double LINE_HEIGHT = 12;
constexpr double LABEL_OPACITY = 0.7;
constexpr int CURVE_SEGMENTS = 12;

/// Beyond this, sprites would be huge, and so few things are in view that painting them is quick.
constexpr double MOST_SPRITE_PIXELS_PER_UNIT = 4;

// Half of the border's width lies outside the circle, and a sprite without it would cut the rim.
constexpr double DISC_REACH = Vertex::RADIUS + Vertex::BORDER_WIDTH / 2;
constexpr QRectF DISC_BOX(-DISC_REACH, -DISC_REACH, 2 * DISC_REACH, 2 * DISC_REACH);

QFont graphFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    // Pixel sizes count as graph units here, because the painter is already scaled when text is
    // drawn.
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Hinted text would change its width with the scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont labelFont()
{
    return graphFont(12);
}

QRectF labelBox(const QString &text)
{
    // Measured with the same font that `drawText` uses; if the two differed, the text would no
    // longer fit its box.
    const QSizeF size = QFontMetricsF(labelFont()).size(Qt::TextSingleLine, text);
    return {-size.width() / 2, -size.height() / 2, size.width() + 4, size.height() + 2};
}

void drawText(QPainter &painter, const QString &text, const QRectF &box)
{
    painter.fillRect(box, QColor::fromRgbF(1, 1, 1, LABEL_OPACITY));
    painter.setPen(Qt::black);
    painter.setFont(labelFont());
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

/// The last line is elided when the disc has no room for more.
QStringList wrapName(const QString &name, const QFont &font)
{
    QTextLayout layout(name, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(NAME_WIDTH);
        const QString rest = name.mid(line.textStart());
        // The third line takes all the remaining text instead of its wrapped part, so that eliding
        // can show that something was left out.
        if (lines.size() == NAME_LINES - 1) {
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, NAME_WIDTH));
            break;
        }
        lines.append(rest.left(line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

void drawLines(QPainter &painter, const QStringList &lines, double top)
{
    for (const QString &line : lines) {
        painter.drawText(QRectF(DISC_BOX.left(), top, DISC_BOX.width(), LINE_HEIGHT),
                         Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, line);
        top += LINE_HEIGHT;
    }
}

/// Translucent shapes are some thirty times slower to rasterize, so dimmed links are painted first, in the
/// opaque colour that they would have on the white background.
QColor faded(QRgb color, double opacity)
{
    // Blends with white: a channel of 55 at opacity 0.5 becomes 155, and 255 stays as it is.
    const auto mix = [=](int channel) { return qRound(255 + (channel - 255) * opacity); };
    return {mix(qRed(color)), mix(qGreen(color)), mix(qBlue(color))};
}

/// However small the graph, a line stays a pixel wide.
QPen strokePen(const QPainter &painter, const QColor &color, double width = 1)
{
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap);
    // A pen of width 0 is cosmetic: Qt draws it one pixel wide at any scale. Width 1 at half a
    // pixel per unit would otherwise cover just half a pixel and look pale.
    if (width * painter.deviceTransform().m11() < 1)
        pen.setWidth(0);
    return pen;
}

void drawVertex(QPainter &painter, const Vertex &vertex)
{
    const Vertex::Colors colors = Vertex::colorsOf(vertex.reportedType);
    painter.setPen(strokePen(painter, colors.border, Vertex::BORDER_WIDTH));
    painter.setBrush(QColor(colors.fill));
    painter.drawEllipse(QPointF(), Vertex::RADIUS, Vertex::RADIUS);

    painter.setPen(QColor(colors.text));
    painter.setFont(graphFont(10, QFont::DemiBold));
    const QStringList name = wrapName(vertex.name.simplified(), painter.font());
    // Centres the block of lines on -20. Three lines run from -38 to -2 and a single one from -26
    // to -14, so both end above the ids, which start at 5.
    drawLines(painter, name, NAME_CENTRE - double(name.size()) * LINE_HEIGHT / 2);

    // Shaping would turn the x of "0x1" into a multiplication sign.
    QFont plain = graphFont(9);
    plain.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(plain);
    drawLines(painter, {vertex.devIdLabel(), vertex.netIdLabel()}, IDS_TOP);
}

/// Unlike `QRectF::intersects`, this holds for a horizontal or vertical line too.
bool mayCross(const QLineF &line, const QRectF &area)
{
    // The margin gives a flat box some area, as an empty rectangle intersects nothing. Only the
    // boxes are compared, so a slanted line that passes a corner of the area may be accepted
    // without being visible.
    return (QRectF(line.p1(), line.p2()).normalized() + QMarginsF(1, 1, 1, 1)).intersects(area);
}

} // namespace

QRectF GraphPainter::extent() const
{
    QRectF extent;
    for (const Vertex &vertex : m_graph.vertices())
        extent |= DISC_BOX.translated(vertex.position);
    // Samples the same curve points that `paintStrokes` joins. The parent line needs no share of
    // its own, since it runs between two disc centres.
    for (const LinkShape &link : m_graph.edges_clip()) {
        QPolygonF points = link.head.triangle();
        for (int i = 0; i <= CURVE_SEGMENTS; ++i)
            points.append(link.curvePoint(double(i) / CURVE_SEGMENTS));
        extent |= points.boundingRect() | labelBox(link.text).translated(link.textCentre);
    }
    return extent;
}

void GraphPainter::paint(QPainter &painter, const QRectF &view)
{
    painter.save();
    painter.translate(m_graph.position());
    painter.scale(m_graph.scale(), m_graph.scale());
    m_visible = {m_graph.mapFromParent(view.topLeft()), m_graph.mapFromParent(view.bottomRight())};
    // This factor combines the graph's scale with that of the painter and its device. Sprites hold
    // pixels for one factor, so any change discards them, while panning keeps them. The list of
    // discs gets one empty sprite per vertex, in the same order.
    if (const double pixelsPerUnit = painter.deviceTransform().m11(); pixelsPerUnit != m_pixelsPerUnit) {
        m_pixelsPerUnit = pixelsPerUnit;
        m_discs.fill({.box = DISC_BOX}, std::ssize(m_graph.vertices()));
        m_labels.clear();
    }

    // Without antialiasing the background gets hard edges. It must be painted before the links,
    // whose faded colours are computed against white.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(m_graph.background() & m_visible, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Within each pass the strokes of all links come before the marks, so that no line of the same
    // pass runs across a label or an arrowhead.
    for (const bool dimmed : {true, false}) {
        for (const LinkShape &link : m_graph.edges_clip()) {
            if ((link.opacity < 1) == dimmed)
                paintStrokes(painter, link);
        }
        for (const LinkShape &link : m_graph.edges_clip()) {
            if ((link.opacity < 1) == dimmed)
                paintMarks(painter, link);
        }
    }

    auto disc = m_discs.begin();
    // The iterator moves on for each vertex, even when `stamp` skips it, which keeps discs and
    // vertices paired.
    for (const Vertex &vertex : m_graph.vertices())
        stamp(painter, *disc++, vertex.position, [&](QPainter &target) { drawVertex(target, vertex); });
    painter.restore();
}

void GraphPainter::paintStrokes(QPainter &painter, const LinkShape &link) const
{
    // The line runs from centre to centre; the discs are painted later, over its ends.
    if (link.parentLink && mayCross(link.parentLink->line, m_visible)) {
        painter.setPen(strokePen(painter, faded(LinkShape::PARENT_COLOR, link.opacity)));
        painter.drawLine(link.parentLink->line);
    }

    // Separate lines are rasterized many times faster than a path.
    QVarLengthArray<QLineF, CURVE_SEGMENTS> segments;
    QPointF from = link.start;
    for (int i = 1; i <= CURVE_SEGMENTS; ++i) {
        const QLineF segment(from, link.curvePoint(double(i) / CURVE_SEGMENTS));
        if (mayCross(segment, m_visible))
            segments.append(segment);
        // Moves on even when the segment was left out, so that the next one starts at the right
        // point.
        from = segment.p2();
    }
    if (!segments.isEmpty()) {
        painter.setPen(strokePen(painter, faded(LinkShape::QUALITY_COLOR, link.opacity)));
        painter.drawLines(segments.constData(), int(segments.size()));
    }
}

void GraphPainter::paintMarks(QPainter &painter, const LinkShape &link)
{
    const auto paintHead = [&](const LinkShape::Arrowhead &head, QRgb color) {
        const QPolygonF triangle = head.triangle();
        if (!triangle.boundingRect().intersects(m_visible))
            return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(color, link.opacity));
        painter.drawConvexPolygon(triangle);
    };

    if (link.parentLink)
        paintHead(link.parentLink->head, LinkShape::PARENT_COLOR);

    // Links with equal text share one sprite. The box is measured once, when the text first
    // appears at this scale.
    Sprite &label = m_labels[link.text];
    if (label.box.isNull())
        label.box = labelBox(link.text);
    // The sprite itself is rendered at full opacity and dimmed while being copied, so one picture
    // serves both dimmed and full links.
    painter.setOpacity(link.opacity);
    stamp(painter, label, link.textCentre, [&](QPainter &target) { drawText(target, link.text, label.box); });
    // Arrowheads get their dimming from `faded`, and would be dimmed twice if the opacity stayed.
    painter.setOpacity(1);

    paintHead(link.head, LinkShape::QUALITY_COLOR);
}

void GraphPainter::stamp(QPainter &painter, Sprite &sprite, QPointF at,
                         const std::function<void(QPainter &)> &draw) const
{
    // Leaving before the image is made means that a sprite out of view costs no rendering.
    if (!sprite.box.translated(at).intersects(m_visible))
        return;

    const QTransform world = painter.worldTransform();
    if (m_pixelsPerUnit > MOST_SPRITE_PIXELS_PER_UNIT) {
        painter.translate(at);
        draw(painter);
    } else {
        const QTransform scaling = QTransform::fromScale(m_pixelsPerUnit, m_pixelsPerUnit);
        // The extra pixel on each side leaves room for antialiased edges. A box from -10 to 10 at
        // 1.5 pixels per unit spans -15 to 15, and the image -16 to 16.
        const QRect pixels = scaling.mapRect(sprite.box).toAlignedRect() + QMargins(1, 1, 1, 1);
        if (sprite.image.isNull()) {
            sprite.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
            sprite.image.fill(Qt::transparent);
            QPainter target(&sprite.image);
            target.setRenderHint(QPainter::Antialiasing);
            // Set before the scaling, so that the shift counts in whole pixels and isn't scaled
            // itself.
            target.translate(-pixels.topLeft());
            target.setTransform(scaling, true);
            draw(target);
        }
        // Whole device pixels keep the copy sharp and quick.
        const QTransform toDevice = painter.deviceTransform();
        // Cancels the whole transform down to the device, so that `drawImage` works in device
        // pixels. The sprite's origin is rounded to the nearest pixel, and `pixels.topLeft()`
        // leads from there to the image's corner.
        painter.setWorldTransform(toDevice.inverted() * world);
        painter.drawImage(toDevice.map(at).toPoint() + pixels.topLeft(), sprite.image);
    }
    painter.setWorldTransform(world);
}
