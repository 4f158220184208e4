/*
 * Qt Test cases that build a module in a ParamFormFixture, open za10j02form on one of its two IOs,
 * work the widgets by object name and press OK or Cancel. The dialog's effect is then read back
 * from the module, the recorded prompts or the saved bytes. Model values are set before the dialog
 * is constructed, because the tests expect the boxes to be filled as it opens. Tests share no
 * fixture; those about saving open the bytes in a second fixture, so nothing held in memory can
 * stand in for what the file carries.
 */
#include <QtTest>

#include "oiftestaccess.h"
#include "paramformfixture.h"
#include "retyped.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "za10j02form.h"

#include "IoObj/qin10vio.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "AmbianceObj/qambgroupobj.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/mytempslaveitem.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qin10vmodule.h"
#include "globalclass/myhouselayout.h"
#include "myreferencecheck.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "Tools/myovenum.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

QIn10VModule *newModule(ParamFormFixture &f)
{
    return f.addModule<QIn10VModule>(QBaseModuleDefs::TypeOza10j02, 0x31, QVersionNumber(2, 4));
}

// The module's input as a temperature sensor or an analog input.
QBaseIo *putInUse(QIn10VModule *module, bool sensor)
{
    // A refused switch comes back as nullptr, which the callers check with QVERIFY. No switch is
    // made for the analog case: a new module is expected to be an analog input already.
    if (sensor && !MyOifManagerTestAccess::setConfigurationType(*module, In10VTypes::TypeIn10VSensor))
        return nullptr;
    // The two getters return different pointer types, so one side is cast to QBaseIo to give the
    // conditional a common type.
    return sensor ? static_cast<QBaseIo *>(module->getTempIo()) : module->getIn10VIo();
}

QComboBox *combo(const QDialog &d, const char *name)
{
    return child<QComboBox>(d, name);
}

// Answers the sensor window the next click opens: `text` in its line edit
// `field`, then OK.
void okSensorWindowWith(const char *field, const QString &text)
{
    // Call this before the click that opens the window. The click does not return while the modal
    // window is open, so the zero timer has to be queued first and fires inside the window's own
    // event loop. The text is captured by value, but `field` is a bare pointer and must outlive
    // the call, as a string literal does. Without an active modal dialog nothing happens, and the
    // caller's later comparisons fail.
    QTimer::singleShot(0, [field, text] {
        if (auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            window->findChild<QLineEdit *>(QLatin1String(field))->setText(text);
            // Pressing OK also ends the window's event loop, which lets the blocked click in the
            // test return.
            window->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        }
    });
}

} // namespace

// Qt Test runs the private slots in the order declared here, and feeds a slot from the one of the
// same name ending in _data, once per row. A new test must be declared in this list to run at all.
class TestZa10j02Form : public QObject
{
    Q_OBJECT
private slots:
    void fillsTheForm();
    void voltageCoupling_data();
    void voltageCoupling();
    void storedValuesNoItemCarries_data();
    void storedValuesNoItemCarries();
    void coupledVoltagesAreSaid_data();
    void coupledVoltagesAreSaid();
    void typeAndTemperatureWindow();
    void sensorWindowOkMarksTheInstallation();
    void namesFromTheSensorWindowStay();
    void linkedInputKeepsItsType();
    void linkedSensorKeepsItsType_data();
    void linkedSensorKeepsItsType();
    void shownIsWrittenThroughTheFile_data();
    void shownIsWrittenThroughTheFile();
    void refusals();
    void usedInputKeepsItsUse_data();
    void usedInputKeepsItsUse();
};

// An analog input with a link cannot become a sensor, nor the reverse.
void TestZa10j02Form::linkedInputKeepsItsType()
{
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    QBaseModule *dimmers = f.addModule(QBaseModuleDefs::TypeOjoq01, 6, QVersionNumber(1));
    QVERIFY(dimmers);
    QBaseIo *analog = module->getIn10VIo();
    QBaseLink *link = f.oif().CreateNewLinkItem(analog, dimmers->getIoOfKind(QBaseIoDefs::TypeDimIo, 0));
    QVERIFY(link);
    // The link is added by hand if creating it has not already put it in the input's list, so that
    // the list never holds it twice.
    if (!analog->getLinkList().contains(link))
        analog->addLink(link, false);
    // Confirms the starting point: without a link on the input, locked buttons would say nothing
    // about links.
    QVERIFY(analog->getNumberOfLink() > 0);
    za10j02form d(nullptr, analog, &f.oif());
    // Both buttons are locked, the one in force as well as the other; fillsTheForm checks the
    // opposite for an input without links.
    QVERIFY(!child<QRadioButton>(d, "radioButtonTypeAnalog")->isEnabled());
    QVERIFY(!child<QRadioButton>(d, "radioButtonTypeTemperature")->isEnabled());
}

void TestZa10j02Form::linkedSensorKeepsItsType_data()
{
    // The flag picks how the sensor gets its user, as the two kinds of link are attached through
    // different calls.
    QTest::addColumn<bool>("regulation");
    QTest::newRow("regulation link") << true;
    QTest::newRow("temperature zone link") << false;
}

