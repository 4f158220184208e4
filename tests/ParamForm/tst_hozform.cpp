#include <QtTest>

#include <QApplication>

#include "badbus.h"
#include "enginehold.h"

#include "ethscreenexchange.h"
#include "hozform.h"
#include "ipv4entryrows.h"
#include "paramformfixture.h"
#include "simethscreen.h"

#include "IoObj/qcamio.h"
#include "IoObj/qhozdisplayio.h"
#include "ModuleObj/qhozmodule.h"
#include "ParamObj/qparamhoz.h"
#include "filereader/myoiffilereader.h"
#include "ovbytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kNumber = 4;
constexpr int kWait = 20000;

// A door station in the installation and its device behind the simulated master.
struct Station {
    explicit Station(QBaseModuleDefs::ModuleType type)
    {
        module = f.addModule<QHoz01Module>(type, kNumber, QVersionNumber(2, 0));
        if (module) {
            for (int i : {0, 1, 2, 6})
                if (QBaseIo *io = module->getIo(i))
                    io->setName(QStringLiteral("io%1").arg(i));
            module->getParamHoz()->setDhcp(false);
            module->getParamHoz()->setAddress(QHostAddress(QStringLiteral("192.168.1.20")));
            QNetworkAddressEntry reported;
            reported.setIp(QHostAddress(QStringLiteral("10.0.0.9")));
            module->setAddressEntry(reported);
        }
        f.oif().setModified(false);
        device = new SimEthScreen(quint32(type) << 24 | kNumber, QVersionNumber(2, 0));
        f.master().addModule(device);
    }
    QParamHoz *param() const { return module->getParamHoz(); }
    QHozDisplayIo *display() const { return module->getDisplayIo(); }
    hozform *open()
    {
        dialog.reset(new hozform(nullptr, module, f.engine()));
        return dialog.data();
    }
    template <typename T> T *w(const char *name) const { return child<T>(*dialog, name); }
    void ok() { clickButton(*dialog, "buttonBox", QDialogButtonBox::Ok); }
    bool idle() const
    {
        return QTest::qWaitFor([this] { return dialog->findChild<EthScreenExchange *>()->isIdle(); }, kWait);
    }

    ParamFormFixture f;
    QHoz01Module *module = nullptr;
    SimEthScreen *device = nullptr;
    QScopedPointer<hozform> dialog;
};

// The display's record of table 50.
struct DisplayRecord : QOv2Record {
    DisplayRecord() : QOv2Record(260) {}
};

} // namespace

class TestHozForm : public QObject
{
    Q_OBJECT
private slots:
    void generationsNameTheirIos_data();
    void generationsNameTheirIos();
    void displayLinesFollowTheLayout();
    void volumeAndMicrophone();
    void untouchedOkKeepsTheStoredRecord_data();
    void untouchedOkKeepsTheStoredRecord();
    void untouchedOkKeepsTheDisplayRecord_data();
    void untouchedOkKeepsTheDisplayRecord();
    void addressFieldGatesOkAndApply();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void okStoresTheIpConfiguration_data();
    void okStoresTheIpConfiguration();
    void cancelWritesNothing();
    void untouchedOkKeepsTheSavedFile_data();
    void untouchedOkKeepsTheSavedFile();
    void badArgumentsCloseTheDialog();
    void statusCycleAndApply();
    void applyRefusedOnceWritesBoth();
    void applyThatFailsIsTold_data();
    void applyThatFailsIsTold();
    void applyOutlastsTheClose_data();
    void applyOutlastsTheClose();
    void statusAndApplyUnderABadBus_data() { addBadBusRows(true); }
    void statusAndApplyUnderABadBus();
};

void TestHozForm::generationsNameTheirIos_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("fields");  // in the order of the IOs below
    QTest::addColumn<QList<int>>("ios");
    QTest::newRow("OHOZ01") << int(QBaseModuleDefs::TypeOhoz01) << QStringList{"lineEdit1", "lineEditDoor1"}
                            << QList<int>{0, 1};
    QTest::newRow("OHOZ02") << int(QBaseModuleDefs::TypeOhoz02)
                            << QStringList{"lineEdit1", "lineEdit2", "lineEditDoor1", "lineEditDoor2"}
                            << QList<int>{0, 1, 2, 6};
}

