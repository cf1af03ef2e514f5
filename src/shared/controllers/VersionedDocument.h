#pragma once

#include "platform/Http.h"
#include "platform/Xml.h"

/// A document that the application server can update between releases. Of its packaged, stored and
/// remote copies the one with the highest version is used, and a newer remote copy is stored.
class VersionedDocument : public QObject
{
public:
    /// The first connection waits for these documents.
    static constexpr auto REMOTE_TIME_LIMIT = 5s;

    /// Which local copy is used when both have the same version.
    enum class Tie { Packaged, Stored };

    struct Copies
    {
        QString packaged;
        QString stored;
        Tie tie = Tie::Packaged;
    };

    /// `document` is null, with the reason in `error`, when the packaged copy is missing or damaged.
    using Callback = std::function<void(const XmlElement &document, const QString &error)>;

    explicit VersionedDocument(Copies copies);

    /// Calls `done` once, at once when `address` is empty. A load that is under way is given up.
    void load(const QString &address, Callback done);

private:
    void finish(const XmlElement &remote, const Callback &done) const;

    Copies m_copies;
    HttpClient::Handle m_request;
};
