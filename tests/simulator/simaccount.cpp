/*
 * Hashes password plus salt once at construction; each login check then recomputes a hash and
 * compares hex text.
 */
#include "simaccount.h"

#include <QCryptographicHash>

namespace {
QByteArray sha512Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha512).toHex();
}
} // namespace

SimAccount::SimAccount(const QString &user, const QString &password, const QString &salt)
    : m_user(user), m_salt(salt), m_digest(sha512Hex((password + salt).toUtf8()))
{
}

bool SimAccount::checkAnswer(const QString &nonce, const QString &answer) const
{
    // The digest is hashed as its 128 lowercase hex characters, not 64 raw bytes, and an uppercase
    // answer fails.
    return sha512Hex(m_digest + nonce.toUtf8()) == answer.toLatin1();
}

bool SimAccount::checkPassword(const QString &password) const
{
    // A default-constructed account matches no password, its digest being empty.
    return sha512Hex((password + m_salt).toUtf8()) == m_digest;
}