void TestHozForm::generationsNameTheirIos()
{
    QFETCH(int, type);
    QFETCH(QStringList, fields);
    QFETCH(QList<int>, ios);
    Station s{QBaseModuleDefs::ModuleType(type)};
    QVERIFY(s.module);
    s.open();
    QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Settings of %1").arg(s.module->getReferenceName()));
    const bool second = type == QBaseModuleDefs::TypeOhoz02;
    QCOMPARE(s.w<QLineEdit>("lineEdit2")->isVisibleTo(s.dialog.data()), second);
    QCOMPARE(s.w<QLineEdit>("lineEditDoor2")->isVisibleTo(s.dialog.data()), second);
    // each box takes the 63 characters the IO's record keeps of a name
    const auto typed = [](int i) { return QString::fromUtf8("é") + QStringLiteral("new%1").arg(i) + QString(70, 'n'); };
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = s.w<QLineEdit>(qPrintable(fields.at(i)));
        QCOMPARE(field->text(), QStringLiteral("io%1").arg(ios.at(i)));
        field->clear();
        for (const QChar c : typed(i))
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(field->text(), typed(i).left(63));
    }
    s.ok();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(s.module->getIo(ios.at(i))->getName(), typed(i).left(63));
}

void TestHozForm::displayLinesFollowTheLayout()
{
    Station s(QBaseModuleDefs::TypeOhoz02);
    s.display()->setLabelCount(2);
    s.display()->setLabelText(0, QStringLiteral("Smith"));
    s.display()->setLabelText(1, QStringLiteral("2nd floor"));
    s.display()->setTextAlignment(1, QHozDisplayIo::ALIGN_RIGHT);
    s.open();
    QVERIFY(s.w<QPushButton>("pbZone2")->isChecked());
    QCOMPARE(s.w<QLineEdit>("leZone2")->text(), QStringLiteral("2nd floor"));
    QVERIFY(s.w<QLineEdit>("leZone2")->isEnabled());
    QVERIFY(!s.w<QLineEdit>("leZone3")->isEnabled());
    // the alignments are hidden, yet kept
    QVERIFY(!s.w<QWidget>("groupBox_3")->isVisibleTo(s.dialog.data()));
    QCOMPARE(s.w<QComboBox>("cbAlign2")->currentData().toInt(), 2);
    QCOMPARE(s.w<QComboBox>("cbAlign2")->count(), 3);

    // a line of the display keeps 71 characters
    auto *first = s.w<QLineEdit>("leZone1");
    first->end(false);
    for (const QChar c : QString::fromUtf8("é") + QString(80, 'm'))
        QTest::sendKeyEvent(QTest::Click, first, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(first->text(), QStringLiteral("Smith") + QString::fromUtf8("é") + QString(65, 'm'));
    first->setText(QStringLiteral("Smith"));
    s.w<QPushButton>("pbZone1")->click();
    QVERIFY(s.w<QPushButton>("pbZone1")->isChecked());
    QVERIFY(!s.w<QLineEdit>("leZone2")->isEnabled());
    s.ok();
    QCOMPARE(int(s.display()->getLabelCount()), 1);
    QCOMPARE(s.display()->getLabelText(0), QStringLiteral("Smith"));
    QVERIFY(s.display()->getLabelText(1).isEmpty());
    QCOMPARE(s.display()->getAlignment(1), QHozDisplayIo::ALIGN_RIGHT);
}

void TestHozForm::volumeAndMicrophone()
{
    for (const quint8 revision : {quint8(2), quint8(1), quint8(7)}) {
        Station s(QBaseModuleDefs::TypeOhoz01);
        s.param()->setReversedMicrophone(revision);
        s.param()->setSpeakerVolume(65);
        s.open();
        QCOMPARE(s.w<QCheckBox>("checkBoxRevMicro")->isChecked(), revision != 2);
        QCOMPARE(s.w<QSpinBox>("spinBoxspeakerVolume")->value(), 65);
        s.w<QCheckBox>("checkBoxRevMicro")->setChecked(false);
        s.w<QSpinBox>("spinBoxspeakerVolume")->setValue(30);
        s.ok();
        QCOMPARE(int(s.param()->getReversedMicrophone()), 2);
        QCOMPARE(int(s.param()->getSpeakerVolume()), 30);
    }
}

// The record a file gives the station comes back byte for byte from an OK
// that touched nothing, also with a speaker volume above the 100 % the box
// shows; a volume typed in the box is written.
void TestHozForm::untouchedOkKeepsTheStoredRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<quint8>("volume");
    QTest::addColumn<QString>("typed");   // typed into the volume box, empty for none
    QTest::addColumn<quint8>("written");
    QTest::newRow("OHOZ01, fixed address, volume 255") << int(QBaseModuleDefs::TypeOhoz01) << false << quint8(255)
                                                      << QString() << quint8(255);
    QTest::newRow("OHOZ01, DHCP, volume 101") << int(QBaseModuleDefs::TypeOhoz01) << true << quint8(101)
                                             << QString() << quint8(101);
    QTest::newRow("OHOZ02, DHCP, volume 255") << int(QBaseModuleDefs::TypeOhoz02) << true << quint8(255)
                                             << QString() << quint8(255);
    QTest::newRow("OHOZ01, in range") << int(QBaseModuleDefs::TypeOhoz01) << false << quint8(55) << QString()
                                      << quint8(55);
    QTest::newRow("OHOZ01, volume 255, 100 typed") << int(QBaseModuleDefs::TypeOhoz01) << false << quint8(255)
                                                  << QStringLiteral("100") << quint8(100);
}