// A sensor whose temperature a regulation or a temperature zone uses cannot
// become an analog input: the choice is locked, and a refusal of the module
// reaches the installer instead of an OK that seems to have switched it.
void TestZa10j02Form::linkedSensorKeepsItsType()
{
    QFETCH(bool, regulation);
    // Set up ahead of the dialog so that the refusal raised by OK is collected in prompts.shown,
    // where it is counted and compared.
    RecordingPrompts prompts;
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    QVERIFY(module);
    QVERIFY(MyOifManagerTestAccess::setConfigurationType(*module, In10VTypes::TypeIn10VSensor));
    QTempIo *sensor = module->getTempIo();
    if (regulation) {
        QBaseModule *relays = f.addModule(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0));
        QVERIFY(relays);
        sensor->addRegulationLink(new QRegulationLink(&f.oif(), sensor, relays->getIo(0)));
    } else {
        QBaseLink *link = f.oif().CreateNewLinkItem(sensor, f.oif().addZone());
        QVERIFY(link);
        if (!sensor->getLinkList().contains(link))
            sensor->addLink(link, false);
        QVERIFY(sensor->getNumberOfLink() > 0);
    }
    za10j02form d(nullptr, sensor, &f.oif());
    QVERIFY(child<QRadioButton>(d, "radioButtonTypeTemperature")->isChecked());
    // A disabled button ignores click() but still obeys setChecked(), which is how the locked
    // choice is forced further down.
    QVERIFY(!child<QRadioButton>(d, "radioButtonTypeAnalog")->isEnabled());
    QVERIFY(!child<QRadioButton>(d, "radioButtonTypeTemperature")->isEnabled());

    // chosen all the same, the model refuses and the installer is told
    child<QRadioButton>(d, "radioButtonTypeAnalog")->setChecked(true);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getConfigurationType(), In10VTypes::TypeIn10VSensor);
    // Exactly one message: none would be a silent refusal, two a repeated one. Only its heading is
    // compared, since the users listed after it depend on the row.
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY2(prompts.shown.first().startsWith(QStringLiteral("The input keeps its use: it is used by:\n")),
             qPrintable(prompts.shown.first()));
}

// What every box shows, by name.
QStringList shownBoxes(const QDialog &d)
{
    // Entries have the form objectName=text, for instance "comboBoxVoltMin=0.00", and a radio
    // button gives 1 or 0. The order follows the dialog's child tree, so lists from two dialogs of
    // the same class can be compared entry by entry.
    QStringList shown;
    for (const QComboBox *list : d.findChildren<QComboBox *>())
        shown << list->objectName() + QLatin1Char('=') + list->currentText();
    for (const QDoubleSpinBox *box : d.findChildren<QDoubleSpinBox *>())
        shown << box->objectName() + QLatin1Char('=') + box->text();
    // Line edits are listed by name because a search by type would also return the editor inside
    // every spin box.
    for (const char *edit : {"lEModuleName", "lineEditName", "lineEditMeasurementUnit"})
        shown << QLatin1String(edit) + QLatin1Char('=') + child<QLineEdit>(d, edit)->text();
    for (const char *use : {"radioButtonTypeAnalog", "radioButtonTypeTemperature"})
        shown << QLatin1String(use) + QLatin1Char('=') + QString::number(child<QRadioButton>(d, use)->isChecked());
    return shown;
}

void TestZa10j02Form::shownIsWrittenThroughTheFile_data()
{
    QTest::addColumn<bool>("sensor");
    QTest::newRow("new analog input") << false;
    QTest::newRow("new temperature sensor") << true;
}

// A new module as the installer first opens it: an untouched OK leaves the
// saved file as it was, and after an edit elsewhere every box shows again,
// from the saved file, what it showed before.
void TestZa10j02Form::shownIsWrittenThroughTheFile()
{
    QFETCH(bool, sensor);
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    QVERIFY(module);
    QBaseIo *io = putInUse(module, sensor);
    QVERIFY(io);
    // Taken after the input has been put in its use, so the switch to a sensor is already part of
    // the reference bytes.
    const QByteArray before = saveOifBytes(f.oif());
    QStringList shown;
    {
        // The block destroys the dialog before the installation is saved again, so anything
        // written while closing counts too.
        za10j02form d(nullptr, io, &f.oif());
        shown = shownBoxes(d);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    }
    // Compares whole files, so opening the dialog and pressing OK may not alter a single stored
    // byte, not even by writing a default.
    QCOMPARE(saveOifBytes(f.oif()), before);
    {
        // One changed field makes this OK a real write. Any box that showed something other than
        // the stored value would now put it in the file, and the comparison after reopening would
        // reveal it.
        za10j02form d(nullptr, io, &f.oif());
        child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("Garden"));
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    }
    // The expected list is the one from the first opening with the edited entry exchanged. The
    // anchor ties the pattern to the entry that begins with that name.
    shown.replaceInStrings(QRegularExpression(QStringLiteral("^lEModuleName=.*")), QStringLiteral("lEModuleName=Garden"));
    ParamFormFixture reopened;
    QVERIFY(openOifBytes(reopened.oif(), saveOifBytes(f.oif())));
    // Pointers of the first installation mean nothing in the second, so the module is found again
    // by its serial.
    auto *back = dynamic_cast<QIn10VModule *>(reopened.oif().getModuleBySerial(module->getSerial()));
    QVERIFY(back);
    za10j02form d(nullptr, sensor ? static_cast<QBaseIo *>(back->getTempIo()) : back->getIn10VIo(), &reopened.oif());
    // The radio button entries are part of the list, so this also checks that the input's use
    // survived the save.
    QCOMPARE(shownBoxes(d), shown);
}

