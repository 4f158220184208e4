/*
 * Checks the way a camera travels between its fixed-size SCamera record and a QCameraObj.
 * cameraRecord() lays out the bytes, the QCameraObj constructor turns them into a URL with
 * credentials, and fillOv2Table() writes them back for comparison, often followed by a second
 * read. One port value does not fit the record and goes through the serialized parameters, which
 * are read after it. The last tests cover QCamIo, which holds a camera of its own, shares its name
 * with it and can update its URL from a door station.
 */
#include <QtTest>

#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"

namespace {

// Builds a record in use with the JPEG flag set and the name "Door". Texts are written without a
// terminator and must fit their fields.
SCamera cameraRecord(int videoType, const QByteArray &scheme, const QByteArray &user, const QByteArray &password,
                     quint32 host, quint16 port, const QByteArray &path)
{
    SCamera rec;
    QByteArray &r = rec.bytes();
    OvBytes::putU8(r, SCamera::InUse, 1);
    OvBytes::putU8(r, SCamera::JpegStream, 1);
    OvBytes::putU8(r, SCamera::VideoType, quint8(videoType));
    OvBytes::putLe16(r, SCamera::Port, port);
    OvBytes::putLe32(r, SCamera::Host, host);
    // Exactly as many bytes are replaced as are put in, so the record keeps its size and the
    // fields behind do not move.
    r.replace(SCamera::Scheme, scheme.size(), scheme);
    r.replace(SCamera::UserName, user.size(), user);
    r.replace(SCamera::Password, password.size(), password);
    r.replace(SCamera::Path, path.size(), path);
    r.replace(SCamera::Name, 4, QByteArray("Door"));
    return rec;
}

// Reads a text field up to its first zero byte, or the full width when the text fills the field
// and has no terminator.
QByteArray field(const SCamera &rec, int offset, int width)
{
    const QByteArray f = rec.bytes().mid(offset, width);
    const int end = f.indexOf('\0');
    return end < 0 ? f : f.left(end);
}

// 10.2.3.4, stored least significant byte first
constexpr quint32 kHost = 0x0A020304;

} // namespace

class TestQCameraObj : public QObject
{
    Q_OBJECT
private slots:
    void readStreamRecord_data();
    void readStreamRecord();
    void writeStreamRecord();
    void portWithoutHost();
    void highestPortInItsParameters_data();
    void highestPortInItsParameters();
    void doorStationKeepsPassword_data();
    void doorStationKeepsPassword();
    void credentialsStayCredentials();
    void nonIpv4Host();
    void names();
    void camIo();
};

void TestQCameraObj::readStreamRecord_data()
{
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");
    QTest::newRow("port") << QByteArray("rtsp") << 8080 << "10.2.3.4:8080/cam/stream";
    // 0xFFFF in the record means that no port is given, so the URL must not show one.
    QTest::newRow("no port") << QByteArray("rtsp") << 0xFFFF << "10.2.3.4/cam/stream";
    // A scheme stored with its separator must give the same URL as the bare scheme, without
    // doubling the "://".
    QTest::newRow("scheme with ://") << QByteArray("rtsp://") << 8080 << "10.2.3.4:8080/cam/stream";
}

void TestQCameraObj::readStreamRecord()
{
    QFETCH(QByteArray, scheme);
    QFETCH(int, port);
    QFETCH(QString, url);
    const SCamera rec = cameraRecord(2, scheme, "admin", "", kHost, quint16(port), "cam/stream");
    const QCameraObj camera(&rec, nullptr);
    const QUrl u = camera.getUrl();
    QCOMPARE(u.scheme(), QString("rtsp"));
    QCOMPARE(u.userName(), QString("admin"));
    QCOMPARE(u.toString(QUrl::RemoveScheme | QUrl::RemoveUserInfo).mid(2), url);
    QCOMPARE(camera.getUrl().host(), QString("10.2.3.4"));
    // The record holds the path without a leading slash, and the URL gets one.
    QCOMPARE(camera.getUrl().path(), QString("/cam/stream"));
    QCOMPARE(camera.getPassword(), QString());
    QVERIFY(camera.isJpegStream());
    QCOMPARE(camera.getName(), QString("Door"));
    QCOMPARE(camera.getVideoType(), QCameraObj::VideoIpCamera);
}