void TestHozForm::untouchedOkKeepsTheStoredRecord()
{
    QFETCH(int, type);
    QFETCH(bool, dhcp);
    QFETCH(quint8, volume);
    QFETCH(QString, typed);
    QFETCH(quint8, written);
    Station s{QBaseModuleDefs::ModuleType(type)};
    // as the file gives it: every byte the record keeps is set, the word at 6 all ones
    SOHOZ_Param stored;
    QByteArray &bytes = stored.bytes();
    OvBytes::putU8(bytes, 0, 1);
    OvBytes::putU8(bytes, 1, 8);
    OvBytes::putU8(bytes, 4, dhcp ? 1 : 0);
    OvBytes::putLe16(bytes, 6, 0xFFFF);
    OvBytes::putLe32(bytes, 8, dhcp ? 0 : 0xC0A8010Au);
    OvBytes::putU8(bytes, 12, volume);
    OvBytes::putU8(bytes, 13, 0xFF);
    QVERIFY(s.param()->fillParamFromStruct(&stored));
    SOHOZ_Param before;
    QVERIFY(s.param()->fillOv2Table(&before, nullptr));
    QCOMPARE(before.bytes().toHex(), stored.bytes().toHex());
    s.open();
    auto *box = s.w<QSpinBox>("spinBoxspeakerVolume");
    QCOMPARE(box->value(), qMin(int(volume), 100));
    if (!typed.isEmpty()) {
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
    s.ok();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(s.param()->getSpeakerVolume()), int(written));
    OvBytes::putU8(bytes, 12, written);
    SOHOZ_Param after;
    QVERIFY(s.param()->fillOv2Table(&after, nullptr));
    QCOMPARE(after.bytes().toHex(), stored.bytes().toHex());
}

void TestHozForm::untouchedOkKeepsTheDisplayRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint8>("value");
    for (int type : {int(QBaseModuleDefs::TypeOhoz01), int(QBaseModuleDefs::TypeOhoz02)})
        for (quint8 value : {quint8(0), quint8(101), quint8(0xFF)})
            QTest::addRow("OHOZ0%d, every byte %d", type == QBaseModuleDefs::TypeOhoz01 ? 1 : 2, value)
                << type << value;
}

