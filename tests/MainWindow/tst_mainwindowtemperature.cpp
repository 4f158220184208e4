#include <QtTest>

#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>

#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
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
