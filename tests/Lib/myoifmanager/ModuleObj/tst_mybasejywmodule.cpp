#include <QtTest>

#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/qbaseparam.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "oiftestaccess.h"

class TestMyBaseJywModule : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void recordReadAndWrittenBack();
    void recordRefusals();
    void destFileLists_data();
    void destFileLists();
    void convertToOjyw02();
    void subVersion();
};

namespace {

typedef MyBaseIpModule::FileTransfertFileType Kind;
const QList<Kind> kAllKinds{MyBaseIpModule::FileDudEva, MyBaseIpModule::FileDudevaMd5, MyBaseIpModule::FileOsUpdate,
                            MyBaseIpModule::FileOsUpdateMd5, MyBaseIpModule::FileWallpaper};

} // namespace

void TestMyBaseJywModule::construction()
{
    LocalObjects local;
    MyJyw01Module &one = local.make<MyJyw01Module>(12345, QVersionNumber(2));
    QCOMPARE(one.getSerial(), (72u << 24) | 12345);
    QCOMPARE(one.getParam()->getServiceOptions(), 0x15);
    QVERIFY(one.getEthCfg().getDhcp());
    QVERIFY(!one.isCloudSupported());
    QVERIFY(!one.hasVersionedParam());
    QVERIFY(one.setParamOv2Offset(3));

    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, (93u << 24) | 5);
    MyJyw02Module &two = local.make<MyJyw02Module>(&rec, nullptr);
    QCOMPARE(int(two.getModuleType()), 93);
    QCOMPARE(two.getParam()->getServiceOptions(), 0x15);
    QVERIFY(two.isCloudSupported());
    QVERIFY(two.hasVersionedParam());
    QCOMPARE(two.getIoCount(), 0);
    QCOMPARE(two.getNodeIcon(), QStringLiteral(":/Icons/Jyw01IcoOn"));
}

void TestMyBaseJywModule::recordReadAndWrittenBack()
{
    SData127 rec;
    QByteArray &b = rec.bytes();
    b[0] = 1;
    b[1] = 12;
    b[2] = 1;
    const char ip[] = {'\x0A', '\x01', '\xA8', '\xC0'};
    for (int i = 0; i < 4; ++i)
        b[7 + i] = ip[i];
    LocalModule<MyJyw02Module> mHeld(1, QVersionNumber(1));
    MyJyw02Module &m = *mHeld;
    QVERIFY(m.setParamFromStruct(28, qintptr(&rec), 0, nullptr));
    QVERIFY(m.getEthCfg().getDhcp());
    QCOMPARE(m.getEthCfg().getAddressEntry().ip(), QHostAddress(QStringLiteral("192.168.1.10")));
    // the constructor's options are replaced by the stored ones
    QCOMPARE(m.getParam()->getServiceOptions(), 0);

    SData127 written;
    written.bytes().fill('\x33');
    QVERIFY(m.fillOv2Table(&written, nullptr));
    QCOMPARE(written.bytes(), rec.bytes());
}

void TestMyBaseJywModule::recordRefusals()
{
    LocalModule<MyJyw01Module> mHeld(1, QVersionNumber(1));
    MyJyw01Module &m = *mHeld;
    SData127 rec;
    LogCapture cap;
    QVERIFY(!m.setParamFromStruct(13, qintptr(&rec), 1, nullptr));
    QCOMPARE(cap.count(), 0);
    QVERIFY(!m.setParamFromStruct(28, 0, 1, nullptr));
    rec.bytes()[1] = 7;
    QVERIFY(!m.setParamFromStruct(28, qintptr(&rec), 1, nullptr));
    QCOMPARE(cap.messages(), (QStringList{"Unable to get OJYW01 param",
                                          "Unable to get OJYW01 param : ParamType != PARAM_MOD_NET"}));
    QCOMPARE(m.getParam()->getServiceOptions(), 0x15);
    QVERIFY(!m.fillOv2Table(static_cast<SData127 *>(nullptr), nullptr));
}