void TestQCameraObj::writeStreamRecord()
{
    const SCamera rec = cameraRecord(2, "rtsp", "admin", "", kHost, 8080, "cam/stream");
    QCameraObj camera(&rec, nullptr);
    SCamera out;
    QVERIFY(camera.fillOv2Table(&out, nullptr));
    QCOMPARE(OvBytes::getU8(out.bytes(), 0), quint8(1));
    QCOMPARE(field(out, SCamera::Scheme, 8), QByteArray("rtsp"));
    QCOMPARE(OvBytes::getLe16(out.bytes(), SCamera::Port), quint16(8080));
    QCOMPARE(out.bytes().mid(SCamera::Host, 4), QByteArray::fromHex("0403020a"));
    // The slash added on reading is written too, so the field differs from the record it came
    // from.
    QCOMPARE(field(out, SCamera::Path, 128), QByteArray("/cam/stream"));
    QCOMPARE(field(out, SCamera::UserName, 32), QByteArray("admin"));

    QUrl url = camera.getUrl();
    // The record has no field of its own for a query; it is appended to the path and must be split
    // off again when read.
    url.setQuery(QStringLiteral("a=1"));
    camera.setUrl(url);
    QVERIFY(camera.fillOv2Table(&out, nullptr));
    QCOMPARE(field(out, SCamera::Path, 128), QByteArray("/cam/stream?a=1"));
    QCameraObj back(&out, nullptr);
    QCOMPARE(back.getUrl(), camera.getUrl());
    // Without a record to fill the call reports failure instead of writing.
    QVERIFY(!camera.fillOv2Table(nullptr, nullptr));
}

// With no host in the URL the port is written as 80, not as the 0xFFFF mark. This holds for a URL
// with only scheme and path as well as for an empty one.
void TestQCameraObj::portWithoutHost()
{
    QCameraObj camera;
    camera.setUrl(QUrl(QStringLiteral("rtsp:/cam")));
    SCamera out;
    QVERIFY(camera.fillOv2Table(&out, nullptr));
    QCOMPARE(OvBytes::getLe16(out.bytes(), SCamera::Port), quint16(80));
    camera.setUrl(QUrl());
    QVERIFY(camera.fillOv2Table(&out, nullptr));
    QCOMPARE(OvBytes::getLe16(out.bytes(), SCamera::Port), quint16(80));
}

void TestQCameraObj::highestPortInItsParameters_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<quint16>("recordPort");
    QTest::addColumn<QByteArray>("parameters");
    QTest::addColumn<int>("port");       // the URL's port once both are read
    QTest::addColumn<QString>("warning"); // empty: none
    // Builds the parameters as QDataStream writes them: two big-endian 32-bit numbers, version
    // first. Version 1 with port 65535 is 00 00 00 01 00 00 ff ff.
    const auto stream = [](qint32 version, qint32 port) {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << version << port;
        return bytes;
    };
    QTest::newRow("the record's no-port mark, 65535 kept") << 2 << quint16(0xFFFF) << stream(1, 65535) << 65535
                                                           << QString();
    QTest::newRow("stream camera") << 1 << quint16(0xFFFF) << stream(1, 65535) << 65535 << QString();
    // The parameters only fill a gap: 8080 from the record stays although the stream says 65535.
    QTest::newRow("a port the record gives wins") << 2 << quint16(8080) << stream(1, 65535) << 8080 << QString();
    QTest::newRow("no port given") << 2 << quint16(0xFFFF) << stream(1, -1) << -1 << QString();
    // 70000 is above the highest port 65535, so it is ignored, without a warning and with the
    // stream still in order.
    QTest::newRow("a port out of range") << 2 << quint16(0xFFFF) << stream(1, 70000) << -1 << QString();
    QTest::newRow("a version not handled") << 2 << quint16(0xFFFF) << stream(2, 65535) << -1
                                           << QStringLiteral("Version 2 of QCameraObj Door parameters not handled !!");
    // Only the four version bytes are left, so reading the port runs past the end of the data.
    QTest::newRow("no port in the stream") << 2 << quint16(0xFFFF) << stream(1, 0).left(4) << -1
                                           << QStringLiteral("Unable to extract the port of QCameraObj");
}

