#include <QtTest>

#include "oiftestaccess.h"
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QCheckBox>
#include <QTimer>
#include <QPushButton>
#include <QMessageBox>
#include <QLineEdit>
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>

#include "IoObj/mytempmodbusio.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "ParamObj/qparamsensor.h"
#include "globalclass/qnodedata.h"
#include "myglobaldata.h"
#include "logcapture.h"
#include "mainwindow_objecteditors.h"

// The temperature sensor and regulation-link nodes open their dialogs, and an
// output dropped on a sensor creates its link through the link dialog.
class TestMainWindowTemperature : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;
    QMimeData m_mime;

    struct SensorWindow : FixtureWindow {
        QTempIo *sensor = nullptr;
        bool withSensor()
        {
            QBaseModule *sensors = TreeFixture::make(window.installation(), QBaseModuleDefs::TypeOkaf01, 0x701,
                                                     QVersionNumber(2, 0));
            sensor = dynamic_cast<QTempIo *>(TreeFixture::io(sensors, QBaseIoDefs::TypeTempIo));
            window.installation()->setModified(false);
            window.drawTrees();
            // The window installs the real link dialog only with its real boxes.
            window.treeEditors.regulationLinkEditor = ObjectEditors::editRegulationLink;
            return built && sensor;
        }
        QNodeData *nodeOf(int nodeType, void *object)
        {
            QTreeWidgetItem *item = ui->inputTree->findItemByNodeType(nodeType, object);
            return item ? MyTreeWidget::nodeData(item) : nullptr;
        }
    };

    bool drop(MainWindow &window, MyTreeWidget *from, QTreeWidgetItem *source, QTreeWidgetItem *dest)
    {
        window.treeEditors.dragSource = from;
        from->setCurrentItem(source);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        window.cb_inputTreeDropDrag(&event, source, dest);
        return event.isAccepted();
    }

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    void cleanup() { ObjectEditors::setDialogRunner({}); }

    // A sensor that cannot regulate is shown in red with the reasons in its
    // tool tip, in their order: cooling profile, heating profile, Modbus
    // parameters.
    void sensorWarnings_data()
    {
        QTest::addColumn<bool>("modbus");
        QTest::addColumn<QList<int>>("regulations");
        QTest::addColumn<bool>("deviceFits");
        QTest::addColumn<QStringList>("warnings");
        const QString cooling = "At least one cooling profile is not set for some days or comfort mode while cooling "
                                "regulation is used !";
        const QString heating = "At least one heating profile is not set for some days or comfort mode while heating "
                                "regulation is used !";
        const QString modbusParams = "Some parameters of temperature are not compatible with parameters of ModBus !";
        QTest::newRow("no regulation") << false << QList<int>{} << true << QStringList{};
        QTest::newRow("cooling") << false << QList<int>{9} << true << QStringList{cooling};
        QTest::newRow("proportional heating") << false << QList<int>{50} << true << QStringList{heating};
        QTest::newRow("heating and cooling") << false << QList<int>{85} << true << QStringList{cooling, heating};
        QTest::newRow("modbus fits") << true << QList<int>{} << true << QStringList{};
        QTest::newRow("modbus limits") << true << QList<int>{} << false << QStringList{modbusParams};
        QTest::newRow("modbus heating")
            << true << QList<int>{8} << false << QStringList{heating, modbusParams};
    }
    void sensorWarnings()
    {
        QFETCH(bool, modbus);
        QFETCH(QList<int>, regulations);
        QFETCH(bool, deviceFits);
        QFETCH(QStringList, warnings);
        SensorWindow w;
        QVERIFY(w.withSensor());
        LocalIo<MyTempModbusIo> modbusSensorHeld(nullptr, 0);
        MyTempModbusIo &modbusSensor = *modbusSensorHeld;
        QTempIo *sensor = modbus ? &modbusSensor : w.sensor;
        if (!deviceFits)
            modbusSensor.getParamSensor()->setMaxHeatSetPoint(modbusSensor.getDeviceMaxHeatSetPoint() + 5);
        for (int action : regulations) {
            auto *link = new QRegulationLink(w.window.installation(), sensor, w.f.relayOutput());
            link->setAction(action);
            sensor->addRegulationLink(link);
        }
        QTreeWidgetItem *title = w.window.titleItem(w.ui->inputTree, 28);
        QVERIFY(title);
        title->setExpanded(false);
        QTreeWidgetItem *item = w.ui->inputTree->addChildNode(title, new QNodeData(sensor), false, false, false);
        w.window.refreshNodeWarnings(item);
        QCOMPARE(item->toolTip(0), warnings.join("<br>"));
        QCOMPARE(item->data(0, Qt::ForegroundRole).isValid(), !warnings.isEmpty());
        if (!warnings.isEmpty()) {
            QCOMPARE(item->foreground(0).color(), QColor(QStringLiteral("red")));
            QVERIFY(title->isExpanded());
        }
        w.ui->inputTree->removeNode(item);
    }

    void sensorNodeOpensTheSensorWindow()
    {
        SensorWindow w;
        QVERIFY(w.withSensor());
        QNodeData *node = w.nodeOf(11, w.sensor);
        QVERIFY(node);
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel));
        QVERIFY(!w.window.editNodeIo(node));
        QCOMPARE(opened, QStringList{"MyTemperatureSensorWindow"});
        QVERIFY(!w.window.isModified());
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        QVERIFY(w.window.editNodeIo(node));
        QVERIFY(w.window.isModified());
    }

    // Closing the sensor window with its close button and saving shows the
    // new name in the tree at once, as OK does.
    void sensorSavedOnCloseIsRedrawn()
    {
        SensorWindow w;
        QVERIFY(w.withSensor());
        QNodeData *node = w.nodeOf(11, w.sensor);
        QVERIFY(node);
        ObjectEditors::setDialogRunner([](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("editSensorSettingsIoName"))->setText(QStringLiteral("Attic"));
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            dialog->show();
            dialog->close();
            return dialog->result();
        });
        w.window.editNodeIo(node);
        QCOMPARE(w.sensor->getName(), QStringLiteral("Attic"));
        QVERIFY(w.window.isModified());
        QTreeWidgetItem *item = w.ui->inputTree->findItemByNodeType(11, w.sensor);
        QVERIFY(item);
        QVERIFY2(item->text(0).contains(QStringLiteral("Attic")), qPrintable(item->text(0)));
    }

    // The dropped output runs the link dialog; its Cancel drops the link,
    // its OK (cooling, on/off) keeps it; the link's node then opens it again.
    void droppedOutputAndLinkNodeRunTheLinkDialog()
    {
        SensorWindow w;
        QVERIFY(w.withSensor());
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        MyGlobalData *global = w.window.installation()->getGlobalData();
        QVERIFY(global->getTempProfileById(profile, global->addTempProfile("Day", {}, 0)));
        for (int day = 0; day <= QTempIo::kComfortKey; ++day)
            w.sensor->setCoolingListProfile(day, profile);
        QTreeWidgetItem *dest = w.ui->inputTree->findItemByNodeType(11, w.sensor);
        QTreeWidgetItem *output = w.ui->outputTree->findItemByNodeType(4, w.f.relayOutput());
        QVERIFY(dest && output);
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel));
        drop(w.window, w.ui->outputTree, output, dest);
        QCOMPARE(opened, QStringList{"MyRegulationLinkForm"});
        QCOMPARE(w.sensor->getNumberOfRegulationLink(), 0);

        const auto onOffCooling = [](QDialog *dialog) {
            dialog->findChild<QRadioButton *>("radioButtonOnOff")->setChecked(true);
            dialog->findChild<QCheckBox *>("checkBoxCooling")->setChecked(true);
        };
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, onOffCooling));
        dest = w.ui->inputTree->findItemByNodeType(11, w.sensor);
        output = w.ui->outputTree->findItemByNodeType(4, w.f.relayOutput());
        drop(w.window, w.ui->outputTree, output, dest);
        QCOMPARE(w.sensor->getNumberOfRegulationLink(), 1);
        QRegulationLink *link = w.sensor->getRegulationLink(0);
        QCOMPARE(link->getAction(), 9);
        QVERIFY(w.window.isModified());

        w.window.installation()->setModified(false);
        QNodeData *node = w.nodeOf(18, link);
        QVERIFY(node);
        opened.clear();
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        QVERIFY(w.window.editNodeIo(node));
        QCOMPARE(opened, QStringList{"MyRegulationLinkForm"});
        QVERIFY(w.window.isModified());
    }
};

QTEST_MAIN(TestMainWindowTemperature)
#include "tst_mainwindowtemperature.moc"
