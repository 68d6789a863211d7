#include "standin/password.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

namespace kovra::standin {

QString hashPassword(const QString& password, QByteArray salt)
{
    constexpr int rounds = 1000; // Few, because every test logs in. It guards demo data only.
    if (salt.isEmpty())
        salt = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const QByteArray typed = password.toUtf8();
    QByteArray hash(32, '\0');
    PKCS5_PBKDF2_HMAC(typed.constData(), int(typed.size()), reinterpret_cast<const uchar*>(salt.constData()),
                      int(salt.size()), rounds, EVP_sha256(), int(hash.size()),
                      reinterpret_cast<uchar*>(hash.data()));
    return QString::fromLatin1(salt + '$' + hash.toHex());
}

bool passwordMatches(const QString& password, const QString& hash)
{
    return hash.contains('$') && hashPassword(password, hash.section('$', 0, 0).toLatin1()) == hash;
}

} // namespace kovra::standin
