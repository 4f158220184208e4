#ifndef MYOJYWRECORD_H
#define MYOJYWRECORD_H

#include <QByteArray>

class MyParamOjyw;
class QOv2Record;

// The 132-byte table-28 record of parameter kind 12 that masters and network
// gateways share: DHCP flag, service option bits, IP, netmask, gateway, DNS.
namespace MyOjywRecord {

constexpr int kTable = 28;
constexpr quint8 kParamModNet = 12;

// False, with the module's warning, for a missing, short or foreign record;
// `param` is then left as it was.
bool read(const QOv2Record *record, MyParamOjyw &param);
void write(const MyParamOjyw &param, QByteArray &bytes);

} // namespace MyOjywRecord

#endif // MYOJYWRECORD_H