void TestZa10j02Form::fillsTheForm()
{
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    QVERIFY(module);
    module->setName(QStringLiteral("Light sensor"));
    module->getIn10VIo()->setName(QStringLiteral("lux"));
    // Both voltages lie on the 0.25 V grid and are 7.5 V apart, so neither the grid nor the 2 V
    // coupling has reason to move them, and they must come through OK unchanged.
    module->setVoltMin(1.5f);
    module->setVoltMax(9.0f);
    module->setDataPeriod(600);
    module->setDataOffset(10);
    module->setUnit(QStringLiteral("lm"));
    module->setMinValue(-20.5f);
    module->setMaxValue(3000.0f);
    za10j02form d(nullptr, module->getIn10VIo(), &f.oif());
    QCOMPARE(d.size(), QSize(518, 418));
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(module->getReferenceName()));
    // 0.00 to 8.00 in steps of 0.25 makes 8 / 0.25 + 1 = 33 items, so the last index is 32. The
    // maximum list runs in parallel 2 V higher, from 2.00 at index 0 to 10.00 at index 32.
    QCOMPARE(combo(d, "comboBoxVoltMin")->count(), 33);
    QCOMPARE(combo(d, "comboBoxVoltMin")->itemText(32), QStringLiteral("8.00"));
    QCOMPARE(combo(d, "comboBoxVoltMax")->itemText(0), QStringLiteral("2.00"));
    QCOMPARE(combo(d, "comboBoxVoltMax")->itemData(32).toFloat(), 10.0f);
    QCOMPARE(combo(d, "comboBoxPeriod")->count(), 10);
    // The longest period, 43200, fits the quint16 in which periods are compared below (up to
    // 65535) but would overflow a signed 16-bit value.
    QCOMPARE(combo(d, "comboBoxPeriod")->itemData(9).toInt(), 43200);
    // The offset items rise by 5, so index 5 stands for 25 and, as storedValuesNoItemCarries
    // relies on, index 1 for 5.
    QCOMPARE(combo(d, "comboBoxOffset")->itemText(5), QStringLiteral("25 %"));
    QCOMPARE(combo(d, "comboBoxVoltMin")->currentText(), QStringLiteral("1.50"));
    QCOMPARE(combo(d, "comboBoxVoltMax")->currentText(), QStringLiteral("9.00"));
    QCOMPARE(combo(d, "comboBoxPeriod")->currentData().toInt(), 600);
    QCOMPARE(combo(d, "comboBoxOffset")->currentData().toInt(), 10);
    QCOMPARE(child<QLineEdit>(d, "lineEditName")->text(), QStringLiteral("lux"));
    QCOMPARE(child<QLineEdit>(d, "lineEditMeasurementUnit")->text(), QStringLiteral("lm"));
    QCOMPARE(child<QDoubleSpinBox>(d, "spinboxPhysicLow")->value(), -20.5);
    QVERIFY(child<QRadioButton>(d, "radioButtonTypeAnalog")->isChecked());
    QVERIFY(child<QRadioButton>(d, "radioButtonTypeAnalog")->isEnabled());

    // Selected by the item's value, so the test does not depend on its position or wording. If no
    // item carried 3600, findData would give -1, the box would be left without a selection and the
    // comparison after OK would fail.
    combo(d, "comboBoxPeriod")->setCurrentIndex(combo(d, "comboBoxPeriod")->findData(3600));
    child<QLineEdit>(d, "lineEditName")->setText(QStringLiteral("outside"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(module->getDataPeriod(), quint16(3600));
    // The fields that were not touched must be written back as they were stored.
    QCOMPARE(module->getVoltMin(), 1.5f);
    QCOMPARE(module->getVoltMax(), 9.0f);
    QCOMPARE(module->getIn10VIo()->getName(), QStringLiteral("outside"));
}

void TestZa10j02Form::voltageCoupling_data()
{
    // The columns follow the course of the test: what is stored, what the boxes show on opening,
    // which box is changed to what, and what both show afterwards and OK writes. An empty `pick`
    // means that no box is changed.
    QTest::addColumn<float>("storedMin");
    QTest::addColumn<float>("storedMax");
    QTest::addColumn<QString>("opensMin");
    QTest::addColumn<QString>("opensMax");
    QTest::addColumn<QString>("pick");      // "min" or "max"
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("endMin");
    QTest::addColumn<QString>("endMax");
    // 7.00 is index 28 of the minimum list, and index 28 of the maximum list is 2 + 28 * 0.25 =
    // 9.00. The maximum stood at 5.00, below that, so it is raised to 9.00.
    QTest::newRow("minimum pushes the maximum") << 0.0f << 5.0f << "0.00" << "5.00" << "min" << "7.00" << "7.00"
                                                << "9.00";
    // The same rule downwards: 3.00 is index 4 of the maximum list and index 4 of the minimum list
    // is 1.00, so the minimum drops from 4.00 to 1.00.
    QTest::newRow("maximum pulls the minimum") << 4.0f << 8.0f << "4.00" << "8.00" << "max" << "3.00" << "1.00"
                                               << "3.00";
    // 5 V and 6 V are only 1 V apart. On opening the maximum is kept and the minimum gives way to
    // 6 - 2 = 4.00, which OK then stores without any box having been touched.
    QTest::newRow("stored pair too close") << 5.0f << 6.0f << "4.00" << "6.00" << "" << "" << "4.00" << "6.00";
}

void TestZa10j02Form::voltageCoupling()
{
    QFETCH(float, storedMin);
    QFETCH(float, storedMax);
    QFETCH(QString, opensMin);
    QFETCH(QString, opensMax);
    QFETCH(QString, pick);
    QFETCH(QString, picked);
    QFETCH(QString, endMin);
    QFETCH(QString, endMax);
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    module->setVoltMin(storedMin);
    module->setVoltMax(storedMax);
    za10j02form d(nullptr, module->getIn10VIo(), &f.oif());
    QCOMPARE(combo(d, "comboBoxVoltMin")->currentText(), opensMin);
    QCOMPARE(combo(d, "comboBoxVoltMax")->currentText(), opensMax);
    if (!pick.isEmpty())
        combo(d, pick == QLatin1String("min") ? "comboBoxVoltMin" : "comboBoxVoltMax")->setCurrentText(picked);
    QCOMPARE(combo(d, "comboBoxVoltMin")->currentText(), endMin);
    QCOMPARE(combo(d, "comboBoxVoltMax")->currentText(), endMax);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // Multiples of 0.25 are exact in a float, so converting the displayed text back loses nothing.
    QCOMPARE(module->getVoltMin(), endMin.toFloat());
    QCOMPARE(module->getVoltMax(), endMax.toFloat());
}

// A stored voltage off the 0.25 V grid is shown as stored and kept by an
// untouched OK; a period or offset no item carries stays as stored. Picked
// items are written.
void TestZa10j02Form::storedValuesNoItemCarries_data()
{
    QTest::addColumn<bool>("pickItems");
    QTest::newRow("left alone") << false;
    QTest::newRow("items picked") << true;
}

void TestZa10j02Form::storedValuesNoItemCarries()
{
    QFETCH(bool, pickItems);
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    // None of the four values has an item of its own. The voltages are 9.6 V apart, so the
    // coupling has no part in the result.
    module->setVoltMin(0.3f);
    module->setVoltMax(9.9f);
    module->setDataPeriod(7);
    module->setDataOffset(3);
    za10j02form d(nullptr, module->getIn10VIo(), &f.oif());
    // Index -1 means that no item is selected. OK must take that as leave the value alone, not as
    // a value to write.
    QCOMPARE(combo(d, "comboBoxPeriod")->currentIndex(), -1);
    QCOMPARE(combo(d, "comboBoxOffset")->currentIndex(), -1);
    // shown painted as kept until an item is picked
    QVERIFY(paintedAsKept(combo(d, "comboBoxPeriod")));
    QVERIFY(paintedAsKept(combo(d, "comboBoxOffset")));
    QCOMPARE(combo(d, "comboBoxVoltMin")->currentText(), QStringLiteral("0.30"));
    // An extra item for 0.30 would break the coupling check that follows: put in at index 2 of the
    // minimum list, it would face 2.50 in the maximum list, a difference of 2.20 instead of 2.00.
    QCOMPARE(combo(d, "comboBoxVoltMax")->currentText(), QStringLiteral("9.90"));
    // the lists keep their coupling: index i of the maximum is 2 V above i
    for (int i = 0; i < combo(d, "comboBoxVoltMin")->count(); ++i)
        QCOMPARE(combo(d, "comboBoxVoltMax")->itemData(i).toFloat() - combo(d, "comboBoxVoltMin")->itemData(i).toFloat(),
                 2.0f);
    if (pickItems) {
        // 1.00 and 6.00 are far enough apart that picking one does not move the other, whichever
        // comes first.
        combo(d, "comboBoxVoltMin")->setCurrentText(QStringLiteral("1.00"));
        combo(d, "comboBoxVoltMax")->setCurrentText(QStringLiteral("6.00"));
        combo(d, "comboBoxPeriod")->setCurrentIndex(0);
        combo(d, "comboBoxOffset")->setCurrentIndex(1);
    }
    // Picking an item must also end the painting as kept, since the box now shows what OK will
    // write.
    QCOMPARE(paintedAsKept(combo(d, "comboBoxPeriod")), !pickItems);
    QCOMPARE(paintedAsKept(combo(d, "comboBoxOffset")), !pickItems);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getVoltMin(), pickItems ? 1.0f : 0.3f);
    QCOMPARE(module->getVoltMax(), pickItems ? 6.0f : 9.9f);
    // Index 0 of the periods and index 1 of the offsets both carry the value 5, hence the same
    // number in both checks.
    QCOMPARE(module->getDataPeriod(), quint16(pickItems ? 5 : 7));
    QCOMPARE(module->getDataOffset(), quint16(pickItems ? 5 : 3));
}

