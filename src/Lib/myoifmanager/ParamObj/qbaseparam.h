#ifndef QBASEPARAM_H
#define QBASEPARAM_H

#include <QByteArray>
#include <QString>

class QBaseModule;
class QTextCodec;

// Kind of a parameter block. It also tells the file code which OV2 table and
// which record layout the block uses, and links switch on it when they clone
// their blocks.
enum PcParamType {
    PcParamNone = 0,              // temperature sensor and analog input blocks
    PcParamDimmer = 1,            // dimmer output, touch-screen ZORA block
    PcParamGsm = 2,
    PcParamBacklight = 3,         // push-button backlight, LCD tile output
    PcParamHoViz = 5,
    PcParamHoVizOutIo = 6,        // kind stored by LCD push-button output IOs
    PcParamWyzjo = 7,
    PcParamLedColor = 8,
    PcParamFan = 9,
    PcParamHoz = 10,
    PcParamIn10V = 11,
    PcParamRsBus = 12,
    PcParamEthernet = 13,
    PcParamSound = 14,
    PcParamLinkOzev = 15,
    PcParamLinkIr = 16,
    PcParamLinkCamera = 17,
    PcParamLinkDmx = 18,
    PcParamLinkSetOrder = 19,
    PcParamLinkStation = 20,
    PcParamNetwork = 21,
    PcParamEnvLink = 22,
    PcParamMotion = 23,
    PcParamLinkAccess = 24,
    PcParamLinkText = 26
};

// A fixed-size record of one OV2 table of the installation file, held as
// bytes. Fields are read and written at explicit offsets with the OvBytes
// helpers; the size never changes after construction.
class QOv2Record
{
public:
    virtual ~QOv2Record() = default;

    int size() const { return m_bytes.size(); }
    QByteArray &bytes() { return m_bytes; }
    const QByteArray &bytes() const { return m_bytes; }

    // Copies the first size() bytes of `raw`; false (record unchanged) when
    // `raw` is shorter than the record.
    bool setBytes(const QByteArray &raw);
    void clear();

    // The four-byte header every generic parameter record starts with.
    bool isUsed() const;
    quint8 typeCode() const;
    // Zeroes the whole record, then byte 0 = 1 (used), byte 1 = typeCode.
    void startRecord(quint8 typeCode);

    // Fixed-width text fields through the installation's codec: cut to the
    // width, zero-terminated only when shorter; read up to the first zero,
    // never past the width. A null codec means Windows-1252.
    void putText(int offset, int width, const QString &text, const QTextCodec *codec);
    QString getText(int offset, int width, const QTextCodec *codec) const;

protected:
    explicit QOv2Record(int size) : m_bytes(size, '\0') {}
    // a record of the bytes given, sharing them until written
    explicit QOv2Record(const QByteArray &bytes) : m_bytes(bytes) {}

private:
    QByteArray m_bytes;
};

#define OV2_DECLARE_RECORD(Name, Bytes)                                        \
    class Name : public QOv2Record                                             \
    {                                                                          \
    public:                                                                    \
        static constexpr int kSize = Bytes;                                    \
        Name() : QOv2Record(kSize) {}                                          \
    };

OV2_DECLARE_RECORD(SDataLinkOZEV_COLOR, 12)   // table 6, link colour
OV2_DECLARE_RECORD(SDataLinkDmx, 20)          // table 46
OV2_DECLARE_RECORD(SDataLinkSetOrder, 12)     // table 6, set points of a link
OV2_DECLARE_RECORD(SOptSound, 132)            // table 28
OV2_DECLARE_RECORD(SParamHOVIZ01, 52)         // table 41, LCD screen
OV2_DECLARE_RECORD(SParamTempSensor, 132)
OV2_DECLARE_RECORD(SParamHOVIZOUT, 52)        // table 41, LCD tile
OV2_DECLARE_RECORD(SParamDimmer, 8)           // table 53
OV2_DECLARE_RECORD(SParamJEX, 20)             // table 13, backlight family
OV2_DECLARE_RECORD(SParamWYZJO, 20)           // table 13
OV2_DECLARE_RECORD(SParamLedColor, 12)        // table 6
OV2_DECLARE_RECORD(SParamModuleFAN, 20)       // table 13
OV2_DECLARE_RECORD(STKVO_Param, 204)          // table 51
OV2_DECLARE_RECORD(SRS_Param, 20)             // table 13
OV2_DECLARE_RECORD(SOptGSM, 132)              // table 28
OV2_DECLARE_RECORD(SOHOZ_Param, 132)          // table 28
OV2_DECLARE_RECORD(SParamAnalogInput, 36)
// The plain record of table 21 ("Parametre 32"); no block writes it today.
OV2_DECLARE_RECORD(SData32, 36)

