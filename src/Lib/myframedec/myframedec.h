#ifndef MYFRAMEDEC_H
#define MYFRAMEDEC_H

#include "myframedecenum.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QTextStream>

// One frame of the home-automation bus, held as fields and as raw bytes kept
// consistent by validateFrame(). Its identity is the raw bytes, checksum
// included, as last validated or decoded; getMd5() gives their MD5 digest.
class MyFrameDec {
public:
    MyFrameDec();
    MyFrameDec(QByteArray text, MyFrameDecEnum::Frame_Format format);

    void clear();
    void buildFrame(int hdrBits01, int ackRequest, int addressSize, int hdrBits56, int txType, int rxType,
                    quint32 txAddress, quint32 rxAddress, int command, const QByteArray &data);
    void setHeaderFields(int hdrBits01, int ackRequest, int addressSize, int hdrBits56, int txType, int rxType,
                         quint32 txAddress, quint32 rxAddress);
    void setAddresses(MyFrameDecEnum::HDR_TxRxType txType, quint32 txAddress, MyFrameDecEnum::HDR_TxRxType rxType,
                      quint32 rxAddress);
    void setAddresses(MyFrameDecEnum::HDR_TxRxType txType, quint16 txAddress, MyFrameDecEnum::HDR_TxRxType rxType,
                      quint16 rxAddress);
    void setAddresses(MyFrameDecEnum::HDR_TxRxType txType, quint8 txAddress, MyFrameDecEnum::HDR_TxRxType rxType,
                      quint8 rxAddress);
    void setCommandAndData(const int &command, const QByteArray &data);
    void setData(const QByteArray &data);
    void appendData(const QByteArray &data);
    void setHdrBits01(int value);
    void setAckRequest(int value);
    void setHdrBits56(int value);
    void setHeader(const MyFrameDecEnum::ovHeader &header);
    const MyFrameDecEnum::ovHeader &getHeader() const;
    void setAnswerHeader(const MyFrameDecEnum::ovHeader &received, quint32 ownAddress);

    bool validateFrame(bool withChecksum);
    QByteArray getFrame(MyFrameDecEnum::Frame_Format format) const;

    bool fillMissingTxAddress(quint16 local, quint32 absolute);
    bool fillMissingRxAddress(quint16 local, quint32 absolute);

    int getHdrBits01() const { return m_header.hdrBits01; }
    int getAckRequest() const { return m_header.ackRequest; }
    int getAddressSize() const { return m_header.addressSize; }
    int getHdrBits56() const { return m_header.hdrBits56; }
    MyFrameDecEnum::HDR_TxRxType getTxType() const { return m_header.txType; }
    MyFrameDecEnum::HDR_TxRxType getRxType() const { return m_header.rxType; }
    quint32 getTxAddress() const { return m_header.txAddress; }
    quint32 getTxAbsAddress() const { return m_header.txAbsAddress; }
    quint16 getTxLocalAddress() const { return m_header.txLocalAddress; }
    quint32 getRxAddress() const { return m_header.rxAddress; }
    quint32 getRxAbsAddress() const { return m_header.rxAbsAddress; }
    quint16 getRxLocalAddress() const { return m_header.rxLocalAddress; }
    const int &getCommand() const { return m_command; }
    const QByteArray &getData() const { return m_data; }
    // Empty for a frame never validated nor decoded.
    QByteArray getMd5() const;
    quint8 getRxChecksum() const { return m_rxChecksum; }
    bool isValid() const { return m_valid; }
    bool isModified() const { return m_modified; }
    // The number the engine gave the send that took this frame, so that its
    // sender can tell what the engine tells of it from another sender's like
    // frame; 0 for a frame no send took. No part of the bytes nor of the
    // frame's identity.
    quint32 sendNumber() const { return m_sendNumber; }
    void setSendNumber(quint32 number) { m_sendNumber = number; }

    static MyFrameDec softResetFrame(quint32 serial, bool resetAll);
    static quint8 checksum(const QByteArray &bytes);
    static quint8 checksum(const char *bytes, int size);
    static QDateTime dateTimeFromFrame(const MyFrameDec &frame);
    static QString getGitHash();

    // The frame relayed inside a COFRAMECOPY carrier (its data lacks the
    // checksum). `depth` is how many carriers enclose `carrier` already; past
    // the relay limit the inner frame is refused (not valid) with a log line,
    // so a hostile chain of copies cannot drive unbounded recursion.
    static MyFrameDec innerFrameOfCopy(const MyFrameDec &carrier, int depth);

    static void registerMetaTypes();

    bool operator==(const MyFrameDec &other) const
    {
        return m_hasIdentity == other.m_hasIdentity && m_identity == other.m_identity;
    }
    bool operator!=(const MyFrameDec &other) const { return !(*this == other); }

    friend QTextStream &operator<<(QTextStream &s, const MyFrameDec &frame);
    friend QTextStream &operator>>(QTextStream &s, MyFrameDec &frame);

private:
    static QByteArray rawFromText(const QByteArray &text, MyFrameDecEnum::Frame_Format format, bool *ok);
    void parseRaw();
    bool fillMissingAddress(MyFrameDecEnum::HDR_TxRxType type, quint16 &storedLocal, quint32 &storedAbsolute,
                            quint16 local, quint32 absolute, const char *unhandledText);
    bool readAddress(const QByteArray &raw, int &pos, int end, int addressSize, quint32 &carried, quint32 &absolute,
                     quint16 &local);

    void setIdentity();

    // The raw bytes the identity was taken from (shared with m_raw until the
    // frame is rebuilt); the digest is computed only when asked for.
    QByteArray m_identity;
    bool m_hasIdentity = false;
    quint8 m_rxChecksum = 0;
    MyFrameDecEnum::ovHeader m_header;
    int m_command = 0;
    QByteArray m_data;
    QByteArray m_raw;
    bool m_valid = false;
    bool m_modified = false;
    quint32 m_sendNumber = 0;
};

Q_DECLARE_METATYPE(MyFrameDec)
Q_DECLARE_METATYPE(QSharedPointer<MyFrameDec>)

#endif // MYFRAMEDEC_H
