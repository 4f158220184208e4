#include "IoObj/qinputio.h"
#include "ModuleObj/myhuv02module.h"
#include "logcapture.h"
#include "mylivestatus.h"
#include "myoifmanager.h"
#include "status/mystatusdata.h"

#include <QtTest>

class TestMyLiveStatus : public QObject {
    Q_OBJECT

private slots:
    void iosOfStatusIsBounded()
    {
        MyOifManager oif;
        auto *master = new MyHuv02Module(0x52000052, QVersionNumber(1, 0, 0));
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

    void tagging()
    {
        MyHuv02Module master(0x52000052, QVersionNumber(1, 0, 0));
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
