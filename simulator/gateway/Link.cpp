#include "simulator/gateway/Link.h"

#include <algorithm>

namespace sim {
namespace {

constexpr Milliseconds SPLIT_PAUSE = 5ms;

// The hardest place for a reader is inside a character, so cut there if the message allows it.
qsizetype splitPosition(const QByteArray &message)
{
    const auto inside = std::ranges::find_if(message, [](char byte) { return (byte & 0xC0) == 0x80; });
    return inside == message.end() ? message.size() / 2 : inside - message.begin();
}

} // namespace

Link::Link(QTcpSocket *socket, Receiver receiver, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_receiver(std::move(receiver))
{
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &Link::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    QMetaObject::invokeMethod(this, &Link::read, Qt::QueuedConnection);
}

void Link::send(const QByteArray &message)
{
    write(message + '\0');
}

void Link::sendSplit(const QByteArray &message)
{
    const qsizetype cut = splitPosition(message);
    write(message.first(cut));
    m_release.startOnce(SPLIT_PAUSE, [this] { write(std::exchange(m_withheld, {})); });
    m_withheld += message.sliced(cut) + '\0';
}

void Link::write(const QByteArray &bytes)
{
    if (!m_withheld.isEmpty())
        m_withheld += bytes;
    else if (isOpen())
        m_socket->write(bytes);
}

void Link::close()
{
    m_socket->disconnectFromHost();
}

void Link::read()
{
    if (!isOpen())
        return;
    m_incoming += m_socket->readAll();
    for (qsizetype end = 0; isOpen() && (end = m_incoming.indexOf('\0')) >= 0;) {
        const QByteArray message = m_incoming.first(end);
        m_incoming.remove(0, end + 1);
        m_receiver(*this, message);
    }
    if (m_incoming.size() > LONGEST_MESSAGE)
        close();
}

} // namespace sim