// The display's record with every byte after its head at one value (a line
// count no button shows, texts of lines the count does not show): an
// untouched OK writes it back as the model read it.
void TestHozForm::untouchedOkKeepsTheDisplayRecord()
{
    QFETCH(int, type);
    QFETCH(quint8, value);
    Station s{QBaseModuleDefs::ModuleType(type)};
    QVERIFY(s.display());
    DisplayRecord stored;
    stored.bytes().fill(char(value));
    OvBytes::putU8(stored.bytes(), 0, 1);
    OvBytes::putU8(stored.bytes(), 1, 1);
    QVERIFY(s.display()->ov2_setParamFromStruct(char(QHozDisplayIo::kTable), qintptr(&stored), nullptr));
    DisplayRecord before;
    QVERIFY(s.display()->ov2_getParamTable(char(QHozDisplayIo::kTable), qintptr(&before), nullptr));
    s.open();
    s.ok();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    DisplayRecord after;
    QVERIFY(s.display()->ov2_getParamTable(char(QHozDisplayIo::kTable), qintptr(&after), nullptr));
    QCOMPARE(after.bytes().toHex(), before.bytes().toHex());
}

void TestHozForm::addressFieldGatesOkAndApply()
{
    Station s(QBaseModuleDefs::TypeOhoz02);
    s.open();
    s.dialog->show();
    QApplication::setActiveWindow(s.dialog.data());
    QVERIFY(QTest::qWaitForWindowActive(s.dialog.data()));
    auto *address = s.w<QLineEdit>("lineEditIpAdr");
    auto *ok = s.w<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok);
    auto *apply = s.w<QPushButton>("pushButtonApply");
    address->setFocus();
    QTest::keyClick(address, Qt::Key_Backspace);
    QTest::keyClick(address, Qt::Key_Backspace);
    QCOMPARE(address->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
    QVERIFY(!ok->isEnabled());
    QVERIFY(!apply->isEnabled());
    QTest::keyClick(address, Qt::Key_5);
    QCOMPARE(address->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFEFD5;}"));
    QVERIFY(ok->isEnabled());
    QVERIFY(apply->isEnabled());
    s.w<QCheckBox>("checkBoxDhcp")->setChecked(true);
    QVERIFY(address->styleSheet().isEmpty());
    QVERIFY(apply->isEnabled());

    // a null stored address with DHCP off shows as 0.0.0.0
    s.param()->setAddress(QHostAddress());
    s.open();
    QCOMPARE(s.w<QLineEdit>("lineEditIpAdr")->text(), QStringLiteral("0.0.0.0"));
}

void TestHozForm::typedAddressIsStoredAsShownOrRefused_data()
{
    addIpv4EntryColumns();
    addIpv4EntryRows();
}

// What the address box shows is what "Apply now" sends to the station, what
// OK stores and what the dialog shows again; any other text is marked, says
// why and keeps both buttons off.
void TestHozForm::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    RecordingPrompts prompts;
    Station s(QBaseModuleDefs::TypeOhoz02);
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.idle());
    auto *address = s.w<QLineEdit>("lineEditIpAdr");
    auto *ok = s.w<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok);
    auto *apply = s.w<QPushButton>("pushButtonApply");
    const QString mismatch = enterIpv4Row(address, {ok, apply});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (!accepted) {
        apply->click();
        ok->click();
        QVERIFY(s.idle());
        QVERIFY(s.device->writes.isEmpty());
        QCOMPARE(s.dialog->result(), 0);
        QCOMPARE(s.param()->getAddress().toString(), QStringLiteral("192.168.1.20"));
        return;
    }
    apply->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 2, kWait);
    QCOMPARE(s.device->writes.first(), EthScreenExchange::addressWriteData(false, QHostAddress(shown)));
    QVERIFY(s.idle());
    QVERIFY(prompts.shown.isEmpty());
    ok->click();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!s.param()->getDhcp());
    QCOMPARE(s.param()->getAddress().toString(), shown);
    QCOMPARE(s.module->getAddressEntry().ip().toString(), shown);
    s.open();
    QVERIFY(!s.w<QCheckBox>("checkBoxDhcp")->isChecked());
    QCOMPARE(s.w<QLineEdit>("lineEditIpAdr")->text(), shown);
}

