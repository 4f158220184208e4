/*
 * Drives the window of a meter module on an installation built by a fixture, and checks the names
 * it reads and writes, the live total power it shows and the inputs it turns down. Measures enter
 * through the installation's status callback, never through the widget, so module, installation
 * and open window all take part. Each test builds its fixture and modules before the form, because
 * the form is handed an IO and the engine when it is constructed.
 */
#include <QtTest>

#include "myeleciostatuswidget.h"
#include "oiftestaccess.h"
#include "ozobu01form.h"
#include "paramformfixture.h"

#include "IoObj/qelecio.h"
#include "ModuleObj/myzobu01module.h"
#include "status/mystatusdata.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {
// A status of one meter as the bus brings it: the module applies it to its
// IO, and the installation tells the open windows.
void report(MyOifManager &oif, quint32 serial, int kind, int index, qint32 totalPower)
{
    MyElecIoStatus measures;
    measures.setUpdateFlags(MyElecIoStatus::UpdateElecTotalPower);
    measures.setTotalPower(totalPower);
    MyStatusData status;
    status.setAddress(serial);
    // The kind is passed on unchecked, so a test can also send kinds and indexes that no meter IO
    // answers to.
    status.setStatusType(kind);
    status.appendValue(index, QVariant::fromValue(measures));
    oif.cb_moduleStatusUpDate(status, false);
}

QString totalPower(const ozobu01form &d)
{
    // Reads the label as displayed, so tests compare the formatted text with its unit, not the
    // number.
    return child<QLabel>(*d.statusWidget(), "lb_totalPwrV")->text();
}
} // namespace

class TestOzobu01Form : public QObject
{
    Q_OBJECT
private slots:
    void fillsAndWritesNames();
    void followsOnlyItsOwnMeter();
    void refusals();
};

void TestOzobu01Form::fillsAndWritesNames()
{
    ParamFormFixture f;
    auto *module = f.addModule<MyZobu01Module>(QBaseModuleDefs::TypeOzobu01, 0x1234, QVersionNumber(2, 3));
    QVERIFY(module);
    module->setName(QStringLiteral("Meter"));
    module->getIo(0)->setName(QStringLiteral("mains"));
    // Has to exist before the form, so that the empty list at the end also covers opening it.
    RecordingPrompts prompts;
    ozobu01form d(nullptr, module->getIo(0), f.engine());
    QCOMPARE(child<QLineEdit>(d, "le_name")->text(), QStringLiteral("Meter"));
    QCOMPARE(child<QLineEdit>(d, "le_ioName")->text(), QStringLiteral("mains"));
    QCOMPARE(child<QLabel>(d, "lb_typeValue")->text(), QStringLiteral("OZOBU01"));
    // The address is shown in decimal: 0x1234 reads "4660".
    QCOMPARE(child<QLabel>(d, "lb_addressValue")->text(), QString::number(0x1234));
    QCOMPARE(child<QLabel>(d, "lb_versionValue")->text(), module->getVersionInString());
    QVERIFY(child<QScrollArea>(d, "scrollAreaStatus")->isAncestorOf(d.statusWidget()));
    // An empty name is valid input: OK stores it and closes without a message.
    child<QLineEdit>(d, "le_name")->clear();
    child<QLineEdit>(d, "le_ioName")->setText(QStringLiteral("grid"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(module->getName(), QString());
    QCOMPARE(module->getIo(0)->getName(), QStringLiteral("grid"));
    QVERIFY(prompts.shown.isEmpty());
}

void TestOzobu01Form::followsOnlyItsOwnMeter()
{
    ParamFormFixture f;
    auto *module = f.addModule<MyZobu01Module>(QBaseModuleDefs::TypeOzobu01, 1, QVersionNumber(1));
    // Same type and version as the first meter, so only the serial can tell their reports apart.
    auto *other = f.addModule<MyZobu01Module>(QBaseModuleDefs::TypeOzobu01, 2, QVersionNumber(1));
    QVERIFY(module && other);
    ozobu01form d(nullptr, module->getIo(0), f.engine());
    d.show();
    // The power group stays hidden until a first measure arrives for this meter.
    QVERIFY(child<QWidget>(*d.statusWidget(), "grpPower")->isHidden());

    report(f.oif(), other->getSerial(), 0, 0, 1000);
    QCOMPARE(totalPower(d), QStringLiteral("-"));
    // kinds other than the meter's and indexes past its IOs point to no IO
    report(f.oif(), module->getSerial(), 7, 0, 2000);
    report(f.oif(), module->getSerial(), 0, 5, 2000);
    report(f.oif(), module->getSerial(), 0, -1, 2000);
    QCOMPARE(totalPower(d), QStringLiteral("-"));

    // Kinds 24 and 0 both reach IO 0 of the meter. 1500 is shown in kilowatts with two decimals,
    // while 800 stays in watts.
    report(f.oif(), module->getSerial(), 24, 0, 1500);
    QCOMPARE(totalPower(d), QStringLiteral("1.50 kW"));
    QVERIFY(!child<QWidget>(*d.statusWidget(), "grpPower")->isHidden());
    report(f.oif(), module->getSerial(), 0, 0, 800);
    QCOMPARE(totalPower(d), QStringLiteral("800 W"));
}

void TestOzobu01Form::refusals()
{
    ParamFormFixture f;
    auto *meter = f.addModule<MyZobu01Module>(QBaseModuleDefs::TypeOzobu01, 1, QVersionNumber(1));
    QBaseModule *fan = f.addModule(QBaseModuleDefs::TypeOwej01, 2, QVersionNumber(1));
    // An electricity IO built on the fan module: its type is right, so it is refused for its
    // module, whereas the fan's own IO is refused as an input.
    LocalIo<QElecIo> strayHeld(fan, 0);
    QElecIo &stray = *strayHeld;
    MyTreatComPc noInstallation(&f.settings(), nullptr);
    const struct {
        QBaseIo *io;
        MyTreatComPc *engine;
        const char *text;
    } cases[] = {
        {nullptr, f.engine(), "Invalid input."},
        {fan->getIo(0), f.engine(), "Invalid input."},
        {meter->getIo(0), nullptr, "Please open a communication port."},
        {meter->getIo(0), &noInstallation, "No OIF file opened."},
        {&stray, f.engine(), "Invalid module."},
    };
    for (const auto &c : cases) {
        // A new recorder for each case, so the comparison proves exactly one message.
        RecordingPrompts prompts;
        const QString name = meter->getName();
        ozobu01form d(nullptr, c.io, c.engine);
        d.show();
        settle();
        QCOMPARE(prompts.shown, QStringList{QString::fromLatin1(c.text)});
        QVERIFY(!d.isVisible());
        // OK on a refused form must cope with a null IO or engine and write nothing.
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(meter->getName(), name);
    }
}

// The include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestOzobu01Form)
#include "tst_ozobu01form.moc"
