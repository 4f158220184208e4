#ifndef SIMACCOUNT_H
#define SIMACCOUNT_H

#include <QByteArray>
#include <QString>

// An account as the master keeps it: the password is never stored, only its
// salted digest, against which both login forms are checked.
class SimAccount {
public:
    SimAccount() = default;
    SimAccount(const QString &user, const QString &password, const QString &salt);

    const QString &user() const { return m_user; }
    const QString &salt() const { return m_salt; }

    // The newer login: the answer to this salt and a nonce.
    bool checkAnswer(const QString &nonce, const QString &answer) const;
    // The older login: the password itself.
    bool checkPassword(const QString &password) const;

private:
    QString m_user;
    QString m_salt;
    QByteArray m_digest; // hex SHA-512 of password + salt
};

#endif // SIMACCOUNT_H
