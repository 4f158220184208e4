/*
 * Gives tests a whole loopback setup: a copied installation, an engine and a simulated master that
 * talk over a TLS web socket on this machine. initCase must run before setUp, because the
 * simulator's socket needs the generated certificates. setUp loads the installation first, since
 * the simulated master takes its serial and Ethernet configuration from it, and then connects.
 * tearDown releases the parts so that borrowers go before what they borrow. The static helpers
 * read a dialog through the object names of its children, so a test can wait for the end and
 * compare the status rows.
 */
#ifndef MASTERTOOLFIXTURE_H
#define MASTERTOOLFIXTURE_H

#include <QDialogButtonBox>
#include <QListWidget>
#include <QTcpServer>
#include <QtTest>

#include "testports.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "filereader/myoiffilereader.h"
#include "mastersimulator.h"
#include "myoifmanager.h"
#include "mytransferstepform.h"
#include "mytreatcompc.h"
#include "qinisettings.h"
#include "testprogramdata.h"
#include "simcertificates.h"
#include "simmastermodule.h"

// An engine whose IR-code sub-task and module frames a test scripts: the
// emitters named in `refusedEmitters` are refused without an end; frames
// of `failingCommand` fail on the wire with `failure`. With `realIrWrite`
// the IR codes go to the emitters behind the simulated master.
class ScriptedEngine : public MyTreatComPc {
public:
    using MyTreatComPc::MyTreatComPc;
    // Checked before the two lists below, so neither plays a part while this is set.
    bool realIrWrite = false;
    QList<quint32> refusedEmitters;
    // Accepted serials in call order, repeats included; a refused emitter is not added.
    QList<quint32> writtenEmitters;
    int failingCommand = -1;
    ComError failure = NoError;
    // Counts failures of both send paths; each setUp builds a new engine, so it starts at 0 again.
    int failedSends = 0;

    ComError subTask_WriteIrCode(QBaseModule *module, QByteArray content) override
    {
        if (realIrWrite)
            return MyTreatComPc::subTask_WriteIrCode(module, content);
        // A refusal shows in the return value alone: no endofSubTask follows, so a caller that
        // waits for the signal would wait in vain.
        if (refusedEmitters.contains(module->getSerial()))
            return ErrorTaskBusy;
        writtenEmitters << module->getSerial();
        // The end comes from the event loop, after NoError has been returned, so the caller can
        // finish its own bookkeeping first. With this as context the timer dies with the engine.
        QTimer::singleShot(0, this, [this] { emit endofSubTask(TaskOk); });
        return NoError;
    }
    // A failing command returns before the base class is reached, so its frame never gets to the
    // simulator.
    ComError sendFrameToModule(int command, QBaseModule *module, const QByteArray &data, retryParams params,
                               MyFrameDec &frame, int ackRequest) override
    {
        if (command != failingCommand)
            return MyTreatComPc::sendFrameToModule(command, module, data, params, frame, ackRequest);
        return failFrame(frame);
    }
    ComError sendNumbered(const MyFrameDec &frame, retryParams params) override
    {
        if (frame.getCommand() != failingCommand)
            return MyTreatComPc::sendNumbered(frame, params);
        return failFrame(frame);
    }

private:
    // The send itself counts as accepted and the error follows by signal. The frame is captured by
    // value because the caller's reference may be gone by then, while failure is read when the
    // timer fires.
    ComError failFrame(const MyFrameDec &frame)
    {
        ++failedSends;
        QTimer::singleShot(0, this, [this, frame] { emit errorSendFrame(failure, frame); });
        return NoError;
    }
};

// The demo installation, saved, with its master at 14.0.1 and its cloud
// off, and an engine connected to a simulated master of the same serial
// that takes and serves files. Everything lives in a temporary home.
class MasterToolFixture {
public:
    SimCertificates certs;
    // Declared before its users: members are destroyed in reverse order, so the directory outlives
    // them even without a tearDown.
    QScopedPointer<QTemporaryDir> home;
    QScopedPointer<TestProgramData> programData;
    QScopedPointer<QIniSettings> settings;
    QScopedPointer<MyOifManager> oif;
    QScopedPointer<ScriptedEngine> engine;
    QScopedPointer<MasterSimulator> master;
    QScopedPointer<QTemporaryDir> masterData;
    // tearDown does not clear this pointer or masterInOif; use both only between setUp and
    // tearDown.
    SimMasterModule *masterModule = nullptr;
    MyBaseHuvNgModule *masterInOif = nullptr;
    QString file;
    quint16 dataPort = 0;

    bool initCase()
    {
        if (!certs.generate())
            return false;
        // These two settings are static, so they hold for the whole process and are in place
        // before an engine exists.
        MyOvFtdi::setCaCertificates({certs.caCertificate()});
        MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
        return true;
    }

