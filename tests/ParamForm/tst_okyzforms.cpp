/*
 * Drives the two environment sensor dialogs against a simulated installation: what they show on
 * opening, live values, names written on OK, refusals and the firmware upgrade. SensorBench
 * supplies the module and, for upgrades, a simulated bus module and a firmware file; the tests
 * then find widgets by object name and read results from the dialog, the module or the recorded
 * prompts. Sensor values enter through the manager's status callback, the way report sends them.
 * Upgrade tests write their firmware file before they build the dialog.
 */
#include <QtTest>

#include "logcapture.h"
#include "okyz01form.h"
#include "okyz02form.h"
#include "paramformfixture.h"
#include "stm32updateflow.h"

#include "status/mystatusdata.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr quint32 kNumber = 0x0310;

// Every model other than TypeOkyz01 gets an Okyz02Form. The dialog has no parent, so the caller
// must delete it; the tests hold it in a QScopedPointer.
QDialog *openDialog(int model, QBaseIo *io, MyTreatComPc *com)
{
    if (model == QBaseModuleDefs::TypeOkyz01)
        return new okyz01form(nullptr, io, com);
    return new Okyz02Form(nullptr, io, com);
}

// The cast is not checked at run time: pass only a dialog derived from EnvSensorForm, such as
// those openDialog returns.
Stm32UpdateFlow *flowOf(QDialog *d)
{
    return static_cast<EnvSensorForm *>(d)->updateFlow();
}

QString text(const QDialog *d, const char *label)
{
    return child<QLabel>(*d, label)->text();
}

// Reports one value of the first sensor of a kind, as the bus does.
void report(MyOifManager &oif, quint32 serial, int ioKind, double value)
{
    MyStatusData status;
    status.setAddress(serial);
    status.setStatusType(ioKind);
    status.appendValue(0, QVariant(value));
    oif.cb_moduleStatusUpDate(status, false);
}

// One installation with one sensor module. add must succeed before io or writeFirmware is called,
// as both dereference module; sim stays null unless add was asked to connect.
struct SensorBench {
    ParamFormFixture f;
    QBaseModule *module = nullptr;
    SimBusModule *sim = nullptr;

    bool add(int model, const QVersionNumber &version, bool connect = false)
    {
        module = f.addModule(QBaseModuleDefs::ModuleType(model), kNumber, version);
        if (!module || !connect)
            return module != nullptr;
        // The simulated module goes on the bus before the connection is opened. It takes the major
        // version only: 11.9 becomes 11.
        sim = f.addSimModule(module->getSerial(), quint8(version.majorVersion()));
        return f.connect();
    }
    QBaseIo *io(int kind) const { return module->getIoOfKind(quint32(kind), 0); }
    bool writeFirmware(int version)
    {
        QDir().mkpath(QIniSettings::getFirmwarePath());
        QFile file(QIniSettings::getFirmwarePath()
                   + QStringLiteral("/%1-OS-STM32-v%2-x.bin").arg(module->getReferenceName()).arg(version));
        // The length follows the engine's buffer, so the image is longer than two buffers whatever
        // their size: with 512 bytes it is 256 + 1024 + 40 = 1320. The file is closed as it leaves
        // scope, before the caller goes on.
        return file.open(QIODevice::WriteOnly)
               && file.write(QByteArray(256 + 2 * f.engine()->getBufLen() + 40, '\x5A')) > 0;
    }
};

} // namespace

class TestOkyzForms : public QObject
{
    Q_OBJECT
private slots:
    void opensOnItsSensors_data();
    void opensOnItsSensors();
    void liveValuesOfItsModuleOnly();
    void namesWrittenOnlyOnOk();
    void refusals_data();
    void refusals();
    void upgradeHoldsOkUntilItEnds();
    void upgradeThatCannotStartEndsAsFailed_data();
    void upgradeThatCannotStartEndsAsFailed();
};

void TestOkyzForms::opensOnItsSensors_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("openedKind");
    QTest::addColumn<QStringList>("nameFields");  // the opened one first
    QTest::addColumn<QStringList>("values");      // label=text before any report
    QTest::newRow("OKYZ01 from humidity")
        << int(QBaseModuleDefs::TypeOkyz01) << int(QBaseIoDefs::TypeHumidityIo)
        << QStringList{"le_ioHumName", "le_ioTempName", "le_ioPreName", "le_ioLuxName"}
        << QStringList{"lb_tempVal=-.-°C", "lb_humVal=-.- %rH", "lb_preVal=-.- hPa", "lb_luxVal=- Lux"};
    QTest::newRow("OKYZ02 from CO2") << int(QBaseModuleDefs::TypeOkyz02) << int(QBaseIoDefs::TypeCo2Io)
                                     << QStringList{"le_coName", "le_tempName", "le_humidiyName"}
                                     << QStringList{"lb_coVal=-.- ppm", "lb_tempVal=-.-°C", "lb_humdityVal=-.- %rH"};
}

