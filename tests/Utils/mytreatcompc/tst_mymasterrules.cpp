#include "mymasterrules.h"

#include <QtTest>

class TestMyMasterRules : public QObject {
    Q_OBJECT

private slots:
    void unsupportedMasters_data()
    {
        QTest::addColumn<quint32>("masterId");
        QTest::addColumn<bool>("refused");
        QTest::newRow("OHUV02 81") << 0x52000051u << true;
        QTest::newRow("OHUV02 82") << 0x52000052u << false;
        QTest::newRow("OHUV02 0") << 0x52000000u << true;
        QTest::newRow("OHUV04 107") << 0x5400006Bu << true;
        QTest::newRow("OHUV04 108") << 0x5400006Cu << false;
        QTest::newRow("OHUV03 never") << 0x53000001u << false;
        QTest::newRow("number above 24 bits ignored") << 0x52FFFFFFu << false;
    }
    void unsupportedMasters()
    {
        QFETCH(quint32, masterId);
        QFETCH(bool, refused);
        QCOMPARE(MyMasterRules::isUnsupportedMaster(masterId), refused);
    }

    void pcActiveVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("tooOld");
        QTest::newRow("24.16.9") << "24.16.9" << true;
        QTest::newRow("24.17.0") << "24.17.0" << false;
        QTest::newRow("25.0.0") << "25.0.0" << false;
        QTest::newRow("unknown") << "" << true;
    }
    void pcActiveVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, tooOld);
        QCOMPARE(MyMasterRules::isOsTooOldForPcActive(QVersionNumber::fromString(version)), tooOld);
    }

    void eraseData()
    {
        const QByteArray d = MyMasterRules::eraseApplicationData(84);
        QCOMPARE(d.size(), 7);
        QCOMPARE(quint8(d.at(0)), quint8(84));
        QCOMPARE(quint8(d.at(1)), quint8(3));
        QCOMPARE(d.mid(2), QByteArray("OVSAF"));
        QCOMPARE(quint8(MyMasterRules::eraseApplicationData(82).at(0)), quint8(82));
        QVERIFY(MyMasterRules::eraseApplicationData(255).isEmpty());
        QVERIFY(MyMasterRules::eraseApplicationData(81).isEmpty());
    }

    void urls()
    {
        const QUrl withLogin(QStringLiteral("wss://admin:s3cret@h.example:17483/x?serial=0x54000001"));
        const QString shown = MyMasterRules::displayUrl(withLogin);
        QVERIFY(!shown.contains(QLatin1String("s3cret")));
        QVERIFY(!shown.contains(QLatin1String("admin")));
        QCOMPARE(MyMasterRules::withoutUserInfo(withLogin).host(), QStringLiteral("h.example"));
        QCOMPARE(MyMasterRules::fileTransferDataUrl(withLogin), QUrl(QStringLiteral("ws://h.example:17484")));
        // Only the secure WebSocket scheme changes.
        QCOMPARE(MyMasterRules::fileTransferDataUrl(QUrl(QStringLiteral("ws://10.0.0.2:9000"))),
                 QUrl(QStringLiteral("ws://10.0.0.2:17484")));
    }
};

QTEST_GUILESS_MAIN(TestMyMasterRules)
#include "tst_mymasterrules.moc"
