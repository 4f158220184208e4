#include "myportpasswordstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace {

// One entry of the program's in the store, whatever the number of ports.
const QString kService = QStringLiteral("brisalto");
const QString kKey = QStringLiteral("communication/customCom");

QString toEntry(const QMap<QString, QString> &passwords)
{
    QJsonObject object;
    for (auto it = passwords.constBegin(); it != passwords.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Waits, with the window painting and no user input, until `done` or the
// time-out.
template <typename Sender, typename Signal>
void waitFor(const Sender *sender, Signal done)
{
    if (!QCoreApplication::instance())
        return;
    QEventLoop loop;
    QObject::connect(sender, done, &loop, &QEventLoop::quit);
    QTimer::singleShot(MyPortPasswordStore::kAnswerTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

MyPortPasswordStore::MyPortPasswordStore(QObject *parent)
    : QObject(parent)
{
}

MyPortPasswordStore::~MyPortPasswordStore()
{
    if (m_writesInFlight > 0)
        waitFor(this, &MyPortPasswordStore::writesDone);
}

QMap<QString, QString> MyPortPasswordStore::passwords()
{
    // A call made while the first answer is awaited (from the wait's own
    // event loop) takes what is known so far.
    if (m_state == State::Unread)
        read();
    return m_passwords;
}

void MyPortPasswordStore::read()
{
    m_state = State::Reading;
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(kKey);
    // A late answer, after the time-out, finds the state changed and is
    // left aside; the job deletes itself once it has finished.
    connect(job, &QKeychain::Job::finished, this, &MyPortPasswordStore::takeReadAnswer);
    job->start();
    if (m_state == State::Reading)
        waitFor(job, &QKeychain::Job::finished);
    if (m_state == State::Reading)
        fallBack(QStringLiteral("no answer within %1 ms").arg(kAnswerTimeoutMs));
}

void MyPortPasswordStore::takeReadAnswer(QKeychain::Job *job)
{
    if (m_state != State::Reading)
        return;
    if (job->error() == QKeychain::EntryNotFound) {
        m_state = State::Known;
        return;
    }
    if (job->error() != QKeychain::NoError) {
        fallBack(job->errorString());
        return;
    }
    m_state = State::Known;
    const QString text = static_cast<QKeychain::ReadPasswordJob *>(job)->textData();
    const QJsonDocument document =
        text.size() <= kMaxEntryBytes ? QJsonDocument::fromJson(text.toUtf8()) : QJsonDocument();
    if (!document.isObject()) {
        qWarning().noquote() << "The secret store's entry of the custom ports' passwords is unreadable; it is"
                                " replaced at the next save of the ports";
        return;
    }
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isString() && !it.value().toString().isEmpty())
            m_passwords.insert(it.key(), it.value().toString());
    }
}

void MyPortPasswordStore::setPasswords(const QMap<QString, QString> &passwords)
{
    const bool unchanged = m_state == State::Known && passwords == m_passwords;
    m_passwords = passwords;
    if (m_state == State::RunOnly || unchanged)
        return;
    m_state = State::Known;
    QKeychain::Job *job = nullptr;
    if (passwords.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(kService);
    } else {
        auto *write = new QKeychain::WritePasswordJob(kService);
        write->setTextData(toEntry(passwords));
        job = write;
    }
    job->setKey(kKey);
    ++m_writesInFlight;
    connect(job, &QKeychain::Job::finished, this, &MyPortPasswordStore::takeWriteAnswer);
    job->start();
}

void MyPortPasswordStore::takeWriteAnswer(QKeychain::Job *job)
{
    --m_writesInFlight;
    // Removing an entry that was never written is no failure.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fallBack(job->errorString());
    if (m_writesInFlight == 0)
        emit writesDone();
}

void MyPortPasswordStore::fallBack(const QString &reason)
{
    if (m_state == State::RunOnly)
        return;
    m_state = State::RunOnly;
    qWarning().noquote() << "No secret store answers (" + reason
            + "): the passwords of the custom ports are kept for this run only";
}
