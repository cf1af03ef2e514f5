/*
 * Picks the newest of up to three copies of an XML document by version number. `load` fetches the
 * remote copy, or goes without one when there is no address, and both ways end in `finish`, which
 * reads the local files and compares. A failed fetch passes on a null document, so the choice is
 * then made between the local copies.
 */
#include "shared/controllers/VersionedDocument.h"

#include "platform/Numbers.h"
#include "utils/Files.h"

namespace {

/// A decimal number, so 1.7 is newer than 1.666.
std::optional<double> versionOf(const XmlElement &document)
{
    const QString text = document.child("version").text();
    return text.isEmpty() ? 0.0 : wholeNumber(text);
}

// False both ways round when either version can't be read, so such a pair is settled like a tie.
bool isNewer(const XmlElement &document, const XmlElement &other)
{
    const std::optional<double> version = versionOf(document);
    const std::optional<double> otherVersion = versionOf(other);
    return version && otherVersion && *version > *otherVersion;
}

XmlElement readDocument(const QString &path, QString *error = nullptr)
{
    return XmlElement::parse(readFile(path).value_or(QByteArray()), error);
}

} // namespace

VersionedDocument::VersionedDocument(Copies copies)
    : m_copies(std::move(copies))
{}

void VersionedDocument::load(const QString &address, Callback done)
{
    m_request.abort();
    if (address.isEmpty()) {
        finish({}, done);
        return;
    }
    m_request = HttpClient::Instance().send(
        {.url = QUrl(address), .timeLimit = REMOTE_TIME_LIMIT}, this,
        [this, done = std::move(done)](const HttpResponse &response) {
            finish(response.ok() ? XmlElement::parse(response.body) : XmlElement(), done);
        });
}

void VersionedDocument::finish(const XmlElement &remote, const Callback &done) const
{
    QString error;
    const XmlElement packaged = readDocument(m_copies.packaged, &error);
    if (!packaged) {
        done({}, error);
        return;
    }

    XmlElement newest = packaged;
    if (const XmlElement stored = readDocument(m_copies.stored)) {
        // With both at 1.7 neither is newer, so `Tie::Stored` takes the stored copy and
        // `Tie::Packaged` keeps the packaged one.
        if (m_copies.tie == Tie::Stored ? !isNewer(packaged, stored) : isNewer(stored, packaged))
            newest = stored;
    }
    // The remote copy counts only once it has been written; if writing fails, the local choice
    // stands.
    if (remote && isNewer(remote, newest) && writePrivateFile(m_copies.stored, remote.toString().toUtf8()))
        newest = remote;
    done(newest, {});
}
