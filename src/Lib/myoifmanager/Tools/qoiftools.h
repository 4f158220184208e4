#ifndef QOIFTOOLS_H
#define QOIFTOOLS_H

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>

class QHostAddress;
class QIODevice;
class QNetworkAddressEntry;

class QTextCodec;

// Conversions of the fields of the installation file's fixed-size records that
// the model, the link editor and the file code share: the two-byte bus
// temperature, the station frequency and text into a fixed character field.
class QOifTools
{
public:
    // Bus temperature: first byte bit 7 = sign, bits 0-6 = whole degrees;
    // second byte = tenths. Values outside -127..127 give (0, 0), ok false.
    static QPair<quint8, quint8> doubleToOvTemp(const double &t, bool *ok = nullptr);
    static QPair<quint8, quint8> floatToOvTemp(const float &t, bool *ok = nullptr);
    // The same form with the tenths cut off instead of rounded (19.96 gives
    // 19 and 9), taken of the value as it reads in tenths: 17.2, held as
    // 17.1999..., stays 17.2.
    static QPair<quint8, quint8> doubleToOvTempTruncated(const double &t, bool *ok = nullptr);
    static double ovTempToDouble(quint8 first, quint8 tenths);
    static float ovTempToFloat(quint8 first, quint8 tenths);

    // Station frequency: whole MHz and ten-thousandths of a MHz, written in
    // steps of a hundredth.
    static double ovFrequencyToDouble(const quint8 &whole, const quint16 &tenThousandths);
    static QPair<quint8, quint16> doubleToOvFrequency(const double &f);
    // 0 when the two are within 0.01 MHz, else 1 when a is the greater, -1 when b is.
    static int compareFrequencies(const double &a, const double &b);

    // Writes `text` into the field of `len` bytes (0: 63) at `offset` of the
    // record: encoded with the codec (Latin-1 without one), zero-terminated
    // only when shorter than the field. Never writes outside the record; false
    // when the field does not fit in it.
    static bool stringToOvChar(const QString &text, QByteArray &record, int offset, int len,
                               const QTextCodec *codec);

    // Fixed-width hexadecimal fields at the front of a record line's text
    // (Tools/qoiftools_fields.cpp): 2 characters for the 8-bit readers, 4 for
    // the 16-bit and 8 for the 32-bit one. Each stores 0 and answers false on
    // an empty source or a field that is not a number; with `consume` the
    // field's characters are taken off the source either way. The signed
    // 8-bit reader keeps the low byte ("ff" is -1); the signed 16-bit one
    // refuses values above 32767. Only the byte-array form of getHexUShort
    // reads blanks as '0' (the table lines pad cells with a space).
    static bool getHexUChar(QString &src, quint8 *out, bool consume);
    static bool getHexUChar(QByteArray &src, quint8 *out, bool consume);
    static bool getHexChar(QString &src, qint8 *out, bool consume);
    static bool getHexChar(QByteArray &src, qint8 *out, bool consume);
    static bool getHexUShort(QString &src, quint16 *out, bool consume);
    static bool getHexUShort(QByteArray &src, quint16 *out, bool consume);
    static bool getHexShort(QString &src, qint16 *out, bool consume);
    static bool getHexShort(QByteArray &src, qint16 *out, bool consume);
    static bool getHexUInt(QString &src, quint32 *out, bool consume);
    static bool getHexUInt(QByteArray &src, quint32 *out, bool consume);

    // The text before the first '|' of the source (the byte-array form reads
    // it as UTF-8 up to a zero byte); with `consume` the source keeps what
    // follows the '|'. False, nothing changed, without a source or a '|'.
    static bool getPipeText(QString &src, QString &out, bool consume);
    static bool getPipeText(QByteArray &src, QString &out, bool consume);

    // IPv4 checks of entered network settings; any other address fails.
    // An address whose first and last bytes are neither 0 nor 255.
    static bool isValidIpAddress(const QHostAddress &address);
    // A prefix mask of 1 to 31 bits.
    static bool isValidNetmask(const QHostAddress &mask);
    // Both IPv4 and equal under the entry's netmask.
    static bool isSameSubnet(const QNetworkAddressEntry &entry, const QHostAddress &address);

    // The application file of IP modules (Tools/qoiftools_appfiles.cpp):
    // the MD5 digest of what is left to read on an open device (null when it
    // cannot be read), the md5sum line of a file, and "dudeva.oif" with its
    // "dudeva.oif.md5" written into a directory (the paths made; empty and
    // errorText set on failure).
    static QByteArray computeMd5(QIODevice *device);
    static QByteArray md5Line(const QString &path, QByteArray &md5);
    static QByteArray md5Line(const QString &path);
    static QStringList generateAppFiles(const QString &oifFile, const QString &destDir, QString &errorText);

private:
    template <typename T>
    static QPair<quint8, quint8> toOvTemp(const T &t, bool *ok, bool truncate = false);
};

#endif // QOIFTOOLS_H
