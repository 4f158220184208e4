#include "myovftdi.h"
#include "myovftdisession.h"

#include "myframeconstants.h"
#include "ovclock.h"

#include <QCryptographicHash>
#include <QWebSocket>

namespace {

QString stripInfoMarkers(QString text)
{
    text.remove(QStringLiteral("INFO:"));
    text.remove(QStringLiteral(":INFO"));
    return text;
}

int hexAfter(const QString &text, const QString &marker)
{
    const int at = text.indexOf(marker);
    if (at < 0)
        return 0;
    bool ok = false;
    const int v = text.mid(at + marker.size(), 2).toInt(&ok, 16);
    return ok ? v : 0;
}

} // namespace

bool MyOvFtdi::buildLoginCommand(QByteArray &out, const QString &password)
{
    out.clear();
    if (password.isEmpty())
        return false;
    using namespace MyFrameConstants;
    quint8 c[5];
    udpPasswordCheckBytes(password.left(kUdpPasswordBytes).toLatin1(), c);
    const QDateTime now = OvClock::now();
    const QDate d = now.date();
    const QTime t = now.time();
    const QByteArray sep("\xFF", 1);
    out.append("LOGIN");
    out.append(QString::number(d.year() / 100).toUtf8());
    out.append(sep);
    out.append(QString::number(d.year() % 100).toUtf8());
    out.append(sep);
    out.append(QStringLiteral("%1").arg(d.month(), 2).toUtf8());
    out.append(sep);
    out.append(QStringLiteral("%1").arg(d.day(), 2).toUtf8());
    out.append(sep);
    out.append(QStringLiteral("%1").arg(t.hour(), 2).toUtf8());
    out.append(sep);
    out.append(QStringLiteral("%1").arg(t.minute(), 2).toUtf8());
    uint sum = 0;
    for (int i = 5; i < out.size(); ++i) {
        out[i] = char(~quint8(out.at(i)));
        sum += quint8(out.at(i));
    }
    const uint tsum = (sum % 256) + ((sum >> 8) % 256);
    const quint8 g = quint8((tsum + (tsum >> 8)) % 256);
    const int at[5] = {7, 10, 13, 16, 19};
    for (int k = 0; k < 5; ++k)
        if (at[k] < out.size())
            out[at[k]] = char(c[k] ^ g);
    return true;
}

QByteArray MyOvFtdi::saltedLoginAnswer(const QString &password, const QString &salt, const QString &nonce)
{
    const QByteArray h1 = QCryptographicHash::hash((password + salt).toUtf8(), QCryptographicHash::Sha512).toHex();
    return QCryptographicHash::hash(h1 + nonce.toUtf8(), QCryptographicHash::Sha512).toHex();
}

