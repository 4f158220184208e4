#include "IoObj/qinputio.h"
#include "IoObj/qvarsysobj.h"
#include "ModuleObj/myhuv02module.h"
#include "logcapture.h"
#include "mylivestatus.h"
#include "myoifmanager.h"
#include "status/mystatusdata.h"

#include <QtTest>
#include "oiftestaccess.h"

class TestMyLiveStatus : public QObject {
    Q_OBJECT

private slots:
    void iosOfStatusIsBounded()
    {
        MyOifManager oif;
        auto *master = QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(1, 0, 0));
        oif.addModule(master);
        oif.updateModuleHashes();
        const quint32 kind = QBaseIoDefs::TypeInputIo;
        const int inputs = master->getIoCountOfKind(kind);
        QVERIFY(inputs >= 2);

        MyStatusData status;
        status.setStatusType(int(kind));
        status.setAddress(0x52000052);
        status.appendValue(0, true);
        status.appendValue(inputs, true); // one past the last input
        status.appendValue(-1, true);
        status.appendValue(1, true);
        LogCapture log;
        const QList<QBaseIo *> ios = MyLiveStatus::iosOfStatus(oif, status);
        QCOMPARE(ios, QList<QBaseIo *>({master->getIoOfKind(kind, 1), master->getIoOfKind(kind, 0)}));
        QVERIFY(log.containsPart("past the module's IOs"));

        status.setAddress(0x10000001);
        QVERIFY(MyLiveStatus::iosOfStatus(oif, status).isEmpty());
        QVERIFY(log.containsPart("module not found 0x10000001"));
    }

    // A variable's or system variable's status is about that object; one the
    // installation lacks is logged and about nothing.
    void iosOfStatusFindsVariables_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("missing");
        QTest::newRow("variable") << 16 << true << QString();
        QTest::newRow("system variable") << 17 << true << QString();
        QTest::newRow("unknown variable") << 16 << false << "Variable not found";
        QTest::newRow("unknown system variable") << 17 << false << "SysVar not found";
    }
    void iosOfStatusFindsVariables()
    {
        QFETCH(int, kind);
        QFETCH(bool, known);
        QFETCH(QString, missing);
        MyOifManager oif;
        auto *variable = QBaseIo::make<QVarObj>();
        variable->setOv2Offset(5);
        oif.appendVariable(variable);
        QVarObj *expected = kind == 16 ? variable : oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT);
        QVERIFY(expected);
        MyStatusData status;
        status.setStatusType(kind);
        status.setAddress(known ? expected->getSerial() : (expected->getSerial() & 0xFF000000u) | 0x77);
        status.appendValue(0, 1);
        LogCapture log;
        const QList<QBaseIo *> ios = MyLiveStatus::iosOfStatus(oif, status);
        QCOMPARE(ios, known ? QList<QBaseIo *>{expected} : QList<QBaseIo *>{});
        QVERIFY(missing.isEmpty() || log.containsPart(missing));
    }

    void tagging()
    {
        LocalModule<MyHuv02Module> masterHeld(0x52000052, QVersionNumber(1, 0, 0));
        MyHuv02Module &master = *masterHeld;
        auto *input = dynamic_cast<QInputIo *>(master.getIoOfKind(QBaseIoDefs::TypeInputIo, 0));
        QVERIFY(input);
        int counter = 4;
        // Not active yet: no order.
        QVERIFY(!MyLiveStatus::tagTriggered(input, true, true, false, counter));
        MyOvEnum::InputPushStatusEvent pressed;
        pressed.status = MyOvEnum::InputPushStatus(1);
        input->setPushStatus(pressed);
        QVERIFY(input->isStatusOn());
        QVERIFY(!MyLiveStatus::tagTriggered(input, false, true, false, counter)); // tagging off
        QVERIFY(!MyLiveStatus::tagTriggered(input, true, false, false, counter)); // PC active off
        QVERIFY(MyLiveStatus::tagTriggered(input, true, true, false, counter));
        QCOMPARE(input->getDetectionOrder(), 5);
        // Already tagged: keeps its order.
        QVERIFY(!MyLiveStatus::tagTriggered(input, true, true, false, counter));
        QCOMPARE(input->getDetectionOrder(), 5);
        QCOMPARE(counter, 5);
    }
};

QTEST_GUILESS_MAIN(TestMyLiveStatus)
#include "tst_mylivestatus.moc"