// The record keeps 0xFFFF as "no port": the highest port travels in the
// camera's own parameters, written for such a camera only, and gives the URL
// its port when the record had none to give.
void TestQCameraObj::highestPortInItsParameters()
{
    QFETCH(int, videoType);
    QFETCH(quint16, recordPort);
    QFETCH(QByteArray, parameters);
    QFETCH(int, port);
    QFETCH(QString, warning);
    LogCapture log;
    const SCamera record = cameraRecord(videoType, "rtsp", "admin", "", kHost, recordPort, "cam");
    QCameraObj camera(&record, nullptr);
    QDataStream s(parameters);
    // The record has to be read first, since the parameters count only when it gave no port.
    camera.deSerializeParam(s);
    QCOMPARE(camera.getUrl().port(), port);
    // Rows that expect a warning also expect the stream to be marked as failed, so whoever reads
    // on can notice it.
    QCOMPARE(s.status() == QDataStream::Ok, warning.isEmpty());
    if (!warning.isEmpty())
        QVERIFY2(log.containsPart(warning), qPrintable(log.messages().join(QLatin1Char('|'))));
    // written again: the parameters only for the highest port
    QCOMPARE(camera.hasVersionedParam(), port == 65535);
    // All rows that end at 65535 were fed version 1 with that port, so writing must give back the
    // same bytes.
    if (port == 65535) {
        QByteArray written;
        QDataStream w(&written, QIODevice::WriteOnly);
        camera.serializeParam(w);
        QCOMPARE(written, parameters);
    }
}

void TestQCameraObj::doorStationKeepsPassword_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<int>("readAs");
    QTest::newRow("video door station") << 0 << 0;
    QTest::newRow("DoorBird") << 3 << 3;
    // A type number that is not known is read as 2, the IP camera.
    QTest::newRow("unknown type") << 7 << 2;
}

// Door stations keep user data from the record but drop its host and scheme. They also report no
// JPEG stream, although cameraRecord() sets that flag.
void TestQCameraObj::doorStationKeepsPassword()
{
    QFETCH(int, videoType);
    QFETCH(int, readAs);
    const SCamera rec = cameraRecord(videoType, "http", "admin", "s3cret", kHost, 80, "cam");
    const QCameraObj camera(&rec, nullptr);
    QCOMPARE(int(camera.getVideoType()), readAs);
    // An IP camera does use the host and scheme of the record, so the checks below do not apply to
    // it.
    if (readAs == 2)
        return;
    QCOMPARE(camera.getPassword(), QString("s3cret"));
    QVERIFY(camera.getUrl().host().isEmpty());
    QVERIFY(camera.getUrl().scheme().isEmpty());
    QVERIFY(!camera.isJpegStream());
}

void TestQCameraObj::credentialsStayCredentials()
{
    // characters that a URL text would read as host, port, path or fragment
    const SCamera rec = cameraRecord(2, "rtsp", "us@r:x", "p/w#d?@:", kHost, 554, "live");
    // Pasted into a URL as plain text, the slash in the password would end the host part early.
    // Host, port and path come out right only if the credentials are kept apart from them.
    const QCameraObj camera(&rec, nullptr);
    QCOMPARE(camera.getUrl().host(), QString("10.2.3.4"));
    QCOMPARE(camera.getUrl().port(), 554);
    QCOMPARE(camera.getUrl().path(), QString("/live"));
    QCOMPARE(camera.getUserName(), QString("us@r:x"));
    QCOMPARE(camera.getPassword(), QString("p/w#d?@:"));

    // The record gets the characters as typed, not in percent-encoded form.
    SCamera out;
    QVERIFY(camera.fillOv2Table(&out, nullptr));
    QCOMPARE(field(out, SCamera::UserName, 32), QByteArray("us@r:x"));
    QCOMPARE(field(out, SCamera::Password, 32), QByteArray("p/w#d?@:"));
    QCOMPARE(out.bytes().mid(SCamera::Host, 4), QByteArray::fromHex("0403020a"));
}