bool MyOvFtdi::treatSessionLine(MyRxFrame &record, bool fromDisconnection)
{
    if (record.getType() != MyRxFrame::RxInfoLine)
        return false;
    QByteArray bytes = record.getData();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString text = QString::fromLatin1(bytes).trimmed();

    if (text.startsWith(QLatin1String("INFO:Auth failed"))
        || text.startsWith(QLatin1String("ERROR:Invalid credentials:ERROR"))) {
        if (m_sessionState == SessionClosed && m_sessionError == SessionBadPsw && !m_connected)
            return true;
        if (fromDisconnection) {
            m_sessionState = SessionClosed;
            m_message = text;
        }
        m_sessionError = SessionBadPsw;
        return true;
    }
    if (text.startsWith(QLatin1String("ERROR:")) || text.startsWith(QLatin1String("Max connected clients"))
        || text.startsWith(QLatin1String("INFO:Access denied"))
        || text.startsWith(QLatin1String("INFO:Max connected clients"))) {
        text.replace(QLatin1String("INFO:"), QLatin1String("ERROR:"));
        text.replace(QLatin1String(":INFO"), QLatin1String(":ERROR"));
        if (!text.startsWith(QLatin1String("ERROR:")))
            text = QStringLiteral("ERROR:") + text + QStringLiteral(":ERROR");
        if (fromDisconnection)
            m_sessionState = SessionClosed;
        m_sessionError = SessionDenied;
        m_message = text;
        return true;
    }
    // A login line given with a disconnection neither opens nor steps a
    // session: the socket is gone.
    if (fromDisconnection
        && (text.startsWith(QLatin1String("INFO:Session opened"))
            || text.startsWith(QLatin1String("INFO:Waiting for LOGINPSW"))
            || text.startsWith(QLatin1String("INFO:REQUESTSALT:"))))
        return false;
    if (text.startsWith(QLatin1String("INFO:Session opened"))) {
        startHelloTimer();
        MyOvFtdiSession::forgetUrlLogin(m_device);
        m_sessionState = SessionOpened;
        m_message = text;
        if (m_loginTimer)
            m_loginTimer->stop();
        return true;
    }
    if (text.startsWith(QLatin1String("INFO:Waiting for LOGINPSW"))) {
        const QStringList parts = stripInfoMarkers(text).split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() == 1) {
            // The older login is the password itself, on whichever socket
            // the master asks for it: that is all such a master takes.
            m_sessionState = SessionOpening;
            if (m_webSocket)
                m_webSocket->sendTextMessage(QStringLiteral("LOGINPSW@") + userName() + QLatin1Char(':') + password());
            m_message = text;
            return true;
        }
        if (!m_webSocket) {
            m_sessionState = SessionBadPsw;
            m_sessionError = SessionBadPsw;
            m_message = QStringLiteral("ERROR:NewGen of LOGINPSW is only handled using WebSocket:ERROR");
            return true;
        }
        if (!userName().isEmpty()) {
            m_sessionState = SessionWaitSalt;
            m_webSocket->sendTextMessage(QStringLiteral("REQUESTSALT@") + userName());
        } else {
            m_sessionState = SessionOpening;
            m_webSocket->sendTextMessage(QStringLiteral("LOGINPSW@:"));
        }
        m_message = text;
        return true;
    }
    if (text.startsWith(QLatin1String("INFO:REQUESTSALT:"))) {
        const QStringList parts = stripInfoMarkers(text).split(QLatin1Char(':'), Qt::KeepEmptyParts);
        for (const QString &part : parts) {
            const QStringList kv = part.split(QLatin1Char('='), Qt::KeepEmptyParts);
            if (kv.size() < 2)
                continue;
            const QString key = kv.at(0).toUpper();
            const QString value = kv.at(1);
            if (key == QLatin1String("USERNAME")) {
                if (value != userName()) {
                    m_sessionState = SessionPswAlgoError;
                    m_sessionError = SessionPswAlgoError;
                    m_message = text;
                    return true;
                }
            } else if (key == QLatin1String("SALT")) {
                m_salt = value;
            } else if (key == QLatin1String("NONCE")) {
                m_nonce = value;
            }
        }
        if (m_salt.isEmpty() || m_salt == QLatin1String("0") || m_nonce.isEmpty() || m_nonce == QLatin1String("0")) {
            m_sessionState = SessionPswAlgoError;
            m_sessionError = SessionPswAlgoError;
            m_message = text;
            return true;
        }
        if (m_webSocket)
            m_webSocket->sendTextMessage(QStringLiteral("LOGINPSW@") + userName() + QLatin1Char(':')
                                         + QString::fromLatin1(saltedLoginAnswer(password(), m_salt, m_nonce)));
        m_sessionState = SessionOpening;
        m_message = text;
        return true;
    }
    if (text.startsWith(QLatin1String("INFO:Session closed"))) {
        stopHelloTimer();
        m_sessionState = SessionClosed;
        return true;
    }
    if (text.startsWith(QLatin1String("MOD_VERSION="))) {
        m_device.setVersion(QVersionNumber(hexAfter(text, QStringLiteral("=ETH_V")) & 0xFF));
        m_stackVersion = quint8(hexAfter(text, QStringLiteral("-STK_V")));
        return true;
    }
    if (m_connected)
        return false;
    return text.isEmpty() && fromDisconnection;
}
