#include "shared/processors/network/MessengerValueProcessor.h"

#include "shared/processors/RuleHelpers.h"

#include <algorithm>

namespace {

constexpr QChar SEPARATOR = u'^';

QString unquoted(const QString &field)
{
    return field.size() >= 2 ? field.mid(1).chopped(1) : QString();
}

Bytes encode(const MailMessage &mail)
{
    const QByteArray text = QString("'%1'^'%2'^'%3'").arg(mail.to, mail.subject, mail.message).toUtf8();
    return Bytes(text.begin(), text.end());
}

std::optional<MailMessage> decode(const Bytes &bytes)
{
    const QString text = QString::fromUtf8(QByteArrayView(bytes.data(), bytes.size()));
    if (text.count(SEPARATOR) < 2)
        return std::nullopt;
    return MailMessage{unquoted(text.section(SEPARATOR, 0, 0)), unquoted(text.section(SEPARATOR, 1, 1)),
                       unquoted(text.section(SEPARATOR, 2))};
}

} // namespace

bool MessengerValueProcessor::isValidHeader(const QString &text)
{
    return std::ranges::none_of(text, [](QChar character) {
        return character == SEPARATOR || QStringView(u"\r\n\u2028\u2029").contains(character);
    });
}

std::optional<Effect> MessengerValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    const auto mail = held<MailMessage>(value.value);
    if (mail && !(isValidHeader(mail->to) && isValidHeader(mail->subject)))
        return std::nullopt;
    bind(effect, {FrameMode::PLAIN, quint8(effect.commandID), mail ? encode(*mail) : Bytes()});
    return effect;
}

RecordState MessengerValueProcessor::getStateFromEffect(const Effect &effect) const
{
    return {.active = true, .value = variantOf(decode(effect.methodArgs))};
}

StateEntries MessengerValueProcessor::getEffectStates(const Effect &effect) const
{
    return {controlEntry("Send", getStateFromEffect(effect))};
}

Summary MessengerValueProcessor::getEffectSummary(const Effect &effect) const
{
    const auto mail = decode(effect.methodArgs);
    if (!mail)
        return ValueProcessor::getEffectSummary(effect);
    return {.text = "Send message to: " + mail->to, .active = true, .include_device_name = false};
}
