#ifndef QOIFTOOLS_H
#define QOIFTOOLS_H

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>

class QIODevice;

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
    static QPair<quint8, quint8> toOvTemp(const T &t, bool *ok);
};

#endif // QOIFTOOLS_H
