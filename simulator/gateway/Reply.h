#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <concepts>

namespace sim {

struct Request;

// How the gateway writes a value: numbers in unpadded hexadecimal, lists in brackets, JSON on one line.
QString wireText(const QString &text);
QString wireText(const QJsonObject &object);
QString wireText(const QJsonArray &array);

QString wireText(std::integral auto number)
{
    return QString::number(quint64(number), 16).toUpper();
}

template<typename Element>
QString wireText(const QList<Element> &list)
{
    QStringList texts;
    for (const Element &element : list)
        texts.append(wireText(element));
    return '[' + texts.join(',') + ']';
}

QStringList wireTexts(const auto &...values)
{
    return {wireText(values)...};
}

/// The answer to a request: a status with values, or an error.
struct Reply
{
    static Reply ok(const auto &...values) { return {.arguments = wireTexts(0, values...)}; }
    static Reply refused(int status = 1) { return {.arguments = wireTexts(status)}; }
    static Reply okIf(bool done) { return done ? ok() : refused(); }
    static Reply failed(const QString &reason) { return {.error = reason}; }

    QByteArray packet(const Request &request) const;

    QStringList arguments; ///< The status first.
    QString error;
};

QByteArray signalPacket(const QString &name, const QStringList &arguments);

} // namespace sim
