#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The stored-secret cipher: DES in ECB mode with PKCS#5 padding over UTF-8, as Base64 text.
class CryptoCode
{
public:
    /// `key` is up to 16 hexadecimal digits. An odd count gets a "0" in front, and zero bytes fill it up.
    explicit CryptoCode(const QString &key);

    static bool isValidKey(const QString &key);
    static QString randomKey();

    QString encrypt(const QString &text = {}) const;

    /// None when the text is damaged or was encrypted with another key.
    std::optional<QString> decrypt(const QString &base64) const;

private:
    QByteArray m_key;
};
