#ifndef MYPORTPASSWORDSTORE_H
#define MYPORTPASSWORDSTORE_H

#include <QMap>
#include <QObject>
#include <QString>

namespace QKeychain {
class Job;
}

// The passwords of the custom ports, by the port's URL text without
// password, kept in the desktop's secret store (Secret Service or KWallet,
// through QtKeychain) as one entry of the program's. Where no store answers
// they are kept for this run only, and the log says so once. Nothing here
// ever writes a password to the log.
class MyPortPasswordStore : public QObject {
    Q_OBJECT
public:
    explicit MyPortPasswordStore(QObject *parent = nullptr);
    // Lets the writes still in flight reach the store, waiting at most
    // kAnswerTimeoutMs.
    ~MyPortPasswordStore() override;

    // The first call reads the store, waiting for its answer at most
    // kAnswerTimeoutMs with the window painting (no user input meanwhile).
    QMap<QString, QString> passwords();
    // Replaces every stored password (an empty map removes the entry); the
    // store is written in the background.
    void setPasswords(const QMap<QString, QString> &passwords);
    // True once no store answered: the passwords live in this object only.
    bool isRunOnly() const { return m_state == State::RunOnly; }

    static constexpr int kAnswerTimeoutMs = 5000;
    // The entry is the program's own; a larger one is not read.
    static constexpr int kMaxEntryBytes = 256 * 1024;

signals:
    void writesDone();

private:
    enum class State { Unread, Reading, Known, RunOnly };
    void read();
    void takeReadAnswer(QKeychain::Job *job);
    void takeWriteAnswer(QKeychain::Job *job);
    void fallBack(const QString &reason);

    State m_state = State::Unread;
    QMap<QString, QString> m_passwords;
    int m_writesInFlight = 0;
};

#endif // MYPORTPASSWORDSTORE_H
