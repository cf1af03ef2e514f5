#pragma once

#include "platform/Xml.h"
#include "qkFramework/BusinessObjects/Types.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <stdexcept>

/// Reads the arguments of a reply or signal by position. Reading one that isn't there throws
/// `Unreadable`, as does a list longer than any gateway's; one that is merely malformed reads as empty or 0.
class Reply
{
public:
    struct Unreadable : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    /// Addresses and ids have 16 bits, so no sound list is longer. A record costs far more memory than the
    /// few bytes that call for it, so the length of a message is no bound.
    static constexpr qsizetype MOST_ITEMS = 0x10000;

    explicit Reply(const XmlElement &packet);
    explicit Reply(QStringList arguments);

    /// Whether there is a status, and it is "0".
    bool accepted() const { return has(0) && text(0) == "0"; }
    /// The method that the reply answers; empty for a signal.
    const QString &method() const { return m_method; }

    bool has(qsizetype position) const { return position < m_arguments.size(); }
    const QStringList &texts() const { return m_arguments; }

    const QString &text(qsizetype position) const;
    QString textOr(qsizetype position, const QString &fallback) const;
    /// A name or message, as `peerText()` makes it.
    QString name(qsizetype position) const;
    bool flag(qsizetype position) const { return text(position) == "1"; }

    /// None unless the argument is all decimal digits.
    std::optional<int> decimal(qsizetype position) const;

    quint32 hex(qsizetype position) const { return hexValue(text(position)); }
    std::optional<quint32> optionalHex(qsizetype position) const;
    /// A hexadecimal number of up to 64 bits as decimal digits.
    QString hexAsDecimalText(qsizetype position) const;

    /// The items of "[a,b,c]", as they were sent.
    QStringList list(qsizetype position) const;
    QList<quint32> hexList(qsizetype position) const;
    Bytes bytes(qsizetype position) const;

    /// The 16-bit id of a record.
    int id(qsizetype position) const;

    /// One record for each distinct id in a list of them, with nothing but that id set.
    template<typename Record, typename Id>
    QList<Record> records(qsizetype position, Id Record::*idField) const
    {
        QList<Record> found;
        for (const int id : ids(position))
            found.emplace_back().*idField = Id(id);
        return found;
    }

    static quint32 hexValue(QStringView digits);

    /// These three throw `Unreadable` rather than build something of an absurd size.
    static void checkItemCount(qsizetype count);
    static QStringList split(const QString &text, const QString &separator);
    static QJsonDocument parseJson(QStringView text, QJsonParseError *error = nullptr);

    /// None, with a trace that starts with `complaint`, unless the text is a JSON object.
    static std::optional<QJsonObject> parseObject(QStringView text, const char *complaint);

private:
    QList<int> ids(qsizetype position) const;

    QStringList m_arguments;
    QString m_method;
};