void TestHozForm::okStoresTheIpConfiguration_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("entry");  // the module's address entry after Ok
    QTest::newRow("OHOZ02 fixed") << int(QBaseModuleDefs::TypeOhoz02) << false << "192.168.1.77";
    // DHCP keeps what the station reported rather than a null address
    QTest::newRow("OHOZ02 dhcp") << int(QBaseModuleDefs::TypeOhoz02) << true << "10.0.0.9";
    QTest::newRow("OHOZ01 fixed") << int(QBaseModuleDefs::TypeOhoz01) << false << "10.0.0.9";
}

void TestHozForm::okStoresTheIpConfiguration()
{
    QFETCH(int, type);
    QFETCH(bool, dhcp);
    Station s{QBaseModuleDefs::ModuleType(type)};
    s.open();
    s.w<QLineEdit>("lineEditIpAdr")->setText(QStringLiteral("192.168.1.77"));
    s.w<QCheckBox>("checkBoxDhcp")->setChecked(dhcp);
    s.ok();
    QCOMPARE(s.param()->getDhcp(), dhcp);
    QCOMPARE(s.param()->getAddress().toString(), dhcp ? QString() : QStringLiteral("192.168.1.77"));
    QCOMPARE(s.module->getAddressEntry().ip().toString(), fetched<QString>("entry"));
}

void TestHozForm::cancelWritesNothing()
{
    Station s(QBaseModuleDefs::TypeOhoz02);
    s.open();
    s.w<QLineEdit>("lineEditModuleName")->setText(QStringLiteral("gate"));
    s.w<QLineEdit>("lineEdit1")->setText(QStringLiteral("bell"));
    s.w<QLineEdit>("leZone1")->setText(QStringLiteral("text"));
    s.w<QCheckBox>("checkBoxDhcp")->setChecked(true);
    const QString name = s.module->getName();
    clickButton(*s.dialog, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(s.module->getName(), name);
    QCOMPARE(s.module->getIo(0)->getName(), QStringLiteral("io0"));
    QVERIFY(s.display()->getLabelText(0) != QStringLiteral("text"));
    QVERIFY(!s.param()->getDhcp());
    QVERIFY(!s.f.oif().isModified());
}

void TestHozForm::untouchedOkKeepsTheSavedFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");   // given by an earlier OK; empty for DHCP
    // the station's record alone holds the address, its camera's stream
    // another host: as a file opened again gives them
    QTest::addColumn<bool>("recordOnly");
    QTest::newRow("OHOZ01, DHCP") << int(QBaseModuleDefs::TypeOhoz01) << QString() << false;
    QTest::newRow("OHOZ02, DHCP") << int(QBaseModuleDefs::TypeOhoz02) << QString() << false;
    QTest::newRow("OHOZ01, fixed address") << int(QBaseModuleDefs::TypeOhoz01) << QStringLiteral("192.168.1.20")
                                           << false;
    QTest::newRow("OHOZ02, fixed address") << int(QBaseModuleDefs::TypeOhoz02) << QStringLiteral("192.168.1.20")
                                           << false;
    QTest::newRow("OHOZ01, fixed address, camera on another host")
        << int(QBaseModuleDefs::TypeOhoz01) << QStringLiteral("192.168.1.20") << true;
    QTest::newRow("OHOZ02, fixed address, camera on another host")
        << int(QBaseModuleDefs::TypeOhoz02) << QStringLiteral("192.168.1.20") << true;
}

// A station on DHCP has no address of its own: its camera stream keeps the
// "any" host of the camera record, with its port and path, rather than a
// URL without host that the record writes with port 80.
void TestHozForm::untouchedOkKeepsTheSavedFile()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(bool, recordOnly);
    ParamFormFixture f;
    auto *module = f.addModule<QHoz01Module>(QBaseModuleDefs::ModuleType(type), kNumber, QVersionNumber(2, 0));
    QVERIFY(module);
    // a new station is on DHCP; a fixed address came with an earlier OK
    if (!address.isEmpty()) {
        module->getParamHoz()->setDhcp(false);
        if (recordOnly)
            module->getParamHoz()->setAddress(QHostAddress(address));
        else
            module->setIpAddress(QHostAddress(address));
    }
    const QByteArray saved = MyOifFileReader::savedForm(&f.oif());
    const QUrl stream = module->getCamIo()->getCameraObj()->getUrl();
    hozform dialog(nullptr, module, f.engine());
    clickButton(dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(module->getCamIo()->getCameraObj()->getUrl(), stream);
    QCOMPARE(MyOifFileReader::savedForm(&f.oif()), saved);
}