void TestZa10j02Form::typeAndTemperatureWindow()
{
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    module->getIn10VIo()->setName(QStringLiteral("probe"));
    za10j02form d(nullptr, module->getIn10VIo(), &f.oif());
    // Children of a window that is not shown report isVisible() as false, so without show() the
    // checks on the tool button would prove nothing.
    d.show();
    auto *tool = child<QToolButton>(d, "toolButtonTempParam");
    QVERIFY(!tool->isVisible());
    child<QRadioButton>(d, "radioButtonTypeTemperature")->click();
    QVERIFY(tool->isVisible());
    QString title;
    // Capturing `title` by reference is sound here because tool->click() returns only after the
    // window has closed, while the variable is still in scope. Rejecting the window leaves the
    // sensor as it was.
    QTimer::singleShot(0, [&] {
        if (auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            title = window->windowTitle();
            window->reject();
        }
    });
    tool->click();
    // The window already works on the module's sensor although no OK has switched the module yet;
    // the choice of type is so far held by the dialog alone.
    QCOMPARE(title, QStringLiteral("Settings of %1").arg(module->getTempIo()->getName()));
    // Going back to analog hides the button again, so it follows the current choice and not the
    // first one made.
    child<QRadioButton>(d, "radioButtonTypeAnalog")->click();
    QVERIFY(!tool->isVisible());
    child<QRadioButton>(d, "radioButtonTypeTemperature")->click();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getConfigurationType(), In10VTypes::TypeIn10VSensor);
    // the input's name goes with it to the sensor
    QCOMPARE(module->getTempIo()->getName(), QStringLiteral("probe"));

    // Opened on the module's other IO this time, the dialog must show the stored type and the name
    // that was carried over.
    za10j02form again(nullptr, module->getTempIo(), &f.oif());
    QVERIFY(child<QRadioButton>(again, "radioButtonTypeTemperature")->isChecked());
    QCOMPARE(child<QLineEdit>(again, "lineEditName")->text(), QStringLiteral("probe"));
}