void TestOkyzForms::opensOnItsSensors()
{
    QFETCH(int, model);
    QFETCH(int, openedKind);
    QFETCH(QStringList, nameFields);
    QFETCH(QStringList, values);
    SensorBench b;
    QVERIFY(b.add(model, QVersionNumber(3)));
    QScopedPointer<QDialog> d(openDialog(model, b.io(openedKind), b.f.engine()));
    QVERIFY(d->windowTitle().isEmpty());
    QCOMPARE(text(d.data(), "lb_TypeValue"), b.module->getReferenceName());
    for (int i = 0; i < nameFields.size(); ++i) {
        auto *field = child<QLineEdit>(*d, qPrintable(nameFields.at(i)));
        // Red marks the sensor the dialog was opened from and no other. In the humidity row
        // le_ioHumName is red, and the three fields after it must have no style at all.
        QCOMPARE(field->styleSheet(), i == 0 ? QStringLiteral("color: red;") : QString());
        QVERIFY(!field->text().isEmpty());
    }
    QCOMPARE(child<QLineEdit>(*d, qPrintable(nameFields.first()))->text(), b.io(openedKind)->getName());
    for (const QString &value : values) {
        // Neither label names nor texts may contain '=' themselves: "lb_humVal=-.- %rH" splits
        // into the label lb_humVal and its text "-.- %rH".
        const QStringList pair = value.split(QLatin1Char('='));
        QCOMPARE(text(d.data(), qPrintable(pair.first())), pair.last());
    }
    // the plain variant shows no status bar before its first upgrade
    QVERIFY(!flowOf(d.data())->statusBar()->isVisibleTo(d.data()));
}

void TestOkyzForms::liveValuesOfItsModuleOnly()
{
    SensorBench b;
    QVERIFY(b.add(QBaseModuleDefs::TypeOkyz01, QVersionNumber(3)));
    // Same model, next number: only the serial tells the two modules apart, so a dialog that
    // looked at the kind of value alone would take both.
    QBaseModule *other = b.f.addModule(QBaseModuleDefs::TypeOkyz01, kNumber + 1, QVersionNumber(3));
    QVERIFY(other);
    LogCapture log;
    okyz01form d(nullptr, b.io(QBaseIoDefs::TypeTempIo), b.f.engine());
    // The dialog was opened from the temperature sensor, yet a pressure report must reach its
    // label: it follows the module's other sensors too.
    report(b.f.oif(), b.module->getSerial(), QBaseIoDefs::TypePressureIo, 1013.2);
    QCOMPARE(text(&d, "lb_preVal"), QStringLiteral("1013.2 hPa"));
    QCOMPARE(text(&d, "lb_humVal"), QStringLiteral("-.- %rH"));
    // Two ways to go wrong are covered: 990 would overwrite a value already shown, and 40 would
    // fill a label that has had no report yet.
    report(b.f.oif(), other->getSerial(), QBaseIoDefs::TypePressureIo, 990);
    report(b.f.oif(), other->getSerial(), QBaseIoDefs::TypeHumidityIo, 40);
    QCOMPARE(text(&d, "lb_preVal"), QStringLiteral("1013.2 hPa"));
    QCOMPARE(text(&d, "lb_humVal"), QStringLiteral("-.- %rH"));

    SensorBench air;
    QVERIFY(air.add(QBaseModuleDefs::TypeOkyz02, QVersionNumber(3)));
    Okyz02Form d2(nullptr, air.io(QBaseIoDefs::TypeCo2Io), air.f.engine());
    report(air.f.oif(), air.module->getSerial(), QBaseIoDefs::TypeCo2Io, 1001);
    // The value travels as a double but is shown without decimals, followed by its rating.
    QCOMPARE(text(&d2, "lb_coVal"), QStringLiteral("1001 ppm (Good)"));
}

