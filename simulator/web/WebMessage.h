#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace sim {

using Fields = QMap<QString, QString>;

struct WebRequest
{
    QByteArray method;
    QString path;                         ///< Still percent-encoded.
    QByteArray query;                     ///< Still percent-encoded.
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;

    Fields queryFields() const;
    Fields formFields() const;
};

struct WebResponse
{
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;

    static WebResponse json(const QJsonObject &object);
    /// The content type follows from the ending of `name`.
    static WebResponse file(const QString &name, const QByteArray &content);
    static WebResponse notFound();
};

} // namespace sim