// The sensor window writes the sensor at its OK: the installation is marked
// modified even when this dialog is then cancelled, so a transfer or a read
// asks about the change first.
void TestZa10j02Form::sensorWindowOkMarksTheInstallation()
{
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    MyOifManagerTestAccess::setConfigurationType(*module, In10VTypes::TypeIn10VSensor);
    QVERIFY(module->getTempIo());
    // a sensor with its voice settings complete: the window writes nothing
    // else than its own fields
    MyParamVoiceControl voice = *module->getTempIo()->getParamVoiceControl();
    // The settings are changed in a copy and handed back through the setter.
    voice.setType(int(MyOvEnum::VA_THERMOSTAT));
    module->getTempIo()->setParamVoiceControl(voice);
    // Cleared after the preparations, which may themselves mark the installation; otherwise the
    // last check could pass without the sensor window doing anything.
    f.oif().setModified(false);
    za10j02form d(nullptr, module->getTempIo(), &f.oif());
    d.show();
    okSensorWindowWith("editSensorSettingsIoName", QStringLiteral("Attic"));
    child<QToolButton>(d, "toolButtonTempParam")->click();
    // Cancel discards this dialog's own fields but must not take back what the sensor window has
    // already written.
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(module->getTempIo()->getName(), QStringLiteral("Attic"));
    QVERIFY(f.oif().isModified());
}

// The sensor window renames the sensor and its module in the installation;
// OK here afterwards keeps those names, and a name typed here before the
// window was opened and left alone there stays as typed.
void TestZa10j02Form::namesFromTheSensorWindowStay()
{
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    MyOifManagerTestAccess::setConfigurationType(*module, In10VTypes::TypeIn10VSensor);
    module->setName(QStringLiteral("Probe box"));
    module->getTempIo()->setName(QStringLiteral("Loft"));
    za10j02form d(nullptr, module->getTempIo(), &f.oif());
    d.show();
    // Typed before the sensor window opens and not yet stored: the module is still called "Probe
    // box" at this point.
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("Typed here"));
    okSensorWindowWith("editSensorSettingsIoName", QStringLiteral("Attic"));
    child<QToolButton>(d, "toolButtonTempParam")->click();
    // The dialog has to take over the new name once the window closes. A field still showing
    // "Loft" would overwrite "Attic" at the OK below.
    QCOMPARE(child<QLineEdit>(d, "lineEditName")->text(), QStringLiteral("Attic"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getTempIo()->getName(), QStringLiteral("Attic"));
    QCOMPARE(module->getName(), QStringLiteral("Typed here"));

    // The reverse case: the module name is changed in the sensor window and nothing is typed here,
    // so OK must not put back the "Typed here" with which this dialog opened.
    za10j02form again(nullptr, module->getTempIo(), &f.oif());
    again.show();
    okSensorWindowWith("editSensorSettingsModName", QStringLiteral("Cellar box"));
    child<QToolButton>(again, "toolButtonTempParam")->click();
    clickButton(again, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getName(), QStringLiteral("Cellar box"));
    QCOMPARE(module->getTempIo()->getName(), QStringLiteral("Attic"));
}

