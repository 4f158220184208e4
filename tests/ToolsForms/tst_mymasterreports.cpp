// The master's own reports around a file transfer, decoded from the bytes.
#include <QtTest>

#include "logcapture.h"
#include "mymasterreports.h"

using E = MyFrameDecEnum;
using R = MyMasterReports::FileReport;

Q_DECLARE_METATYPE(MyMasterReports::FileReport)

namespace {

MyFrameDec report(int command, const QByteArray &data, int txType = E::TXRX_NOADDR_MASTER,
                  int rxType = E::TXRX_NOADDR_PLAIN)
{
    MyFrameDec frame;
    frame.buildFrame(1, 0, txType == E::TXRX_ADDRESSED ? 0x18 : 0, 0x40, txType, rxType,
                     txType == E::TXRX_ADDRESSED ? 0x52000101 : 0, 0, command, data);
    return frame;
}

} // namespace

class TestMyMasterReports : public QObject {
    Q_OBJECT
private slots:
    void fileReport_data()
    {
        QTest::addColumn<MyFrameDec>("frame");
        QTest::addColumn<MyMasterReports::FileReport>("verdict");
        QTest::addColumn<QString>("text");
        QTest::newRow("bad MD5") << report(E::CODATA, QByteArray::fromHex("520b03")) << R::Refused
                                 << "   Error: Bad MD5";
        QTest::newRow("aborted, OHUV04") << report(E::CODATA, QByteArray::fromHex("540b01")) << R::Refused
                                         << "Error: Send oif abort";
        QTest::newRow("server gone") << report(E::CODATA, QByteArray::fromHex("530b05")) << R::Refused
                                     << "   Error: Server disconnected";
        QTest::newRow("received") << report(E::CODATA, QByteArray::fromHex("520b00")) << R::Received << QString();
        QTest::newRow("status above 6") << report(E::CODATA, QByteArray::fromHex("520b07")) << R::Received
                                        << QString();
        QTest::newRow("not a master") << report(E::CODATA, QByteArray::fromHex("500b03")) << R::Ignored << QString();
        QTest::newRow("other kind") << report(E::CODATA, QByteArray::fromHex("520c03")) << R::Ignored << QString();
        QTest::newRow("too short") << report(E::CODATA, QByteArray::fromHex("520b")) << R::Ignored << QString();
        QTest::newRow("addressed sender to another peer")
            << report(E::CODATA, QByteArray::fromHex("520b03"), E::TXRX_ADDRESSED, E::TXRX_NOADDR_PLAIN) << R::Ignored
            << QString();
        QTest::newRow("addressed sender to the secure peer")
            << report(E::CODATA, QByteArray::fromHex("520b03"), E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE)
            << R::Refused << "   Error: Bad MD5";
        QTest::newRow("start-up report of the master")
            << report(E::COSENDTASK, QByteArray(1, char(2))) << R::Other << QString();
        QTest::newRow("acceptance of the request")
            << report(E::COACKN, QByteArray(), E::TXRX_ADDRESSED) << R::Ignored << QString();
    }
    void fileReport()
    {
        QFETCH(MyFrameDec, frame);
        QFETCH(MyMasterReports::FileReport, verdict);
        QFETCH(QString, text);
        LogCapture log;
        QString row;
        QCOMPARE(MyMasterReports::readFileReport(frame, &row), verdict);
        QCOMPARE(row, text);
    }

    void appendedText_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::newRow("ends at its zero byte") << QByteArray("\x00\x00\x00\x04" "abc\0tail", 12) << 0 << "abc";
        QTest::newRow("its length") << QByteArray("\x00\x00\x00\x02" "abcd", 8) << 0 << "ab";
        QTest::newRow("length past the frame") << QByteArray("\x7f\xff\xff\xff" "xyz", 7) << 0 << "xyz";
        QTest::newRow("largest length") << QByteArray("\xff\xff\xff\xff" "q", 5) << 0 << "q";
        QTest::newRow("no room for the length") << QByteArray("\x00\x00\x00", 3) << 0 << QString();
        QTest::newRow("offset past the frame") << QByteArray(4, '\0') << 9 << QString();
        QTest::newRow("UTF-8") << QByteArray("\x01\x00\x00\x00\x05" "\xc3\xa9t\xc3\xa9", 10) << 1
                               << QString::fromUtf8("\xc3\xa9t\xc3\xa9");
    }
    void appendedText()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, offset);
        QFETCH(QString, text);
        QCOMPARE(MyMasterReports::appendedText(data, offset), text);
    }

    void startupRows()
    {
        QCOMPARE(MyMasterReports::startupTaskRow(2), QStringLiteral("Scanning bus..."));
        QCOMPARE(MyMasterReports::startupTaskRow(48), QStringLiteral("Initiliazing LCD modules..."));
        QVERIFY(MyMasterReports::startupTaskRow(5).isEmpty());
        QVERIFY(MyMasterReports::startupTaskRow(35).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMyMasterReports)
#include "tst_mymasterreports.moc"