void TestMyBaseJywModule::destFileLists_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");   // kind=location|file, in kind order
    QTest::newRow("OJYW01 by name")
        << 72 << QString()
        << QStringList{"0=ftp://anonymous@ojyw01-12345.local/public|dudeva.oif",
                       "1=ftp://anonymous@ojyw01-12345.local/public|dudeva.oif.md5",
                       "2=ftp://anonymous@ojyw01-12345.local/public|ojyw02.tar.gpg",
                       "3=ftp://anonymous@ojyw01-12345.local/public|ojyw02.tar.md5"};
    QTest::newRow("OJYW01 by address")
        << 72 << "192.168.1.10"
        << QStringList{"0=ftp://anonymous@192.168.1.10/public|dudeva.oif",
                       "1=ftp://anonymous@192.168.1.10/public|dudeva.oif.md5",
                       "2=ftp://anonymous@192.168.1.10/public|ojyw02.tar.gpg",
                       "3=ftp://anonymous@192.168.1.10/public|ojyw02.tar.md5"};
    QTest::newRow("OJYW02")
        << 93 << QString()
        << QStringList{"0=ws://ojyw02-12345.local:17484|/usr/local/data/ftp/update/dudeva.oif",
                       "2=ftp://anonymous@ojyw02-12345.local/public|ojyw02.tar.gpg",
                       "3=ftp://anonymous@ojyw02-12345.local/public|ojyw02.tar.md5"};
}

void TestMyBaseJywModule::destFileLists()
{
    QFETCH(int, code);
    QFETCH(QString, address);
    QFETCH(QStringList, expected);
    QScopedPointer<MyBaseJywModule, QBaseModule::Discard> m(code == 72 ? static_cast<MyBaseJywModule *>(QBaseModule::make<MyJyw01Module>(12345, QVersionNumber(1)))
                                                 : QBaseModule::make<MyJyw02Module>(12345, QVersionNumber(1)));
    if (!address.isEmpty()) {
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(address));
        m->setAddressEntry(entry);
    }
    QVERIFY(m->getDestFileList(true, {}).isEmpty());
    const MyBaseIpModule::DestFileList files = m->getDestFileList(true, kAllKinds);
    QStringList got;
    for (Kind kind : kAllKinds) {
        if (files.contains(kind))
            got << QStringLiteral("%1=%2|%3").arg(int(kind)).arg(files.value(kind).first, files.value(kind).second);
    }
    QCOMPARE(got, expected);
}

void TestMyBaseJywModule::convertToOjyw02()
{
    LocalModule<MyJyw01Module> mHeld(12345, QVersionNumber(1));
    MyJyw01Module &m = *mHeld;
    LogCapture cap;
    m.convertToOjyw02();
    QCOMPARE(m.getSerial(), (93u << 24) | 12345);
    QCOMPARE(int(m.getModuleType()), 93);
    QCOMPARE(m.getName(), QStringLiteral("Module OJYW02"));
    QVERIFY(cap.containsPart(QStringLiteral("@@ OJYW01 is converted to OJYW02 !")));
}

void TestMyBaseJywModule::subVersion()
{
    LocalModule<MyJyw02Module> mHeld(1, QVersionNumber(1, 2));
    MyJyw02Module &m = *mHeld;
    m.setSubVersion(QVersionNumber());
    QCOMPARE(m.getVersion(), QVersionNumber(1, 2));
    QVERIFY(m.getSecondVersion().isNull());
    m.setSubVersion(QVersionNumber(3, 4, 5));
    QCOMPARE(m.getVersion(), QVersionNumber(3, 4, 5));
    QCOMPARE(m.getDefaultVersion(), QVersionNumber(3, 4, 5));
    QCOMPARE(m.getSecondVersion(), QVersionNumber(3, 4, 5));
}

QTEST_GUILESS_MAIN(TestMyBaseJywModule)
#include "tst_mybasejywmodule.moc"