void TestZa10j02Form::refusals()
{
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    // Each case leaves out one of the two things the dialog needs and names the warning expected
    // for it.
    const struct {
        QBaseIo *io;
        MyOifManager *oif;
        const char *log;
    } cases[] = {
        {nullptr, &f.oif(), "No IO provided, abort opening"},
        {module->getIn10VIo(), nullptr, "No Oif provided, abort opening"},
    };
    for (const auto &c : cases) {
        // Must be registered before the dialog is constructed. Besides silencing the warning it
        // makes the test fail if that exact text never arrives.
        QTest::ignoreMessage(QtWarningMsg, c.log);
        za10j02form d(nullptr, c.io, c.oif);
        d.show();
        settle();
        // show() would leave an ordinary dialog visible, so being hidden after settle() means that
        // it closed itself. The result alone would not tell, because a new QDialog already has
        // Rejected, which is 0, as its result.
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
}

namespace {

// What names the IO, as the reference check names each holder.
QStringList holdersNaming(MyOifManager &oif, const QBaseIo *io)
{
    // Holders are matched by the IO's address but returned as "kind / holder" text. The address is
    // valid within one installation only, while the text can be compared with that of a reopened
    // one. Sorting makes the result independent of the order in which the check finds them.
    QStringList holders;
    for (const MyReferenceCheck::Finding &use : MyReferenceCheck(oif).references())
        if (use.target == MyReferenceCheck::TargetIo && use.address == reinterpret_cast<quintptr>(io))
            holders << use.kind + QStringLiteral(" / ") + use.holder;
    holders.sort();
    return holders;
}

// The first tile of a new LCD push-button screen shows the IO as `kind`.
bool onTile(ParamFormFixture &f, QBaseIo *io, int kind)
{
    // Returns false if the screen or its tile could not be had, so that the test stops at the
    // preparation instead of judging an input nobody uses.
    auto *lcd = f.addModule<QHovizModule>(QBaseModuleDefs::TypeOhoviz01, 0x38, QVersionNumber(2, 0));
    auto *tile = lcd ? dynamic_cast<QHovizOutIo *>(lcd->getIo(QHovizModule::kFirstOutputIndex)) : nullptr;
    if (!tile)
        return false;
    tile->setHovizOutType(kind);
    tile->setLinkedIo(io);
    return true;
}

// A screen that does not use the default layout, so that what the rows place on it is the screen's
// own. May return null, which callers check.
MyOkvo05Module *ownLayoutScreen(ParamFormFixture &f)
{
    auto *screen = f.addModule<MyOkvo05Module>(QBaseModuleDefs::TypeOkvo05, 0x55, QVersionNumber(2, 0));
    if (screen)
        screen->setUseDefaultLayout(false);
    return screen;
}

// What the other use does to a use of the input.
enum class Outcome { Keeps, Moves, Cleared };

// Serves two rows with different outcomes: an analog input's place passes to the sensor, while a
// sensor's place is cleared, because the page cannot show the analog input that takes over.
bool onOwnSensorPage(ParamFormFixture &f, QBaseIo *io)
{
    MyOkvo05Module *screen = ownLayoutScreen(f);
    if (!screen)
        return false;
    screen->setSensorLayout({new MyAbstractObject(io)});
    return true;
}

// One row of the table: the use in which the input starts, what becomes of its holder when the
// other use is chosen, and how that holder is made. `make` is a plain function pointer, so its
// lambdas cannot capture and get all they need as arguments. It returns false if the holder could
// not be set up.
struct InputUse {
    const char *name;
    bool sensor;
    Outcome outcome;
    bool (*make)(ParamFormFixture &, QBaseIo *);
};

// Built once and never changed, so the index passed through the data column means the same row in
// the _data slot and in the test.
const std::vector<InputUse> &inputUses()
{
    static const std::vector<InputUse> uses{
        {"analog input in a group", false, Outcome::Keeps, [](ParamFormFixture &f, QBaseIo *io) -> bool {
            return f.oif().addMemo(QMemoObj::MemoMixed)->addIo(io);
        }},
        {"analog input in an atmosphere", false, Outcome::Keeps, [](ParamFormFixture &f, QBaseIo *io) -> bool {
            auto *group = new QAmbGroupObj;
            f.oif().appendAmbGroup(group);
            group->addIo(io);
            return true;
        }},
        {"analog input on a touch screen's layout", false, Outcome::Moves, [](ParamFormFixture &f, QBaseIo *io) -> bool {
            MyOkvo05Module *screen = ownLayoutScreen(f);
            return screen && screen->getHouseLayout()->addObject(io, 0);
        }},
        {"analog input on a touch screen's sensor page", false, Outcome::Moves, onOwnSensorPage},
        {"analog input on an LCD tile", false, Outcome::Keeps, [](ParamFormFixture &f, QBaseIo *io) {
            return onTile(f, io, QHovizOutIo::OutAnyIo7);
        }},
        {"sensor in a zone", true, Outcome::Keeps, [](ParamFormFixture &f, QBaseIo *io) -> bool {
            // The casts to QTempIo in these rows rely on `sensor` being true, which makes putInUse
            // hand over the module's temperature sensor.
            f.oif().addZone()->addTempIo(dynamic_cast<QTempIo *>(io));
            return true;
        }},
        {"sensor in another sensor's slave list", true, Outcome::Keeps, [](ParamFormFixture &f, QBaseIo *io) -> bool {
            QBaseModule *probe = f.addModule(QBaseModuleDefs::TypeOkaf01, 0x6B, QVersionNumber(2, 0));
            auto *master = probe ? dynamic_cast<QTempIo *>(probe->getSensorIo(0)) : nullptr;
            if (!master)
                return false;
            master->addSlave(MyTempSlaveItem(dynamic_cast<QTempIo *>(io), true, false, false));
            return true;
        }},
        {"sensor a touch screen shows", true, Outcome::Keeps, [](ParamFormFixture &f, QBaseIo *io) -> bool {
            MyOkvo05Module *screen = ownLayoutScreen(f);
            if (!screen)
                return false;
            screen->setDisplayedSensor(dynamic_cast<QTempIo *>(io));
            return true;
        }},
        {"sensor on an LCD temperature tile", true, Outcome::Keeps, [](ParamFormFixture &f, QBaseIo *io) {
            return onTile(f, io, QHovizOutIo::OutTemperature);
        }},
        {"sensor on a touch screen's sensor page", true, Outcome::Cleared, onOwnSensorPage},
    };
    return uses;
}

} // namespace

void TestZa10j02Form::usedInputKeepsItsUse_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(inputUses().size()); ++i)
        QTest::newRow(inputUses().at(i).name) << i;
}