// The record has room for an IPv4 address only. A host name is written as 0 with one warning that
// names the camera, while port and path are still saved.
void TestQCameraObj::nonIpv4Host()
{
    QCameraObj camera;
    camera.setName(QStringLiteral("Garage"));
    camera.setUrl(QUrl(QStringLiteral("http://cam.local:81/img")));
    SCamera out;
    {
        // Each save has a capture of its own, so the warning of the first cannot be counted in the
        // second.
        LogCapture cap;
        QVERIFY(camera.fillOv2Table(&out, nullptr));
        QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
        QVERIFY(cap.containsPart("Garage"));
    }
    QCOMPARE(OvBytes::getLe32(out.bytes(), SCamera::Host), quint32(0));
    // a record without host reads back as 0.0.0.0, and its port survives
    // the next save and reopen
    const QCameraObj back(&out, nullptr);
    QCOMPARE(back.getUrl().port(), 81);
    SCamera again;
    {
        LogCapture cap;
        QVERIFY(back.fillOv2Table(&again, nullptr));
        QVERIFY(cap.messages(QtWarningMsg).isEmpty());
    }
    QCOMPARE(OvBytes::getLe16(again.bytes(), SCamera::Port), quint16(81));
    QCOMPARE(OvBytes::getLe32(again.bytes(), SCamera::Host), quint32(0));
    QCOMPARE(field(again, SCamera::Path, 128), QByteArray("/img"));
    QCOMPARE(back.getUrl().host(), QString("0.0.0.0"));
}

// The IO and its camera keep one name, whichever side it is set on.
void TestQCameraObj::names()
{
    QCameraObj camera;
    camera.setName(QStringLiteral("Front"));
    // The IO works on a copy: its camera points back to the IO, while the local camera has no IO
    // even at the end.
    LocalIo<QCamIo> ioHeld(nullptr, 0, camera);
    QCamIo &io = *ioHeld;
    QCOMPARE(io.getCameraObj()->getCamIo(), &io);
    io.setName(QStringLiteral("Porch"));
    QCOMPARE(io.getCameraObj()->getName(), QString("Porch"));
    io.getCameraObj()->setName(QStringLiteral("Back"));
    QCOMPARE(io.getName(), QString("Back"));
    // Setting the name it already has must leave both sides unchanged.
    io.setName(QStringLiteral("Back"));
    QCOMPARE(io.getCameraObj()->getName(), QString("Back"));
    QVERIFY(!camera.getCamIo());
}

void TestQCameraObj::camIo()
{
    LocalIo<QCamIo> ioHeld(nullptr, 0, QCameraObj());
    QCamIo &io = *ioHeld;
    QCOMPARE(io.getTypeIo(), QBaseIoDefs::TypeCamIo);
    QCOMPARE(io.getOv2Type(), 11);
    QVERIFY(!io.isMemoAllowed());
    QVERIFY(!io.isConditionAllowed());
    // A camera has no state to compare, so these actions give "unknown" rather than true or false.
    for (int action : {0, 1, 2, 12, 45})
        QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant()), MyCondition::CondUnknown);
    // Starts at -1 so that the 7 can only come from the call.
    int offset = -1;
    QVERIFY(io.setParamOv2Offset(7));
    QVERIFY(io.getParamOv2Offset(offset));
    QCOMPARE(offset, 7);

    QByteArray bytes;
    {
        // The inner block ends the writing stream before the bytes are looked at and read again.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        io.serializeParam(out);
    }
    // The parameters begin with version 1 as a big-endian 32-bit number.
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000001"));
    QDataStream in(bytes);
    io.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);

    MyDoorBirdItem station;
    station.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    // Parsed in the same mode as in the final comparison, so that equal texts give equal URLs.
    io.getCameraObj()->setUrl(QUrl(station.getVideoUrl(), QUrl::TolerantMode));
    LogCapture cap;
    // The camera already has the station's URL, so the update reports no change and logs nothing.
    QVERIFY(!io.updateCameraObj(station));
    QCOMPARE(cap.count(), 0);
    // An empty URL differs from the station's, so the next call replaces it, logs that and returns
    // true.
    io.getCameraObj()->setUrl(QUrl());
    QVERIFY(io.updateCameraObj(station));
    QVERIFY(cap.containsPart("Update cam URL"));
    QCOMPARE(io.getCameraObj()->getUrl(), QUrl(station.getVideoUrl(), QUrl::TolerantMode));
}

QTEST_GUILESS_MAIN(TestQCameraObj)
#include "tst_qcameraobj.moc"