    bool setUp()
    {
        home.reset(new QTemporaryDir);
        // The environment has to point into the temporary home before settings and the
        // installation are created, or their paths could resolve to the real user's directories.
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (home->path() + "/Documents").toLocal8Bit());
        programData.reset(new TestProgramData(home->path() + QStringLiteral("/program")));
        settings.reset(new QIniSettings);
        return loadInstallation() && connectMaster();
    }

    void tearDown()
    {
        // The engine goes first, as it was built on raw pointers to settings and oif; the
        // simulator goes before the directory its module works in.
        engine.reset();
        master.reset();
        masterData.reset();
        oif.reset();
        settings.reset();
        // Objects released with deleteLater are destroyed here, while the home still exists, and
        // not during the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        programData.reset();
        home.reset();
    }

    QBaseModule *addModule(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        if (!oif->CreateModuleItem(type, number, version, 0))
            return nullptr;
        // Cleared so that a modified flag seen later comes from the tool under test.
        oif->setModified(false);
        return oif->getModuleList().last();
    }

    // What the installation's modules answer to a scan: each at its own version.
    QList<MyScannedCardInfo> installationAnswers() const
    {
        QList<MyScannedCardInfo> answers;
        for (const QBaseModule *m : oif->getModuleList()) {
            MyScannedCardInfo info;
            info.setCard(m->getSerial());
            info.setLocal(m->getOv2Offset());
            info.setVersion(m->getVersion());
            answers << info;
        }
        return answers;
    }

    QList<MyFrameDec> framesOf(int command) const
    {
        QList<MyFrameDec> out;
        for (const MyFrameDec &f : master->receivedFrames())
            if (f.getCommand() == command)
                out << f;
        return out;
    }

    // The status rows of a dialog, read back.
    static QListWidget *list(QWidget *d) { return d->findChild<QListWidget *>(QStringLiteral("listWidgetStatus")); }
    static QStringList rows(QWidget *d)
    {
        QStringList out;
        QListWidget *l = list(d);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // The first row with exactly this text, or null when there is none.
    static QListWidgetItem *row(QWidget *d, const QString &text)
    {
        QListWidget *l = list(d);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == text)
                return l->item(i);
        return nullptr;
    }
    static QString iconOf(QWidget *d, const QString &text)
    {
        QListWidgetItem *r = row(d, text);
        // A missing row gives a readable text, so a comparison fails with a message instead of a
        // null access.
        return r ? r->data(MyTransferStepForm::kIconNameRole).toString() : QStringLiteral("<no row>");
    }
    static bool ended(QWidget *d)
    {
        auto *box = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // button() returns null for a standard button the box does not hold, so the presence of
        // Close is the sign of the end.
        return box->button(QDialogButtonBox::Close) != nullptr;
    }
    static bool waitEnd(QWidget *d, int ms = 30000)
    {
        // The wait runs the event loop, so the engine's timers and sockets go on working; false
        // means the time ran out.
        return QTest::qWaitFor([d] { return ended(d); }, ms);
    }

private:
    bool loadInstallation()
    {
        file = home->filePath(QStringLiteral("demo.oif"));
        if (!QFile::copy(QStringLiteral(BRISALTO_SOURCE_DIR "/examples/demo.oif"), file))
            return false;
        oif.reset(new MyOifManager);
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        MyOifFileReader reader(oif.data());
        if (!reader.openOif(in, file, false))
            return false;
        const QList<QBaseModule *> masters = oif->getModulesOfType(QBaseModuleDefs::TypeOhuv02);
        if (masters.isEmpty())
            return false;
        masterInOif = dynamic_cast<MyBaseHuvNgModule *>(masters.first());
        // Masters from this version on take the installation by their file manager.
        masterInOif->setVersion(QVersionNumber(14, 0, 1));
        oif->getParamGlobal()->setCloudMode(0);
        // Reset after the version and cloud changes above, so the installation counts as saved.
        oif->setModified(false);
        return true;
    }

    bool connectMaster()
    {
        // Simulator, module and device description all get this one serial.
        const quint32 serial = masterInOif->getSerial();
        master.reset(new MasterSimulator);
        master->setLoginMode(MasterSimulator::LoginNone);
        master->setMasterSerial(serial);
        master->setMasterVersion(QVersionNumber(14, 0, 1));
        masterData.reset(new QTemporaryDir);
        dataPort = TestPorts::reserve();
        if (dataPort == 0)
            return false;
        masterModule = new SimMasterModule(master.data(), serial, masterData->path(), dataPort);
        masterModule->ethCfg = masterInOif->getEthCfg();
        master->addModule(masterModule);
        // The address below uses wss, so the server starts with certificate and key; its port is
        // asked for only once it runs.
        if (!master->startWebSocket(true, certs.serverCertificate(), certs.serverKey()))
            return false;
        engine.reset(new ScriptedEngine(settings.data(), oif.data()));
        MyOvComDevice device;
        device.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(master->webSocketPort())),
                      MyOvComDevice::TargetLan, false);
        device.setModType(MyOvComDevice::MODOHUV02);
        device.setSerial(serial);
        if (!engine->connectPort(device))
            return false;
        // connectPort returning true is only the start; the connection completes in the event
        // loop, within 10 seconds.
        return QTest::qWaitFor([&] { return engine->isConnected(); }, 10000);
    }
};

#endif // MASTERTOOLFIXTURE_H