// The other use hides the input and shows the module's other IO. What
// names the input moves to that IO where it can hold it (a screen's layout,
// a sensor page for a sensor) and names it after a save and reopen. What
// keeps the input's own kind (a group, an atmosphere, a tile, a zone, a slave
// list, a screen's shown sensor) keeps the use: the choice is locked
// naming it, and chosen all the same the installer reads why. A screen's
// sensor page, which shows no analog input, loses the sensor, told.
void TestZa10j02Form::usedInputKeepsItsUse()
{
    QFETCH(int, row);
    const InputUse &use = inputUses().at(row);
    RecordingPrompts prompts;
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    QVERIFY(module);
    QBaseIo *io = putInUse(module, use.sensor);
    QVERIFY(io);
    // The holder is made after the input has its use and before the dialog opens, as the buttons
    // are expected to be locked from the start.
    QVERIFY(use.make(f, io));
    // The IO that takes the input's place if the switch goes through.
    QBaseIo *other = use.sensor ? static_cast<QBaseIo *>(module->getIn10VIo()) : module->getTempIo();
    const QStringList holders = holdersNaming(f.oif(), io);
    // An empty list would let the loops over the holders below pass without checking anything.
    QVERIFY(!holders.isEmpty());
    const QString name = io->getName();
    {
        za10j02form d(nullptr, io, &f.oif());
        auto *analog = child<QRadioButton>(d, "radioButtonTypeAnalog");
        auto *temperature = child<QRadioButton>(d, "radioButtonTypeTemperature");
        const bool locked = use.outcome == Outcome::Keeps;
        // Locked means both buttons disabled; for the other outcomes at least one has to be
        // enabled.
        QCOMPARE(!analog->isEnabled() && !temperature->isEnabled(), locked);
        if (locked)
            QVERIFY2(analog->toolTip().startsWith(QStringLiteral("The input is used by:\n")), qPrintable(analog->toolTip()));
        (use.sensor ? analog : temperature)->setChecked(true);
        // The other choice is set even where it is locked, so this OK exercises the module's own
        // refusal as well as the state of the buttons.
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        // A use that moves loses nothing, so its expected text is empty and no prompt may appear.
        // Keeping and clearing are each reported once.
        const QString told = use.outcome == Outcome::Keeps ? QStringLiteral("The input keeps its use: it is used by:\n")
                             : use.outcome == Outcome::Cleared ? name + QStringLiteral(" was also taken off the layout of:\n")
                                                               : QString();
        QCOMPARE(prompts.shown.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(prompts.shown.first().startsWith(told), qPrintable(prompts.shown.first()));
    }
    const bool switched = use.outcome != Outcome::Keeps;
    // The inequality acts as an exclusive or. A sensor that keeps its use gives true != false,
    // still a sensor; a cleared sensor gives true != true, now analog; a moved analog input gives
    // false != true, now a sensor.
    QCOMPARE(module->getConfigurationType() == In10VTypes::TypeIn10VSensor, use.sensor != switched);
    // Whatever the outcome, the check of the whole installation must report no finding after the
    // switch.
    const QList<MyReferenceCheck::Finding> dangling = MyReferenceCheck(f.oif()).run();
    QVERIFY2(dangling.isEmpty(), qPrintable(MyReferenceCheck::describe(dangling)));
    QBaseIo *now = switched ? other : io;
    // The holders expected to name the IO now in use: none after clearing, otherwise the same ones
    // as before, since a move changes the IO they point at and not the holders.
    QStringList named = use.outcome == Outcome::Cleared ? QStringList() : holders;
    if (switched)
        QCOMPARE(holdersNaming(f.oif(), io), QStringList());
    // Looks for each expected holder instead of comparing the lists, so further holders of that IO
    // do no harm.
    for (const QString &holder : named)
        QVERIFY2(holdersNaming(f.oif(), now).contains(holder), qPrintable(holder));
    ParamFormFixture reopened;
    QVERIFY(openOifBytes(reopened.oif(), saveOifBytes(f.oif())));
    auto *back = dynamic_cast<QIn10VModule *>(reopened.oif().getModuleBySerial(module->getSerial()));
    QVERIFY(back);
    const bool sensorNow = back->getConfigurationType() == In10VTypes::TypeIn10VSensor;
    QCOMPARE(sensorNow, use.sensor != switched);
    // The IO is chosen by the type read from the file, so the holders are looked up on the one the
    // reopened module really uses.
    const QBaseIo *backIo = sensorNow ? static_cast<QBaseIo *>(back->getTempIo()) : back->getIn10VIo();
    // the reopened installation adds its default layouts; what named the input names it again
    const QStringList after = holdersNaming(reopened.oif(), backIo);
    for (const QString &holder : named)
        QVERIFY2(after.contains(holder), qPrintable(holder + QStringLiteral(" lost; now: ") + after.join(QStringLiteral(", "))));
    // Has work to do for the cleared outcome only, where `named` is empty: the page that lost the
    // sensor must not name the analog input after reopening either.
    for (const QString &holder : holders)
        if (!named.contains(holder))
            QVERIFY2(!after.contains(holder), qPrintable(holder));
}

// A stored pair of voltages less than 2 V apart is shown as the coupled
// lists move it; the dialog says what OK writes as it opens.
void TestZa10j02Form::coupledVoltagesAreSaid_data()
{
    // `said` is the expected note without its heading line; empty means that no note may be shown.
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QString>("said");
    QTest::newRow("2 V apart") << 1.0f << 3.0f << QString();
    QTest::newRow("apart, off the grid") << 0.3f << 9.9f << QString();
    // The maximum of 2.50 is kept and the minimum falls to 2.5 - 2 = 0.50, so OK replaces the
    // stored 8.00. The note names both values.
    QTest::newRow("minimum above the maximum") << 8.0f << 2.5f
                                               << "Minimum voltage: 8.00 V in the file, less than 2 V from the other: "
                                                  "OK writes the 0.50 V shown";
}

void TestZa10j02Form::coupledVoltagesAreSaid()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(QString, said);
    ParamFormFixture f;
    QIn10VModule *module = newModule(f);
    module->setVoltMax(max);
    module->setVoltMin(min);
    // Confirms that the model holds the pair exactly as given, even with the minimum above the
    // maximum, so that any correction seen later comes from the dialog.
    QCOMPARE(module->getVoltMin(), min);
    QCOMPARE(module->getVoltMax(), max);
    za10j02form d(nullptr, module->getIn10VIo(), &f.oif());
    const auto *notes = d.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
    // A label that does not exist and one that is hidden both count as no note. isHidden() is used
    // because the dialog is never shown here, and isVisible() would be false for every label.
    const QString shown = notes && !notes->isHidden() ? notes->text() : QString();
    // Drops the first line, the heading, and keeps the rest; an empty text stays empty.
    QCOMPARE(shown.section(QLatin1Char('\n'), 1), said);
    // Read as item data before OK, so the module is compared with the value behind the box and not
    // with its two-decimal text.
    const float shownMin = combo(d, "comboBoxVoltMin")->currentData().toFloat();
    const float shownMax = combo(d, "comboBoxVoltMax")->currentData().toFloat();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getVoltMin(), shownMin);
    QCOMPARE(module->getVoltMax(), shownMax);
    // Ties the note to the facts in both directions: it is absent exactly when the boxes carry the
    // stored values. The 0.3 and 9.9 row therefore requires the off-grid values themselves as
    // data, not their nearest grid items.
    QCOMPARE(said.isEmpty(), shownMin == min && shownMax == max);
}

// Supplies main() with the application object that widgets and the active modal window need. The
// moc output is included after it because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestZa10j02Form)
#include "tst_za10j02form.moc"
