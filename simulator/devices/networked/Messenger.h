#pragma once

#include "simulator/devices/Device.h"

#include <QRegularExpression>

namespace sim {

/// The gateway's mail service, which it lists as a device so that a wizard's effect can name it.
class Messenger : public Device
{
public:
    /// Each is its recipient, subject and text.
    const QList<QStringList> &mails() const { return m_mails; }

protected:
    void handle(const Frame &frame) override
    {
        static const QRegularExpression MAIL(R"(\A'([^^]*)'\^'([^^]*)'\^'(.*)'\z)",
                                             QRegularExpression::DotMatchesEverythingOption);
        const QString text = QString::fromUtf8(QByteArrayView(frame.payload.data(), frame.payload.size()));
        if (const QRegularExpressionMatch match = MAIL.match(text); match.hasMatch())
            m_mails.append({match.captured(1), match.captured(2), match.captured(3)});
    }

private:
    QList<QStringList> m_mails;
};

} // namespace sim