void TestHozForm::badArgumentsCloseTheDialog()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    auto *screen = f.addModule<MyBaseIpModule>(QBaseModuleDefs::TypeOkvo02, 1, QVersionNumber(1));
    auto *station = f.addModule<MyBaseIpModule>(QBaseModuleDefs::TypeOhoz01, 2, QVersionNumber(1));
    QVERIFY(screen && station);
    struct Case {
        MyBaseIpModule *module;
        MyTreatComPc *engine;
        QStringList shown;
    };
    const QList<Case> cases{{station, nullptr, {}}, {nullptr, f.engine(), {}},
                            {screen, f.engine(), {QStringLiteral("Invalid Io.")}}};
    for (const Case &c : cases) {
        prompts.shown.clear();
        hozform form(nullptr, c.module, c.engine);
        QTimer::singleShot(5000, &form, &QDialog::accept);  // a way out if the queued close never came
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QCOMPARE(prompts.shown, c.shown);
    }
}

// The station's report reaches the labels and the module; "Apply now" sends
// the edited configuration, after the running cycle.
void TestHozForm::statusCycleAndApply()
{
    Station s(QBaseModuleDefs::TypeOhoz02);
    s.device->cable = false;
    s.device->dhcp = false;
    s.device->address = 0x0A000005;
    QVERIFY(s.f.connect());
    s.open();
    s.w<QLineEdit>("lineEditIpAdr")->setText(QStringLiteral("192.168.1.20"));
    s.w<QPushButton>("pushButtonApply")->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 2, kWait);
    QVERIFY(s.idle());
    QCOMPARE(s.device->writes, (QList<QByteArray>{QByteArray::fromHex("0300C0A80114"), QByteArray::fromHex("0A00")}));
    QCOMPARE(s.w<QLabel>("labelCurrentIpAddressData")->text(), QStringLiteral("10.0.0.5"));
    QCOMPARE(s.module->getAddressEntry().netmask().toString(), QStringLiteral("255.255.255.0"));
    QCOMPARE(s.w<QLabel>("lbCableState")->pixmap(Qt::ReturnByValue).toImage(), QPixmap(QStringLiteral(":/Icons/NoXRed")).toImage());
    QCOMPARE(s.device->framesOf(E::COASKVERSION), 1);

    s.w<QCheckBox>("checkBoxDhcp")->setChecked(true);
    s.w<QPushButton>("pushButtonApply")->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 4, kWait);
    QCOMPARE(s.device->writes.mid(2),
             (QList<QByteArray>{QByteArray::fromHex("030000000000"), QByteArray::fromHex("0A01")}));
    // "Apply now" changes the station, not the installation
    QVERIFY(!s.param()->getDhcp());
}

// The station refusing the address write once ends no step: the retry is
// taken and the DHCP write follows.
void TestHozForm::applyRefusedOnceWritesBoth()
{
    RecordingPrompts prompts;
    Station s(QBaseModuleDefs::TypeOhoz02);
    s.device->refusals.insert(3, 1);
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.idle());
    s.w<QLineEdit>("lineEditIpAdr")->setText(QStringLiteral("192.168.1.30"));
    s.w<QPushButton>("pushButtonApply")->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.device->writes.size(), 2, kWait);
    QVERIFY(s.idle());
    QCOMPARE(s.device->writes, (QList<QByteArray>{QByteArray::fromHex("0300C0A8011E"), QByteArray::fromHex("0A00")}));
    QCOMPARE(s.device->refusals.value(3), 0);
    QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" / ")));
}