// A record of type R holding raw file bytes: cut to the record's size, or
// zero-padded when shorter.
template <typename R>
R ov2RecordFrom(const QByteArray &raw)
{
    R rec;
    QByteArray bytes = raw.left(R::kSize);
    if (bytes.size() < R::kSize)
        bytes.append(QByteArray(R::kSize - bytes.size(), '\0'));
    rec.setBytes(bytes);
    return rec;
}

// The plain 20-byte record of table 13: header, then 16 data bytes whose
// meaning belongs to the writing class. Multi-byte data values are big-endian.
class SData16 : public QOv2Record
{
public:
    static constexpr int kSize = 20;
    static constexpr int kDataOffset = 4;
    static constexpr int kDataBytes = 16;
    SData16() : QOv2Record(kSize) {}
};

// The plain 132-byte record of table 28: header, byte 4 = payload length
// (0 to 127), bytes 5 to 131 = payload.
class SData127 : public QOv2Record
{
public:
    static constexpr int kSize = 132;
    static constexpr int kLengthOffset = 4;
    static constexpr int kPayloadOffset = 5;
    static constexpr int kMaxPayload = 127;
    SData127() : QOv2Record(kSize) {}

    // Zeroes the record, writes the header with `typeCode`, copies at most
    // 127 bytes of `payload` and stores the number copied, which it returns.
    int writePayload(quint8 typeCode, const QByteArray &payload);
    // The stored payload; false (and `payload` untouched) when the length
    // byte has bit 7 set.
    bool readPayload(QByteArray *payload) const;
};

// Root of every parameter block of modules, IOs and links. A block knows the
// OV2 table that holds its record and its index there; the file writer has it
// fill a record of that table's size, the reader hands it the stored record.
class QBaseParam
{
public:
    // Numbers of the OV2 tables that parameter blocks use.
    enum Ov2ParamTable {
        TableNone = 0,
        TableParam8 = 6,
        TableParam16 = 13,
        TableParamGlobal = 14,
        TableParam32 = 21,
        TableParam127 = 28,
        TableIrCode = 36,
        TableParam48 = 41,
        TablePictList = 42,
        TableParamLinkDmx = 46,
        TableParam256 = 50,
        TableParamZora = 51,
        TableParamDimmer = 53
    };
    // Record size in bytes of one of the tables above, 0 for another number.
    static int recordSizeOfTable(int table);
    // Name the file writes for the table, empty for another number.
    static QString tableName(int table);

    QBaseParam();
    explicit QBaseParam(QBaseModule *owner);
    virtual ~QBaseParam();

    // Writers, one per record type; a block overrides the one of its own
    // record. Every other overload answers false and leaves the record as is.
    virtual bool fillOv2Table(SDataLinkOZEV_COLOR *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SDataLinkDmx *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SDataLinkSetOrder *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SOptSound *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamHOVIZ01 *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamTempSensor *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamHOVIZOUT *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamDimmer *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamJEX *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamWYZJO *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamLedColor *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamModuleFAN *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(STKVO_Param *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SRS_Param *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SOptGSM *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SOHOZ_Param *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamAnalogInput *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SData32 *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SData16 *rec, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SData127 *rec, const QTextCodec *codec) const;

    virtual int getUserValue() const;
    virtual void setUserValue(const int &value);

    int getParamTypeOv2() const { return m_paramTypeOv2; }
    int getParamType() const { return m_paramType; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    int getOv2Offset() const { return m_ov2Offset; }
    QBaseModule *getOwnerModule() const { return m_module; }
    void setOwnerModule(QBaseModule *module) { m_module = module; }

protected:
    // Copying a block copies none of the base fields: the target keeps its
    // place in the file, its owner and its kind. Subclasses copy their own.
    QBaseParam(const QBaseParam &other);
    QBaseParam &operator=(const QBaseParam &other);

    void setParamTypeOv2(int table) { m_paramTypeOv2 = table; }
    void setParamType(int kind) { m_paramType = kind; }

    int m_ov2Offset = 0;
    QBaseModule *m_module = nullptr;
    int m_paramTypeOv2 = TableNone;
    int m_paramType = PcParamNone;
    int m_userValue = 0;
};

#endif // QBASEPARAM_H