void TestOkyzForms::namesWrittenOnlyOnOk()
{
    SensorBench b;
    QVERIFY(b.add(QBaseModuleDefs::TypeOkyz02, QVersionNumber(3)));
    b.module->setName(QStringLiteral("office"));
    QBaseIo *co2 = b.io(QBaseIoDefs::TypeCo2Io);
    co2->setName(QStringLiteral("office air"));
    // Shared by both rounds, so Cancel and OK face the same edits and only the button makes the
    // difference.
    const auto edit = [](QDialog &d) {
        child<QLineEdit>(d, "le_Name")->setText(QStringLiteral("meeting room"));
        child<QLineEdit>(d, "le_coName")->clear();
    };
    {
        // The block destroys the cancelled dialog before a second one opens on the same sensor.
        Okyz02Form d(nullptr, co2, b.f.engine());
        edit(d);
        clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(b.module->getName(), QStringLiteral("office"));
    QCOMPARE(co2->getName(), QStringLiteral("office air"));
    Okyz02Form d(nullptr, co2, b.f.engine());
    edit(d);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(b.module->getName(), QStringLiteral("meeting room"));
    // An emptied field is written as an empty name and not skipped, or "office air" would still be
    // there. A null and an empty QString compare equal, so either form passes.
    QCOMPARE(co2->getName(), QString());
}

void TestOkyzForms::refusals_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("ioModel");  // 0: no IO
    QTest::addColumn<bool>("engine");
    QTest::addColumn<QString>("message");
    const int v1 = QBaseModuleDefs::TypeOkyz01;
    // model picks the dialog and ioModel the module whose sensor it is given; the last row makes
    // them differ on purpose.
    const int v2 = QBaseModuleDefs::TypeOkyz02;
    QTest::newRow("no IO") << v1 << 0 << true << "Invalid Io.";
    QTest::newRow("no engine") << v2 << v2 << false << "Please open a communication port.";
    QTest::newRow("the other sensor's IO") << v1 << v2 << true << "Invalid module.";
}

void TestOkyzForms::refusals()
{
    QFETCH(int, model);
    QFETCH(int, ioModel);
    QFETCH(bool, engine);
    QFETCH(QString, message);
    // Must exist before the dialog does: the refusal is prompted while the constructor runs, and
    // it is checked below before exec.
    RecordingPrompts prompts;
    SensorBench b;
    QBaseIo *io = nullptr;
    if (ioModel) {
        QVERIFY(b.add(ioModel, QVersionNumber(3)));
        io = b.io(QBaseIoDefs::TypeTempIo);
    }
    QScopedPointer<QDialog> d(openDialog(model, io, engine ? b.f.engine() : nullptr));
    QCOMPARE(prompts.shown, QStringList{message});
    // Nothing presses a button here, so exec has to return by itself; a dialog that stayed open
    // would hang the test.
    QCOMPARE(d->exec(), int(QDialog::Rejected));
}

void TestOkyzForms::upgradeHoldsOkUntilItEnds()
{
    SensorBench b;
    // Major version 11 against a file of version 12 gives the "Old version" text checked below.
    QVERIFY(b.add(QBaseModuleDefs::TypeOkyz01, QVersionNumber(11, 9), true));
    QVERIFY(b.writeFirmware(12));
    RecordingPrompts prompts;
    okyz01form d(nullptr, b.io(QBaseIoDefs::TypeLuxIo), b.f.engine());
    d.show();
    QCOMPARE(text(&d, "lb_Upto"), QStringLiteral("<font color = 'red'>Old version</font>"));
    // Set up before the click, so an end cannot be missed however early it comes.
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    child<QPushButton>(d, "pb_update")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QVERIFY(d.updateFlow()->statusBar()->isVisible());
    // OK in the middle of the upload brings the prompt and leaves the dialog open. The same button
    // after the end, further down, closes it as accepted.
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(d.isVisible());
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("Upgrading O.S. Please wait...")});
    QVERIFY(ends.wait(60000));
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Version upgraded successfully."));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestOkyzForms::upgradeThatCannotStartEndsAsFailed_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("away");
    // The first row has the module present but nothing to send; the second has a file but a module
    // that cannot be reached.
    QTest::newRow("no firmware file") << false << false;
    QTest::newRow("module away") << true << true;
}

// Neither a file that cannot be read nor a start the engine refuses may
// leave OK answering "Please wait" for good.
void TestOkyzForms::upgradeThatCannotStartEndsAsFailed()
{
    QFETCH(bool, withFile);
    QFETCH(bool, away);
    SensorBench b;
    // Major version 0 is shown as loader mode, and the update button can be clicked even in the
    // row without a file.
    QVERIFY(b.add(QBaseModuleDefs::TypeOkyz02, QVersionNumber(0, 1), true));
    if (withFile)
        QVERIFY(b.writeFirmware(4));
    RecordingPrompts prompts;
    Okyz02Form d(nullptr, b.io(QBaseIoDefs::TypeTempIo), b.f.engine());
    d.show();
    QCOMPARE(text(&d, "lb_update"), QStringLiteral("<font color = 'red'>Loader mode (no firmware)</font>"));
    // Only now, with the dialog already standing, so that the click meets the refusal and not the
    // opening.
    b.module->setAway(away);
    child<QPushButton>(d, "pb_update")->click();
    // Checked with no event loop in between: the failure has to be settled by the time the click
    // returns.
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle));
    QVERIFY(d.updateFlow()->statusBar()->isVisible());
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Error while upgrading version."));
    // The module must not have been sent into its loader for an upload that never begins.
    QCOMPARE(b.sim->framesOf(MyFrameDecEnum::COMODELOADER), 0);
    // With the flow idle again OK closes the dialog at once, and no prompt has been shown since it
    // opened.
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestOkyzForms)
#include "tst_okyzforms.moc"
