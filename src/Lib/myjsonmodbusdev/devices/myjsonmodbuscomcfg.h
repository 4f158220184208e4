#ifndef MYJSONMODBUSCOMCFG_H
#define MYJSONMODBUSCOMCFG_H

#include <QString>

// How a device description says the device is reached. The initial values
// are those of a description that says nothing: a serial line at 19200
// bit/s, 8 data bits, even parity, 1 stop bit.
class MyJsonModbusComCfg
{
public:
    enum LinkType : qint32 { LinkSerial = 0, LinkTcp = 1 };
    enum Parity : qint32 { ParityNone = 0, ParityEven = 2, ParityOdd = 3 };

    QString host;
    qint32 type = LinkSerial;
    qint32 parity = ParityEven;
    quint16 port = 65535;
    qint32 baudrate = 19200;
    qint32 databits = 8;
    qint32 stopbits = 1;
};

#endif // MYJSONMODBUSCOMCFG_H
