#include "standin/password.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace kovra::standin {

QString hashPassword(const QString& password, QByteArray salt)
{
    constexpr int rounds = 1000; // Few, because every test logs in. It guards demo data only.
    if (salt.isEmpty())
        salt = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const QByteArray hash =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, 32);
    return QString::fromLatin1(salt + '$' + hash.toHex());
}

bool passwordMatches(const QString& password, const QString& hash)
{
    return hash.contains('$') && hashPassword(password, hash.section('$', 0, 0).toLatin1()) == hash;
}

} // namespace kovra::standin