void TestHozForm::applyThatFailsIsTold_data()
{
    QTest::addColumn<quint8>("refused"); // the sub-command of 151 refused at every try
    QTest::addColumn<QList<QByteArray>>("written");
    QTest::addColumn<QString>("told");
    QTest::newRow("address refused") << quint8(3) << QList<QByteArray>{}
                                     << "The network settings were not applied: the door station refused them (step 1 of 2).";
    QTest::newRow("DHCP refused") << quint8(10) << QList<QByteArray>{QByteArray::fromHex("0300C0A8011E")}
                                  << "The network settings were not applied: the door station refused them (step 2 of 2).";
}

// "Apply now" that the station refuses at every try is told once, with the
// step it ended at; what the station took stays what it acknowledged.
void TestHozForm::applyThatFailsIsTold()
{
    QFETCH(quint8, refused);
    QFETCH(QList<QByteArray>, written);
    QFETCH(QString, told);
    RecordingPrompts prompts;
    Station s(QBaseModuleDefs::TypeOhoz02);
    s.device->refusals.insert(refused, 99);
    QVERIFY(s.f.connect());
    s.open();
    QVERIFY(s.idle());
    QVERIFY(prompts.shown.isEmpty());
    s.w<QLineEdit>("lineEditIpAdr")->setText(QStringLiteral("192.168.1.30"));
    s.w<QPushButton>("pushButtonApply")->click();
    // the DHCP write alone takes its three tries of 5 s
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.shown.isEmpty(), 3 * kWait);
    QVERIFY(s.idle());
    QCOMPARE(prompts.shown, QStringList{told});
    QCOMPARE(s.device->writes, written);
    QVERIFY(s.w<QPushButton>("pushButtonApply")->isEnabled());
    QVERIFY(!s.f.oif().isModified());
}

void TestHozForm::applyOutlastsTheClose_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("refusals");  // of the address write
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("told");
    const QStringList none;
    QTest::newRow("OK") << "OK" << 0 << int(QDialog::Accepted) << none;
    QTest::newRow("Cancel") << "Cancel" << 0 << int(QDialog::Rejected) << none;
    QTest::newRow("Escape") << "Escape" << 0 << int(QDialog::Rejected) << none;
    QTest::newRow("window closed") << "close" << 0 << int(QDialog::Rejected) << none;
    QTest::newRow("refused, then Cancel")
        << "Cancel" << 99 << int(QDialog::Rejected)
        << QStringList{"The network settings were not applied: the door station refused them (step 1 of 2)."};
}

// "Apply now", then the dialog ended while the status read at opening still
// runs: the dialog stays, its buttons off, until the station took both
// writes or the installer was told they did not go; then it closes with the
// installer's choice and is deleted, as the trees run it.
void TestHozForm::applyOutlastsTheClose()
{
    QFETCH(QString, end);
    QFETCH(int, refusals);
    RecordingPrompts prompts;
    Station s(QBaseModuleDefs::TypeOhoz02);
    if (refusals)
        s.device->refusals.insert(3, refusals);
    QVERIFY(s.f.connect());
    s.open();
    bool waitedOpen = false;
    bool buttonsOff = false;
    QTimer::singleShot(0, s.dialog.data(), [&] {
        QVERIFY(!s.dialog->findChild<EthScreenExchange *>()->isIdle());
        s.w<QLineEdit>("lineEditIpAdr")->setText(QStringLiteral("192.168.1.30"));
        s.w<QPushButton>("pushButtonApply")->click();
        if (end == QLatin1String("OK"))
            s.ok();
        else if (end == QLatin1String("Cancel"))
            clickButton(*s.dialog, "buttonBox", QDialogButtonBox::Cancel);
        else if (end == QLatin1String("Escape"))
            QTest::keyClick(s.dialog.data(), Qt::Key_Escape);
        else
            s.dialog->close();
        waitedOpen = s.dialog->isVisible();
        buttonsOff = !s.w<QDialogButtonBox>("buttonBox")->isEnabled() && !s.w<QPushButton>("pushButtonApply")->isEnabled();
        // a second close while it waits changes nothing
        s.dialog->close();
    });
    // a way out should the dialog never close
    QTimer::singleShot(6 * kWait, s.dialog.data(), [&] { s.dialog->QDialog::done(-1); });
    const int result = s.dialog->exec();
    s.dialog.reset();
    const QList<QByteArray> written{QByteArray::fromHex("0300C0A8011E"), QByteArray::fromHex("0A00")};
    QCOMPARE(s.device->writes, refusals ? QList<QByteArray>{} : written);
    QCOMPARE(prompts.shown, fetched<QStringList>("told"));
    QCOMPARE(result, fetched<int>("result"));
    QVERIFY(waitedOpen);
    QVERIFY(buttonsOff);
    // "Apply now" changes the station, not the installation; OK stores what it shows
    QCOMPARE(s.param()->getAddress().toString(),
             result == QDialog::Accepted ? QStringLiteral("192.168.1.30") : QStringLiteral("192.168.1.20"));
}

