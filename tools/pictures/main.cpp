// Draws the packaged device and area pictures, and writes the document that lists them.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace {

constexpr int DEVICE_SIZE = 192;
constexpr int AREA_SIZE = 480;
constexpr int JPEG_QUALITY = 92;
// Glyphs are laid out at this pixel size and then scaled to the picture. It is also the width a
// single glyph must have.
constexpr int EM_SIZE = 512;

// One row of the table. The folder decides how the picture is drawn, and the suffix of the name
// decides the image format it is saved in.
struct Picture
{
    QString folder;
    QString name;
    QString glyph;
    QColor colour;

    bool isArea() const { return folder == "areas"; }
};

// Reports every failure in this tool by throwing; main catches it, prints the complaint and
// returns a failure code.
void require(bool condition, const QString &complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

QList<Picture> readTable(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "Cannot read " + path);

    QList<Picture> pictures;
    while (!file.atEnd()) {
        // Simplifying trims the line and turns each run of blanks into one space, so columns
        // aligned with tabs or spaces split without empty parts.
        const QString line = QString::fromUtf8(file.readLine()).simplified();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u' ');
        require(columns.size() == 3 && QColor(columns[2]).isValid(), "Bad row: " + line);
        // A row "areas/hall.jpg door #336699" gives the folder "areas", the name "hall.jpg", the
        // glyph "door" and the colour.
        pictures.append(
            {columns[0].section(u'/', 0, 0), columns[0].section(u'/', 1), columns[1], QColor(columns[2])});
    }
    return pictures;
}

QFont loadFont(const QString &path)
{
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    // A font that fails to load has no families, so this one check covers a missing file and a
    // broken one.
    require(!families.isEmpty(), "Cannot load " + path);
    QFont font(families.first());
    font.setPixelSize(EM_SIZE);
    return font;
}

/// The glyph's outline, with its em square on `box`. The font has each glyph's name as a ligature.
QPainterPath outline(const QFont &font, const QString &glyph, const QRectF &box)
{
    // An unknown name is laid out letter by letter, and its width then differs from one em.
    // Without this check the word itself would be drawn.
    require(QFontMetrics(font).horizontalAdvance(glyph) == EM_SIZE, "The font has no glyph named " + glyph);
    QPainterPath path;
    // Contours that overlap stay filled; the default odd-even rule would cut holes where they
    // cross.
    path.setFillRule(Qt::WindingFill);
    // The text's baseline is placed at the bottom of the em square, because y grows downwards.
    path.addText(0, EM_SIZE, font, glyph);
    const qreal scale = box.width() / EM_SIZE;
    // Points are scaled first and moved second. For a device the scale is 111.36 / 512 = 0.2175,
    // so the point (0, 512) lands on the lower left corner of the box.
    return QTransform::fromTranslate(box.x(), box.y()).scale(scale, scale).map(path);
}

QImage drawDevice(const Picture &picture, const QFont &font)
{
    QImage image(DEVICE_SIZE, DEVICE_SIZE, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, and the corners outside the disc are never painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath disc;
    disc.addEllipse(image.rect());
    QColor tint = picture.colour;
    tint.setAlphaF(0.15F);
    // White goes under the tint, which covers only 15 percent; alone it would leave the disc
    // see-through.
    painter.fillPath(disc, Qt::white);
    painter.fillPath(disc, tint);

    // 0.21 + 0.58 + 0.21 = 1, so the glyph is centred.
    const QRectF box(DEVICE_SIZE * 0.21, DEVICE_SIZE * 0.21, DEVICE_SIZE * 0.58, DEVICE_SIZE * 0.58);
    painter.fillPath(outline(font, picture.glyph, box), picture.colour);
    return image;
}

/// The lower part stays dark and empty, for the area's name.
QImage drawArea(const Picture &picture, const QFont &font)
{
    QImage image(AREA_SIZE, AREA_SIZE, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient gradient(0, 0, 0, AREA_SIZE);
    gradient.setColorAt(0, picture.colour.lighter(112));
    gradient.setColorAt(1, picture.colour.darker(150));
    // The gradient covers every pixel, so this image needs no fill beforehand and no transparency.
    painter.fillRect(image.rect(), gradient);

    // The box runs from 43.2 to 211.2 of 480 pixels both ways, which keeps the glyph in the upper
    // left quarter.
    const QRectF box(AREA_SIZE * 0.09, AREA_SIZE * 0.09, AREA_SIZE * 0.35, AREA_SIZE * 0.35);
    painter.fillPath(outline(font, picture.glyph, box), Qt::white);
    return image;
}

void writeLists(const QList<Picture> &pictures, const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly), "Cannot write " + path);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("data");
    // Two passes over the same table group the names by folder, each group in the table's order.
    for (const bool areas : {false, true}) {
        xml.writeStartElement(areas ? "area" : "devices");
        for (const Picture &picture : pictures) {
            if (picture.folder == (areas ? "areas" : "devices"))
                xml.writeTextElement("name", picture.name);
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    // Buffered text reaches the disk here, where a failure can still be reported; the file's
    // destructor would swallow it.
    require(file.flush(), "Cannot write " + path);
}

void drawAll(const QList<Picture> &pictures, const QFont &font, const QDir &output)
{
    for (const Picture &picture : pictures) {
        const QString path = output.filePath(picture.folder + u'/' + picture.name);
        // Saving does not create folders, so the folder has to exist first.
        output.mkpath(picture.folder);
        require(picture.isArea() ? drawArea(picture, font).save(path, nullptr, JPEG_QUALITY)
                                 : drawDevice(picture, font).save(path),
                "Cannot write " + path);
    }
    output.mkpath("data");
    writeLists(pictures, output.filePath("data/images.xml"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform settings are read while the application object is built, so they have to be in
    // place before it.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication application(argc, argv);
    try {
        const QStringList arguments = QGuiApplication::arguments();
        require(arguments.size() == 4, "Usage: draw-pictures TABLE FONT OUTPUT_FOLDER");
        // Fonts can be loaded only once the application object exists. The order in which the
        // table and the font are read is not fixed, so if both are bad either may be reported.
        drawAll(readTable(arguments[1]), loadFont(arguments[2]), arguments[3]);
    } catch (const std::runtime_error &error) {
        qCritical("%s", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
