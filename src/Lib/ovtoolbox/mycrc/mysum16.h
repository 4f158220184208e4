#ifndef MYSUM16_H
#define MYSUM16_H

#include <QByteArray>
#include <QtGlobal>

// 16-bit folded byte sum: the second checksum the LCD push-button modules
// report for images and fonts.
class MySum16 {
public:
    explicit MySum16(quint16 init);

    void reset();
    void addByte(quint8 byte);
    void addData(const QByteArray &data);

    quint16 getSum() const;
    QByteArray getSumBytes(bool msbFirst) const;

private:
    quint16 m_init;
    quint32 m_sum;
};

#endif // MYSUM16_H
