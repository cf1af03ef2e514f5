/*
 * Simulates a house meter that also carries the utility's messages and prices. Frames are sorted
 * by cluster, and what is neither message nor price goes on to Metered. One message and one price
 * are kept at a time, each with an id that rises with every new one. A confirmation or
 * acknowledgement from the app counts only if it names the current id.
 */
#include "simulator/devices/energy/UtilityMeter.h"

namespace sim {
namespace {

constexpr quint16 PRICE = 0x0700;
constexpr quint16 MESSAGING = 0x0703;
constexpr quint8 MODE = 0x02;

enum ToMeter : quint8 { GetLast = 0, ConfirmMessage = 1, AcknowledgePrice = 2 };
// Messages and prices travel on different clusters, so both can use 0.
enum FromMeter : quint8 { DisplayMessage = 0, PublishPrice = 0, CancelMessage = 1, DefaultResponse = 0x0B };

constexpr quint8 NOT_FOUND = 0x8B;
constexpr quint8 CONFIRMATION_WANTED = 0x80;
constexpr quint8 ACKNOWLEDGEMENT_WANTED = 0x01;
constexpr quint32 PROVIDER = 0x00005A17;
constexpr quint16 US_DOLLAR = 840;

/// A start and a duration: from now on, until further notice.
const Bytes OPEN_ENDED{0, 0, 0, 0, 0xFF, 0xFF};

quint8 controlOf(bool asksForConfirmation)
{
    return asksForConfirmation ? CONFIRMATION_WANTED : 0;
}

} // namespace

UtilityMeter::UtilityMeter()
{
    define(WATT_HOURS, 12'345'678);
    define(WATTS, 1500);
}

void UtilityMeter::showMessage(const QString &text, bool asksForConfirmation)
{
    // The whole payload is kept, so that GetLast is answered with the same bytes.
    m_message = bigEndian(++m_messageId, 4) << controlOf(asksForConfirmation) << OPEN_ENDED << counted(text);
    send({MODE, 1, MESSAGING, DisplayMessage, m_message});
}

void UtilityMeter::cancelMessage(bool asksForConfirmation)
{
    // Only the text goes; the id stays, as the cancellation has to name it.
    m_message.clear();
    send({MODE, 1, MESSAGING, CancelMessage, bigEndian(m_messageId, 4) << controlOf(asksForConfirmation)});
}

void UtilityMeter::publishPrice(quint32 price)
{
    m_price = price;
    ++m_priceId;
    // Cleared before the price goes out, so that an answer to the new price is not wiped.
    m_priceAcknowledged = false;
    sendPrice();
}

void UtilityMeter::handle(const Frame &frame)
{
    if (frame.cluster == MESSAGING)
        handleMessaging(frame);
    else if (frame.cluster == PRICE)
        handlePrice(frame);
    else
        Metered::handle(frame);
}

void UtilityMeter::handleMessaging(const Frame &frame)
{
    if (frame.command == GetLast && hasMessage()) {
        answer(frame, DisplayMessage, m_message);
    } else if (frame.command == GetLast) {
        answer(frame, DefaultResponse, {GetLast, NOT_FOUND});
    } else if (frame.command == ConfirmMessage && frame.payload.size() == 8
               && fromBigEndian(frame.payload.first(4)) == m_messageId) {
        // Passes false, so that the withdrawal does not ask for a confirmation in turn.
        cancelMessage(false);
    }
}

void UtilityMeter::handlePrice(const Frame &frame)
{
    if (frame.command == GetLast) {
        sendPrice();
    } else if (frame.command == AcknowledgePrice && frame.payload.size() == 13) {
        // The first eight bytes are the provider and the price id, and the last is the control
        // byte. The four between them are not checked.
        m_priceAcknowledged = frame.payload.first(8) == bigEndian(PROVIDER, 4) + bigEndian(m_priceId, 4)
                              && frame.payload.last() == ACKNOWLEDGEMENT_WANTED;
    }
}

void UtilityMeter::sendPrice()
{
    constexpr quint8 KWH = 0x00;
    constexpr quint8 FOUR_DIGITS_FIRST_TIER = 0x41;
    constexpr quint8 FIRST_OF_ONE_TIER = 0x11;

    Bytes price = bigEndian(PROVIDER, 4) << counted("Standard") << bigEndian(m_priceId, 4);
    price << bigEndian(Clock::now().toSecsSinceEpoch(), 4) << KWH << bigEndian(US_DOLLAR, 2);
    // With four digits after the point, a price of 1234 reads as 0.1234 dollars, or 12.34 cents.
    price << FOUR_DIGITS_FIRST_TIER << FIRST_OF_ONE_TIER << OPEN_ENDED << bigEndian(m_price, 4);
    send({MODE, 1, PRICE, PublishPrice, price << ACKNOWLEDGEMENT_WANTED});
}

} // namespace sim
