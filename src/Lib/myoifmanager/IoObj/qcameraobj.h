#ifndef QCAMERAOBJ_H
#define QCAMERAOBJ_H

#include <QDataStream>
#include <QHostAddress>
#include <QString>
#include <QUrl>

#include "ParamObj/qbaseparam.h"

class QBaseIo;
class QTextCodec;

// One record of the "Camera List" table (table 54).
class SCamera : public QOv2Record
{
public:
    static constexpr int kSize = 348;
    enum Field {
        InUse = 0,
        JpegStream = 3,
        RecordFlag = 4,
        VideoType = 5,
        Port = 6,        // word; 0xFFFF: the URL has no port
        Host = 8,        // IPv4 address, least significant byte first
        Path = 60,
        UserName = 188,
        Password = 220,
        Scheme = 252,
        Name = 284
    };
    static constexpr int kPathWidth = 128;
    static constexpr int kUserWidth = 32;
    static constexpr int kPasswordWidth = 32;
    static constexpr int kSchemeWidth = 8;
    static constexpr int kNameWidth = 64;
    static constexpr quint16 kNoPort = 0xFFFF;
    SCamera() : QOv2Record(kSize) {}
};

// A video source that touch screens show and camera links switch to: an IP
// camera of the installation, or the camera embedded in a door station's
// camera IO.
class QCameraObj
{
public:
    enum VideoType {
        VideoDoorStation = 0,   // the station's module gives the host
        VideoStream = 1,
        VideoIpCamera = 2,
        VideoDoorBird = 3       // the URL comes from the station
    };

    QCameraObj();
    QCameraObj(const SCamera *record, const QTextCodec *codec);
    QCameraObj(const QCameraObj &other) = default;
    QCameraObj &operator=(const QCameraObj &other) = default;
    virtual ~QCameraObj();

    bool fillParamFromStruct(const SCamera *record, const QTextCodec *codec);
    bool fillOv2Table(SCamera *record, const QTextCodec *codec) const;
    bool fillOv2Struct(SCamera *record, const QTextCodec *codec) const { return fillOv2Table(record, codec); }
    static VideoType validateVideoType(int value);

    // A camera of its own names its newer parameters in the QtData section
    // by this kind byte over the index of its record in the camera table.
    static constexpr quint32 kSerialKind = 0xF9000000;
    quint32 getSerial() const { return kSerialKind | (quint32(m_ov2Offset) & 0xFFFFFF); }
    // Whether the camera's record loses what the camera holds, so that its
    // newer parameters are written: the port 65535, which the record's port
    // field keeps as its "no port" mark. Other cameras write none, and their
    // files stay as they were.
    bool hasVersionedParam() const;
    // int32 version 1, then the URL's port as an int32.
    QDataStream &serializeParam(QDataStream &s) const;
    // Gives the URL the port of the parameters when its record had none to
    // give; a version it does not know is logged and refused.
    QDataStream &deSerializeParam(QDataStream &s);

    QString getName() const { return m_name; }
    // Renames the camera IO too, so that both keep one name.
    void setName(const QString &name);
    QUrl getUrl() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    void setHost(const QHostAddress &address);
    void setUserName(const QString &user);
    void setPassword(const QString &password);
    bool isJpegStream() const { return m_jpegStream; }
    void setJpegStream(bool on) { m_jpegStream = on; }
    VideoType getVideoType() const { return m_videoType; }
    void setVideoType(const VideoType &type) { m_videoType = type; }
    QBaseIo *getCamIo() const { return m_camIo; }
    void setCamIo(QBaseIo *io) { m_camIo = io; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }

    bool isRecordFlag() const { return m_recordFlag; }
    void setRecordFlag(bool on) { m_recordFlag = on; }
    int getPort() const { return m_url.port(); }
    void setPort(const quint16 &port) { m_url.setPort(port); }
    QHostAddress getHost() const { return QHostAddress(m_url.host()); }
    QString getUserName() const { return m_url.userName(QUrl::FullyDecoded); }
    QString getPassword() const { return m_url.password(QUrl::FullyDecoded); }
    void setScheme(QString scheme);
    QString getScheme() const { return m_url.scheme() + QStringLiteral("://"); }
    QString getSpareText1() const { return m_spareText1; }
    void setSpareText1(const QString &text) { m_spareText1 = text; }
    QString getSpareText2() const { return m_spareText2; }
    void setSpareText2(const QString &text) { m_spareText2 = text; }

private:
    bool m_recordFlag = false;
    QUrl m_url;
    bool m_jpegStream = false;
    QBaseIo *m_camIo = nullptr;
    QString m_name;
    QString m_spareText1;
    QString m_spareText2;
    VideoType m_videoType = VideoIpCamera;
    int m_ov2Offset = 0;
};

#endif // QCAMERAOBJ_H
