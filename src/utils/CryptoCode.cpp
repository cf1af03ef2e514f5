/*
 * Turns text into Base64 of DES blocks and back, under a key that the constructor brings to eight
 * bytes. Both directions go through runDes(), which overwrites its own copy of the blocks;
 * encrypt() pads beforehand, and decrypt() checks and strips the padding afterwards.
 */
#include "utils/CryptoCode.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <nettle/des.h>

namespace {

QByteArray runDes(decltype(des_encrypt) *direction, const QByteArray &key, QByteArray blocks)
{
    des_ctx context;
    // The result only tells whether the key is a weak one; such a key works all the same.
    des_set_key(&context, reinterpret_cast<const uint8_t *>(key.constData()));
    auto *bytes = reinterpret_cast<uint8_t *>(blocks.data());
    direction(&context, size_t(blocks.size()), bytes, bytes);
    return blocks;
}

} // namespace

// "ABC" becomes the bytes 0A BC and six zero bytes. The last argument cuts a longer key down to
// size.
CryptoCode::CryptoCode(const QString &key)
    : m_key(QByteArray::fromHex(key.toLatin1()).leftJustified(DES_KEY_SIZE, '\0', true))
{}

bool CryptoCode::isValidKey(const QString &key)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[0-9A-Fa-f]{1,16}"));
    return pattern.match(key).hasMatch();
}

QString CryptoCode::randomKey()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
}

QString CryptoCode::encrypt(const QString &text) const
{
    QByteArray bytes = text.toUtf8();
    // Never 0: five bytes get three bytes of value 3, and eight bytes get a whole block of 8s, so
    // decrypt() always finds a count at the end.
    const qsizetype padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.append(padding, char(padding));
    return QString::fromLatin1(runDes(des_encrypt, m_key, bytes).toBase64());
}

std::optional<QString> CryptoCode::decrypt(const QString &base64) const
{
    const auto blocks =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // DES takes whole blocks only, and back() below needs at least one byte.
    if (!blocks || blocks.decoded.isEmpty() || blocks.decoded.size() % DES_BLOCK_SIZE != 0)
        return std::nullopt;

    QByteArray bytes = runDes(des_decrypt, m_key, blocks.decoded);
    const int padding = quint8(bytes.back());
    if (padding < 1 || padding > DES_BLOCK_SIZE || !bytes.endsWith(QByteArray(padding, char(padding))))
        return std::nullopt;
    bytes.chop(padding);
    // Garbage from a wrong key can end in valid padding by chance; this catches much of what slips
    // through.
    if (!bytes.isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}