// Over a bad bus the status cycle at opening and "Apply now" end by their
// own time-outs; the labels and the module take only what an answer read
// whole says, and the station holds the written address only when it was
// sent.
void TestHozForm::statusAndApplyUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    Station s(QBaseModuleDefs::TypeOhoz02);
    s.device->address = 0x0A000005;
    QVERIFY(s.f.connect());
    applyBadBusFault(s.f.master(), fault, 3);
    RecordingPrompts prompts;
    EngineHold hold(s.f.engine());
    s.open();
    const QImage unread = s.w<QLabel>("lbCableState")->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(s.idle());
    const QString shown = s.w<QLabel>("labelCurrentIpAddressData")->text();
    const QNetworkAddressEntry entry = s.module->getAddressEntry();
    s.w<QLineEdit>("lineEditIpAdr")->setText(QStringLiteral("192.168.1.30"));
    s.w<QPushButton>("pushButtonApply")->click();
    QVERIFY(QTest::qWaitFor([&] { return !s.dialog->findChild<EthScreenExchange *>()->isIdle(); }, kWait));
    QVERIFY(s.idle());
    qInfo().noquote() << "TABLE door station status and Apply now |" << QTest::currentDataTag() << "|"
                      << s.w<QLabel>("labelVersionValue")->text() << "|" << shown << entry.netmask().toString()
                      << "|" << s.device->writes.size() << "write(s) |" << prompts.shown.join(" / ");
    if (endsAsOnASteadyLink(fault)) {
        QCOMPARE(shown, QStringLiteral("10.0.0.5"));
        QCOMPARE(s.device->writes, (QList<QByteArray>{QByteArray::fromHex("0300C0A8011E"), QByteArray::fromHex("0A00")}));
    }
    // the module's address is the station's whole answer or the one it had
    if (entry.ip() == QHostAddress(QStringLiteral("10.0.0.5"))) {
        QCOMPARE(entry.netmask(), QHostAddress(QStringLiteral("255.255.255.0")));
        QCOMPARE(shown, QStringLiteral("10.0.0.5"));
    } else {
        QCOMPARE(entry.ip(), QHostAddress(QStringLiteral("10.0.0.9")));
        QVERIFY(s.w<QLabel>("lbCableState")->pixmap(Qt::ReturnByValue).toImage() == unread || !endsAsOnASteadyLink(fault));
    }
    // the station takes the new address only from a write it was sent
    QCOMPARE(s.device->address == 0xC0A8011E, s.device->writes.contains(QByteArray::fromHex("0300C0A8011E")));
    // "Apply now" changes the station, not the installation
    QCOMPARE(s.param()->getAddress(), QHostAddress(QStringLiteral("192.168.1.20")));
    // a write that did not go through is told, with its step; one that did is not
    const bool done = s.device->writes.size() >= 2 && s.device->writes.first() == QByteArray::fromHex("0300C0A8011E")
                   && s.device->writes.last() == QByteArray::fromHex("0A00");
    if (endsAsOnASteadyLink(fault) || (done && prompts.shown.isEmpty())) {
        QVERIFY(done);
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" / ")));
    } else {
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().contains(QRegularExpression(
                     QStringLiteral("^The network settings were not applied: .* \\(step [12] of 2\\)\\.$"))),
                 qPrintable(prompts.shown.first()));
    }
    QVERIFY_NO_CONNECTION_LEFT(hold); // not replayed: the station's status is read every 10 s
}

QTEST_MAIN(TestHozForm)
#include "tst_hozform.moc"
