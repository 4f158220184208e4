#ifndef SIMUDPLOGIN_H
#define SIMUDPLOGIN_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The master's side of the UDP login: the datagram must carry the check
// bytes of the account's password and a date and time close to the master's.
namespace SimUdpLogin {

bool check(const QByteArray &datagram, const QString &password, const QDateTime &now, int toleranceMinutes = 2);

} // namespace SimUdpLogin

#endif // SIMUDPLOGIN_H
