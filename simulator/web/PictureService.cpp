/*
 * Stores uploaded JPEG pictures in memory and returns them by name. An upload passes through the
 * checks of store(), whose refusal text becomes the JSON message; any other path is looked up
 * among the stored files.
 */
#include "simulator/web/PictureService.h"

#include "platform/Digest.h"

#include <QUrl>

namespace sim {

namespace {

/// The content of one field of a multipart/form-data body.
QByteArray multipartField(const WebRequest &request, const QByteArray &name)
{
    // Everything after this prefix is taken as the boundary, so it must be unquoted and the last
    // parameter.
    const QByteArray typePrefix = "multipart/form-data; boundary=";
    const QByteArray type = request.headers.value("content-type");
    if (!type.startsWith(typePrefix))
        return {};

    // The closing quote keeps a longer field name from matching. The content lies between the
    // blank line after the part's headers and the next boundary; a missing piece gives an empty
    // result.
    const qsizetype head = request.body.indexOf("form-data; name=\"" + name + '"');
    const qsizetype headEnd = head < 0 ? -1 : request.body.indexOf("\r\n\r\n", head);
    if (headEnd < 0)
        return {};
    const qsizetype start = headEnd + 4;
    const qsizetype end = request.body.indexOf("\r\n--" + type.sliced(typePrefix.size()), start);
    return end < 0 ? QByteArray() : request.body.sliced(start, end - start);
}

} // namespace

WebResponse PictureService::answer(const QString &path, const WebRequest &request)
{
    if (path == u"upload.php") {
        const QString refusal = store(request);
        return WebResponse::json({{"success", refusal.isEmpty()}, {"message", refusal}});
    }
    // Files are stored under decoded names, but the path is still encoded.
    const QString name = QUrl::fromPercentEncoding(path.toUtf8());
    return files.contains(name) ? WebResponse::file(name, files[name]) : WebResponse::notFound();
}

QString PictureService::store(const WebRequest &request)
{
    const Fields query = request.queryFields();
    const QString name = query["filename"];
    const QByteArray picture = multipartField(request, "Filedata");

    if (query["t"] != sha1Text(QString(uploadPrefix + name)))
        return "Wrong key";
    if (query["context"] != u"areas" && query["context"] != u"device")
        return "Unknown context";
    if (name.isEmpty() || multipartField(request, "Filename") != name.toUtf8())
        return "Wrong file name";
    if (!picture.startsWith("\xFF\xD8"))
        return "Not a JPEG picture";
    // A second upload of the same name replaces the first.
    files.insert(name, picture);
    return {};
}

} // namespace sim
