#pragma once

#include "simulator/devices/energy/Metered.h"

namespace sim {

/// The house's Smart Energy meter, which also passes on the utility's price and its last message.
class UtilityMeter : public Metered<ZigBeeDevice>
{
public:
    UtilityMeter();

    /// One that asks for a confirmation is withdrawn when that comes.
    void showMessage(const QString &text, bool asksForConfirmation);
    void cancelMessage(bool asksForConfirmation);
    bool hasMessage() const { return !m_message.isEmpty(); }

    /// In hundredths of a cent for a kWh.
    void publishPrice(quint32 price);
    bool isPriceAcknowledged() const { return m_priceAcknowledged; }

protected:
    void handle(const Frame &frame) override;

private:
    void handleMessaging(const Frame &frame);
    void handlePrice(const Frame &frame);
    void sendPrice();

    quint32 m_messageId = 0;
    Bytes m_message;
    quint32 m_priceId = 1;
    quint32 m_price = 1234;
    bool m_priceAcknowledged = false;
};

} // namespace sim
