/*
 * Checks the two RS232 module classes, which differ in their IOs and in how the baud rate is
 * given: the first has a text input and a text output and keeps the rate in a parameter record,
 * the second has one input and a fixed rate. Modules are built from a serial, then queried by
 * index and by kind, and the first is written to a record that a fresh module reads back.
 */
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtextinputio.h"
#include "ModuleObj/qzw232_01module.h"
#include "ModuleObj/qzw232_02module.h"
#include "ParamObj/qbaseparam.h"
#include "ParamObj/qparamrsbus.h"
#include "logcapture.h"
#include "oiftestaccess.h"

class TestQZw232Module : public QObject {
    Q_OBJECT
private slots:
    void firstModelIos();
    void firstModelRecord();
    void secondModelIos();
};

void TestQZw232Module::firstModelIos()
{
    LocalObjects local;
    QZw232_01Module &m = local.make<QZw232_01Module>((22u << 24) | 3, QVersionNumber(1));
    // Supplies an IO from outside m for the ownership check further down.
    QZw232_02Module &other = local.make<QZw232_02Module>((28u << 24) | 4, QVersionNumber(1));
    QCOMPARE(m.getIoCount(), 2);
    QCOMPARE(int(m.getIo(0)->getIoIndex()), 0);
    QCOMPARE(int(m.getIo(1)->getIoIndex()), 1);
    QVERIFY(!m.getIo(2));
    // the input carries the module's name, the output its own label
    QCOMPARE(m.getIo(0)->getName(), m.getName());
    QCOMPARE(m.getIo(1)->getName(), QStringLiteral("RS232 output"));
    QCOMPARE(m.getIoOfKind(QBaseIoDefs::TypeTextInputIo, 0), m.getIo(0));
    QCOMPARE(m.getIoOfKind(QBaseIoDefs::TypeTextOutputIo, 0), m.getIo(1));
    // Kind 0 finds nothing here, unlike in QOkvo02Module, where it means a lookup by IO index.
    QVERIFY(!m.getIoOfKind(0, 0));
    QVERIFY(!m.getIoOfKind(QBaseIoDefs::TypeTextInputIo, 1));
    // The output is IO 1 but the first of its kind, so its type index is 0.
    QCOMPARE(m.getIoTypeIndex(m.getIo(1)), 0);
    QCOMPARE(m.getIoTypeIndex(other.getIo(0)), -1);
    m.setAway(true);
    // Even a status without values counts as a sign of life: it clears the away flag and changes
    // no IO.
    const MyStatusData answer = m.updateStatus(MyStatusData());
    QVERIFY(!m.isAway());
    QVERIFY(answer.getValueList().isEmpty());
}

void TestQZw232Module::firstModelRecord()
{
    LocalObjects local;
    QZw232_01Module &m = local.make<QZw232_01Module>((22u << 24) | 3, QVersionNumber(1));
    m.getParamRsBus()->setBaudRate(115200);
    SData16 rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    // 115200 is 0x1C200. The low 16 bits, C200, come first as 00 C2, and the remaining 1 sits in
    // the fourth byte after a zero, so this is not a plain little-endian 32-bit number. The
    // explicit length keeps the zero bytes in the array.
    QCOMPARE(rec.bytes().mid(5, 4), QByteArray("\x00\xC2\x00\x01", 4));
    QZw232_01Module &back = local.make<QZw232_01Module>((22u << 24) | 3, QVersionNumber(1));
    LogCapture cap;
    QVERIFY(!back.setParamFromStruct(28, qintptr(&rec), 1, nullptr));
    QVERIFY(!back.setParamFromStruct(13, qintptr(&rec), 0, nullptr));
    // Comparing the whole list shows that the wrong table type 28 is refused silently and only
    // version 0 logs.
    QCOMPARE(cap.messages(), QStringList{"WARNING Can't test version of param table"});
    QVERIFY(back.setParamFromStruct(13, qintptr(&rec), 1, nullptr));
    QCOMPARE(back.getParamRsBus()->getBaudRate(), 115200u);
    QVERIFY(back.setParamOv2Offset(5));
}

void TestQZw232Module::secondModelIos()
{
    LocalModule<QZw232_02Module> mHeld((28u << 24) | 4, QVersionNumber(1));
    QZw232_02Module &m = *mHeld;
    QCOMPARE(m.getIoCountOfKind(QBaseIoDefs::TypeTextInputIo), 1);
    QCOMPARE(m.getIoCountOfKind(0), 0);
    // Both zero counts matter: the single IO must not show up under another kind.
    QCOMPARE(m.getIoCountOfKind(1), 0);
    QVERIFY(m.getIoOfKind(QBaseIoDefs::TypeTextInputIo, 0));
    QVERIFY(!m.getIoOfKind(0, 0));
    QCOMPARE(m.getIoTypeIndex(m.getIo(0)), 0);
    QCOMPARE(m.getIo(0)->getName(), QStringLiteral("Protocol RS"));
    // Called on the class, as the rate does not depend on a module.
    QCOMPARE(QZw232_02Module::getFixedBaudRate(), 57600u);
    QCOMPARE(m.getParamTypeOv2(), 0);
}

QTEST_GUILESS_MAIN(TestQZw232Module)
#include "tst_qzw232module.moc"
