#ifndef MYCODEIRCLASS_H
#define MYCODEIRCLASS_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <array>

// One infra-red code: the raw timing values an IR emitter plays back, its
// name, the media-button kind it stands for and attribute bytes carried
// unchanged between the installation file and the model.
class MyCodeIrClass
{
    Q_DECLARE_TR_FUNCTIONS(MyCodeIrClass)
public:
    static constexpr int kSlots = 256;
    // A code never holds a full 256 values: the module's table stops at 255.
    static constexpr int kMaxCount = 255;

    enum ButtonKind : quint16 {
        ButtonPlay = 1,
        ButtonPause = 2,
        ButtonNext = 6,
        ButtonPrevious = 7,
        ButtonNotDefined = 37
    };

    MyCodeIrClass() = default;
    MyCodeIrClass(const MyCodeIrClass &other) = default;
    MyCodeIrClass &operator=(const MyCodeIrClass &other) = default;

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    quint16 getButtonKind() const { return quint16(m_buttonKind); }
    void setButtonKind(quint16 kind);
    static QString getButtonKindText(int kind);
    quint8 getCodeByte19() const { return m_codeByte19; }
    void setCodeByte19(quint8 value) { m_codeByte19 = value; }
    quint8 getDataByte3() const { return m_dataByte3; }
    void setDataByte3(quint8 value) { m_dataByte3 = value; }
    quint8 getDataByte2() const { return m_dataByte2; }
    void setDataByte2(quint8 value) { m_dataByte2 = value; }
    qint16 getCodeWord10() const { return m_codeWord10; }
    void setCodeWord10(qint16 value) { m_codeWord10 = value; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Clears all slots, then copies `count` values; more than 255 keeps 255,
    // a negative count copies nothing.
    void setRawCode(const quint16 *values, int count);
    // A learned code as it comes from the module: little-endian 16-bit values.
    void setRawCode(const QByteArray &bytes);
    const quint16 *getRawCode() const { return m_raw.data(); }
    // Writers through this pointer keep the slots past the count at 0.
    quint16 *getRawCode() { return m_raw.data(); }
    quint16 getRawCodeCount() const { return m_count; }

    quint16 getCheckSum() const;
    int getLastUsedIndex() const;
    // Always 512 bytes, little-endian values, zero after the count.
    QByteArray toByteArray() const;
    // Writes the first count values most significant byte first.
    void getRawCodeBigEndian(quint16 *out) const;

private:
    qint32 m_id = 0;
    qint32 m_ov2Offset = 0;
    qint32 m_buttonKind = ButtonNotDefined;
    quint8 m_codeByte19 = 0;
    quint8 m_dataByte3 = 0;
    quint8 m_dataByte2 = 0;
    std::array<quint16, kSlots> m_raw {};
    qint16 m_codeWord10 = 0;
    quint16 m_count = 0;
    QString m_name;
};

#endif // MYCODEIRCLASS_H
