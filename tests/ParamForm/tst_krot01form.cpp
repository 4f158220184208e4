/*
 * Drives the krot01form dialog through its child widgets and checks what reaches the pulse module
 * behind it and what a simulated module on the bus is asked. Each test starts from a fresh module
 * with three inputs and a combination, and sets its records before building the dialog, because
 * the constructor fills the editors. The first tests stay between dialog and module: contents,
 * refusals, writing, Cancel and names. The later ones put a simulated module with the same serial
 * behind the fixture's master and follow the counter read that starts when the dialog is built.
 * Inputs count from 0 in the module but from 1 in widget names, combo data and bus requests.
 */
#include <QtTest>

#include "badbus.h"
#include "enginehold.h"
#include "notsentscene.h"

#include "krot01form.h"
#include "logcapture.h"
#include "paramformfixture.h"
#include "simoutputmodule.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"

#include "IoObj/qpulsecombinationio.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/qpulsemodule.h"
#include "myframedecenum.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using E = MyFrameDecEnum;

namespace {

// Joins stem and number into an object name, so "spinBoxPulses" and 1 find "spinBoxPulses1". In
// the type, pulses, value and unit rows, 1 to 3 are the inputs and 4 is the combination.
template <typename T> T *row(const QWidget &d, const char *stem, int n)
{
    return child<T>(d, qPrintable(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n)));
}

// Selects by item data, not by position, because the sensor lists shrink and an entry's index
// moves. A missing value fails the test, but QVERIFY2 returns from this helper only, so the caller
// still runs on with the combo unchanged.
void choose(QComboBox *combo, int data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item %1 in %2").arg(data).arg(combo->objectName())));
    combo->setCurrentIndex(index);
}

// Keeps the order of display and any duplicates, so comparing with a literal list checks the
// sequence as well as the content.
QList<int> dataOf(const QComboBox *combo)
{
    QList<int> out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i).toInt();
    return out;
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so no row sees what
// another one wrote. A slot ending in _data supplies the rows of the test it is named after.
class TestKrot01Form : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheModule();
    void sensorsAreChosenOnce();
    void okRefusals_data();
    void okRefusals();
    void combinationIsWritten();
    void unchangedOkKeepsWhatTheEditorsCannotShow();
    void cancelWritesNothing();
    void namesTakeWhatTheRecordsKeep();
    void exits();
    void countersAreRead_data();
    void countersAreRead();
    void onlyTheAnswerMovesTheReadOn();
    void readOutlivesAFailedRetry();
    void countersUnderABadBus_data() { addBadBusRows(true); }
    void countersUnderABadBus();
    void notSentEndsTheReadForItsOwnRequestOnly_data();
    void notSentEndsTheReadForItsOwnRequestOnly();

private:
    // Takes an index from 0, so input(0) belongs to the widgets ending in 1. The cast gives null
    // for an IO of another type, and the tests use the result unchecked.
    QPulseIo *input(int i) const { return dynamic_cast<QPulseIo *>(m_module->getIo(i)); }
    // The combination is the IO after the three inputs, at index 3, while its widgets end in 4.
    QPulseCombinationIo *combination() const { return dynamic_cast<QPulseCombinationIo *>(m_module->getIo(3)); }
    void meter(int i, int type, quint16 pulses, quint16 value, const QString &unit);
    ParamFormFixture *m_f = nullptr;
    // Handed to the fixture's installation in init; cleanup deletes only the fixture.
    QPulseModule *m_module = nullptr;
};

// The serial has the module type in its top byte and the number 4 below it. The simulated modules
// take their serial from this module, which is how the requests reach them.
void TestKrot01Form::init()
{
    m_f = new ParamFormFixture;
    // the factory offers no pulse counter: the module comes as a file or a scan brings it
    m_module = QBaseModule::make<QPulseModule>(quint32(QBaseModuleDefs::TypeOkrota01) << 24 | 4, QVersionNumber(2));
    m_f->oif().addModule(m_module);
    m_module->setName(QStringLiteral("meters"));
    for (int i = 0; i < 3; ++i)
        input(i)->setName(QStringLiteral("in%1").arg(i + 1));
    combination()->setName(QStringLiteral("sum"));
    // Adding and naming are only preparation, so the installation starts each test as unmodified.
    m_f->oif().setModified(false);
}

void TestKrot01Form::cleanup()
{
    delete m_f;
}

// Sets the type and the ratio of input i, counted from 0. The time unit is left alone, which is
// why combinationIsWritten can still expect 0 there for an input prepared here.
void TestKrot01Form::meter(int i, int type, quint16 pulses, quint16 value, const QString &unit)
{
    QVERIFY(input(i)->setPulseType(type));
    input(i)->setPulses(pulses);
    input(i)->setAmount(value);
    input(i)->setUnit(unit);
}

void TestKrot01Form::showsTheModule()
{
    meter(0, 2, 100, 1, QStringLiteral("m3"));
    QVERIFY(input(1)->setPulseType(1));
    krot01form d(nullptr, m_module, m_f->engine());
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of OKROTA01"));
    QCOMPARE(child<QLineEdit>(d, "lEModuleName")->text(), QStringLiteral("meters"));
    QCOMPARE(child<QLabel>(d, "labelModuleName")->text(), QStringLiteral("meters"));
    QCOMPARE(child<QLabel>(d, "labelModuleType")->text(), QStringLiteral("OKROTA01"));
    // Entries 1 and 255 are offered for an input but not for the combination. Type 1 makes an
    // input part of the combination, so the combination itself cannot have it.
    QCOMPARE(dataOf(row<QComboBox>(d, "comboBoxType", 1)), (QList<int>{0, 1, 2, 3, 4, 5, 6, 255}));
    QCOMPARE(dataOf(row<QComboBox>(d, "comboBoxType", 4)), (QList<int>{0, 2, 3, 4, 5, 6}));
    QCOMPARE(dataOf(row<QComboBox>(d, "comboBoxTUnit", 4)), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(dataOf(child<QComboBox>(d, "comboBoxPlusOuMoins1")), (QList<int>{1, 2}));
    QCOMPARE(row<QComboBox>(d, "comboBoxType", 1)->currentText(), QStringLiteral("Water"));
    QCOMPARE(row<QSpinBox>(d, "spinBoxPulses", 1)->value(), 100);
    QCOMPARE(row<QLineEdit>(d, "lineEditMeasurmentUnit", 1)->text(), QStringLiteral("m3"));
    // The limit belongs to the row: input 1 stops at 1000 where input 2 goes to 10000. A larger
    // stored number is therefore displayed cut down, a case
    // unchangedOkKeepsWhatTheEditorsCannotShow relies on.
    QCOMPARE(row<QSpinBox>(d, "spinBoxPulses", 1)->maximum(), 1000);
    QCOMPARE(row<QSpinBox>(d, "spinBoxPulses", 2)->maximum(), 10000);
    QCOMPARE(row<QLineEdit>(d, "lineEditMeasurmentUnit", 1)->maxLength(), 15);
    // metered inputs have their editors; unused ones and inputs of the combination do not
    QVERIFY(row<QSpinBox>(d, "spinBoxPulses", 1)->isEnabled());
    // Input 2 was given type 1 above and input 3 still has type 0, so these two lines cover both
    // reasons for a locked row.
    QVERIFY(!row<QSpinBox>(d, "spinBoxPulses", 2)->isEnabled());
    QVERIFY(!row<QSpinBox>(d, "spinBoxValue", 3)->isEnabled());
    QVERIFY(!child<QWidget>(d, "groupBoxSensorcombination")->isEnabled());
    // The group opens as soon as a type is chosen for the combination; no Ok is needed in between.
    choose(row<QComboBox>(d, "comboBoxType", 4), 3);
    QVERIFY(child<QWidget>(d, "groupBoxSensorcombination")->isEnabled());
    // The dialog is never shown here, so isVisible() would be false for every child. isHidden() is
    // true only for a widget that was hidden itself.
    QVERIFY(child<QWidget>(d, "groupBoxValue")->isHidden());
}

// Each list leaves out what the other two have chosen, while 0, "Available", stays in all of them.
// With 2 taken by the first and 3 by the second, the third is left with 0 and 1; setting the first
// back to 0 returns 2 to it.
void TestKrot01Form::sensorsAreChosenOnce()
{
    krot01form d(nullptr, m_module, m_f->engine());
    auto *s1 = child<QComboBox>(d, "comboBoxSensorName1");
    auto *s2 = child<QComboBox>(d, "comboBoxSensorName2");
    auto *s3 = child<QComboBox>(d, "comboBoxSensorName3");
    QCOMPARE(dataOf(s1), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(s1->itemText(0), QStringLiteral("Available"));
    // Index and data agree only while the list is complete, so this text is checked before
    // anything is chosen.
    QCOMPARE(s1->itemText(2), QStringLiteral("in2"));
    choose(s1, 2);
    QCOMPARE(dataOf(s2), (QList<int>{0, 1, 3}));
    QCOMPARE(dataOf(s3), (QList<int>{0, 1, 3}));
    choose(s2, 3);
    QCOMPARE(dataOf(s1), (QList<int>{0, 1, 2}));
    QCOMPARE(dataOf(s3), (QList<int>{0, 1}));
    choose(s1, 0);
    QCOMPARE(dataOf(s3), (QList<int>{0, 1, 2}));
    // Rebuilding the lists must not lose a choice already made. It is compared by data because the
    // entry's index may have moved.
    QCOMPARE(s2->currentData().toInt(), 3);
}

// Every row describes input 1 only. The test always sets the combination to type 2 with 20 pulses
// and value 1, so a sensor row is accepted or refused by how it compares with 20 and 1.
void TestKrot01Form::okRefusals_data()
{
    QTest::addColumn<int>("type");        // of input 1
    QTest::addColumn<int>("pulses");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("sensorPosition"); // input 1 chosen there; 0: none
    QTest::addColumn<QString>("shown");      // empty: accepted
    QTest::addColumn<QString>("focus");
    // A zero in either field is refused with the same text; only the focus tells which field was
    // missing.
    QTest::newRow("no value") << 2 << 10 << 0 << 0 << "Please enter a value for input in1" << "spinBoxValue1";
    QTest::newRow("no pulses") << 2 << 0 << 5 << 0 << "Please enter a value for input in1" << "spinBoxPulses1";
    // Type 0 means the input is not metered, so its zeros are no reason to refuse.
    QTest::newRow("unused input") << 0 << 0 << 0 << 0 << QString() << QString();
    // the editors of an input of the combination are locked, so none takes the focus
    QTest::newRow("input of the combination, no value")
        << 1 << 10 << 0 << 0 << "Please enter a value for input in1" << QString();
    QTest::newRow("input of the combination, no pulses")
        << 1 << 0 << 5 << 0 << "Please enter a value for input in1" << QString();
    QTest::newRow("input of the combination with its ratio") << 1 << 10 << 5 << 0 << QString() << QString();
    // Input 1 has 10 pulses against the combination's 20. The same mismatch at the second
    // position, in the next row, is told in different words, so the position matters to the
    // expected text.
    QTest::newRow("first sensor, other pulses")
        << 2 << 10 << 1 << 1 << "All combinations in configuration must have the same configuration." << QString();
    QTest::newRow("second sensor, other pulses")
        << 2 << 10 << 1 << 2 << "All inputs in combination must have the same configuration." << QString();
    QTest::newRow("third sensor, other value")
        << 2 << 20 << 3 << 3 << "All combinations in configuration must have the same configuration." << QString();
    // 20 pulses and value 1 equal the combination's, so the choice is accepted.
    QTest::newRow("sensor like the combination") << 2 << 20 << 1 << 2 << QString() << QString();
}

// A refused Ok leaves the whole module as it was, its name included.
void TestKrot01Form::okRefusals()
{
    QFETCH(int, type);
    QFETCH(int, pulses);
    QFETCH(int, value);
    QFETCH(int, sensorPosition);
    QFETCH(QString, shown);
    QFETCH(QString, focus);
    RecordingPrompts prompts;
    krot01form d(nullptr, m_module, m_f->engine());
    // The refused rows check that the dialog is still visible, which says something only if it was
    // shown before.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Every row renames the module, so a refused Ok that had already written part of its fields
    // would be noticed by the name.
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("renamed"));
    choose(row<QComboBox>(d, "comboBoxType", 1), type);
    // setValue also works on a locked editor, so the rows with type 1 can set numbers a user could
    // not type.
    row<QSpinBox>(d, "spinBoxPulses", 1)->setValue(pulses);
    row<QSpinBox>(d, "spinBoxValue", 1)->setValue(value);
    choose(row<QComboBox>(d, "comboBoxType", 4), 2);
    row<QSpinBox>(d, "spinBoxPulses", 4)->setValue(20);
    row<QSpinBox>(d, "spinBoxValue", 4)->setValue(1);
    if (sensorPosition)
        choose(row<QComboBox>(d, "comboBoxSensorName", sensorPosition), 1);
    // Only what Ok itself says counts, not a prompt raised while the fields were being filled.
    prompts.shown.clear();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    if (shown.isEmpty()) {
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join('|')));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(m_module->getName(), QStringLiteral("renamed"));
        return;
    }
    // Exactly one prompt is expected: the first problem found ends the check, and the user is not
    // told several things at once.
    QCOMPARE(prompts.shown, QStringList{shown});
    QVERIFY(d.isVisible());
    if (!focus.isEmpty())
        QCOMPARE(d.focusWidget(), child<QWidget>(d, qPrintable(focus)));
    QCOMPARE(m_module->getName(), QStringLiteral("meters"));
    // Both types are still the 0 they were created with, although the dialog had other choices for
    // them when Ok was refused.
    QCOMPARE(input(0)->getPulseType(), 0);
    QCOMPARE(combination()->getPulseType(), 0);
}

void TestKrot01Form::combinationIsWritten()
{
    // Input 3 is metered beforehand with the same 20 pulses and value 1 the combination gets
    // below; a different ratio would make Ok refuse.
    meter(2, 3, 20, 1, QStringLiteral("kWh"));
    // Input 1 is not chosen as a sensor, so Ok has to clear this sign to 0 and not merely set the
    // signs of the new members.
    input(0)->setCombinationSign(2); // left over from an older combination
    krot01form d(nullptr, m_module, m_f->engine());
    choose(row<QComboBox>(d, "comboBoxType", 4), 3);
    choose(row<QComboBox>(d, "comboBoxTUnit", 4), 2);
    row<QSpinBox>(d, "spinBoxPulses", 4)->setValue(20);
    row<QSpinBox>(d, "spinBoxValue", 4)->setValue(1);
    row<QLineEdit>(d, "lineEditMeasurmentUnit", 4)->setText(QStringLiteral("kWh"));
    choose(child<QComboBox>(d, "comboBoxSensorName1"), 2);
    choose(child<QComboBox>(d, "comboBoxSensorName2"), 3);
    // This combo gives the sign of the second sensor: data 2 here becomes sign 2 on input 3, while
    // the first sensor, input 2, gets 1.
    choose(child<QComboBox>(d, "comboBoxPlusOuMoins1"), 2);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(combination()->getMemberCount(), 2);
    // No member has index 9, so a getMember that left the variable untouched would fail the
    // comparison. The sensors chosen as 2 and 3 are stored as 1 and 2, counted from 0.
    quint8 index = 9;
    QVERIFY(combination()->getMember(0, index));
    QCOMPARE(index, quint8(1));
    QVERIFY(combination()->getMember(1, index));
    QCOMPARE(index, quint8(2));
    QCOMPARE(input(0)->getCombinationSign(), 0);
    QCOMPARE(input(1)->getCombinationSign(), 1);
    QCOMPARE(input(2)->getCombinationSign(), 2);
    // an unused input becomes part of the combination and meters as it does
    QCOMPARE(input(1)->getPulseType(), 1);
    QCOMPARE(input(1)->getPulses(), quint16(20));
    QCOMPARE(input(1)->getTimeUnit(), 2);
    QCOMPARE(input(1)->getUnit(), QStringLiteral("kWh"));
    // a metered one keeps its own settings
    QCOMPARE(input(2)->getPulseType(), 3);
    // The combination's time unit is 2, so the 0 here shows that its settings were not copied over
    // an input that already had its own.
    QCOMPARE(input(2)->getTimeUnit(), 0);

    // opened again, the dialog shows the same combination
    krot01form again(nullptr, m_module, m_f->engine());
    QCOMPARE(child<QComboBox>(again, "comboBoxSensorName1")->currentData().toInt(), 2);
    QCOMPARE(child<QComboBox>(again, "comboBoxSensorName2")->currentData().toInt(), 3);
    QCOMPARE(child<QComboBox>(again, "comboBoxPlusOuMoins1")->currentData().toInt(), 2);
    QCOMPARE(child<QComboBox>(again, "comboBoxSensorName3")->currentData().toInt(), 0);
}

// Every value stored here is outside what its editor can hold: types and time units missing from
// the lists, pulses above the maximum, a unit of 40 characters for a box of 15. Ok must write only
// fields the user changed, or the shortened display would replace the record.
void TestKrot01Form::unchangedOkKeepsWhatTheEditorsCannotShow()
{
    QVERIFY(combination()->setPulseType(255));
    QVERIFY(combination()->setTimeUnit(254));
    combination()->setPulses(20000);
    meter(0, 2, 5000, 2000, QString(40, QLatin1Char('u')));
    QVERIFY(input(0)->setTimeUnit(255));
    krot01form d(nullptr, m_module, m_f->engine());
    // A type that is not in the list leaves the combo with no selection rather than with a wrong
    // one.
    QCOMPARE(row<QComboBox>(d, "comboBoxType", 4)->currentIndex(), -1);
    // The spin box cuts 5000 down to its maximum of 1000; the record must still hold 5000 after
    // Ok.
    QCOMPARE(row<QSpinBox>(d, "spinBoxPulses", 1)->value(), 1000);
    // One real change, so that Ok does write something while the untouched fields stay as they
    // were.
    row<QLineEdit>(d, "linePulseIoName", 1)->setText(QStringLiteral("water"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(input(0)->getName(), QStringLiteral("water"));
    QCOMPARE(combination()->getPulseType(), 255);
    QCOMPARE(combination()->getTimeUnit(), 254);
    QCOMPARE(combination()->getPulses(), quint16(20000));
    QCOMPARE(input(0)->getPulses(), quint16(5000));
    QCOMPARE(input(0)->getAmount(), quint16(2000));
    QCOMPARE(input(0)->getTimeUnit(), 255);
    QCOMPARE(input(0)->getUnit(), QString(40, QLatin1Char('u')));
    // a field the user changes is written
    krot01form changed(nullptr, m_module, m_f->engine());
    // 800 is in range and differs from the displayed 1000, so it counts as a change and replaces
    // the stored 5000.
    row<QSpinBox>(changed, "spinBoxPulses", 1)->setValue(800);
    clickButton(changed, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(input(0)->getPulses(), quint16(800));
}

// Changes a text, a type and a sensor choice, then expects the name, type 0 and an empty
// combination as before: edits stay in the widgets until Ok.
void TestKrot01Form::cancelWritesNothing()
{
    krot01form d(nullptr, m_module, m_f->engine());
    child<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("x"));
    choose(row<QComboBox>(d, "comboBoxType", 2), 4);
    choose(child<QComboBox>(d, "comboBoxSensorName1"), 2);
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getName(), QStringLiteral("meters"));
    QCOMPARE(input(1)->getPulseType(), 0);
    QCOMPARE(combination()->getMemberCount(), 0);
}

// The module's and the counters' records keep 63 characters of a name: each
// box takes them, "é" among them, and refuses the next one.
void TestKrot01Form::namesTakeWhatTheRecordsKeep()
{
    krot01form d(nullptr, m_module, m_f->engine());
    // Four accented letters and 60 "n" make 64 characters, one too many. The 63 that fit take 67
    // bytes in UTF-8, so a limit counted in bytes would stop too early.
    const QString typed = QString::fromUtf8("éàçü") + QString(60, QLatin1Char('n'));
    for (const char *box : {"lEModuleName", "linePulseIoName1", "lineEditCombination"}) {
        QLineEdit *edit = child<QLineEdit>(d, box);
        edit->clear();
        // The text is typed key by key because QLineEdit applies a validator to typed input but
        // not to setText.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(edit->text(), typed.left(63));
    }
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // what the boxes showed comes back from the file
    MyOifManager reopened;
    // Saves the installation and opens it in a second manager, so the names compared below have
    // passed through the file format and are not those still in memory.
    QVERIFY(openOifBytes(reopened, saveOifBytes(m_f->oif())));
    QBaseModule *back = reopened.getModuleBySerial(m_module->getSerial());
    QVERIFY(back);
    QCOMPARE(back->getName(), typed.left(63));
    QCOMPARE(back->getIo(0)->getName(), typed.left(63));
    QCOMPARE(back->getIo(3)->getName(), typed.left(63));
}

// A dialog that lacks its engine or its module must end by itself with Rejected: the first case is
// told in a prompt, the second in the log. Nothing here closes it, as the timers' bodies are
// empty.
void TestKrot01Form::exits()
{
    {
        RecordingPrompts prompts;
        krot01form d(nullptr, m_module, nullptr);
        QTimer::singleShot(0, &d, [] {});
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(prompts.shown, QStringList{"Please open a communication port."});
    }
    {
        LogCapture log;
        krot01form d(nullptr, nullptr, m_f->engine());
        QTimer::singleShot(0, &d, [] {});
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(log.contains(QStringLiteral("Error: Io 0 not found")));
    }
}

void TestKrot01Form::countersAreRead_data()
{
    QTest::addColumn<QList<int>>("used"); // inputs 1..3 with a type
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("repeatsFrameCounter");
    QTest::addColumn<QList<QByteArray>>("requests"); // input, kind
    // For each input, kind 1 is asked before kind 0. The explicit length is needed where the
    // second byte is zero, since a plain literal would end there.
    const QList<QByteArray> inputs1And3{"\x01\x01", QByteArray("\x01\x00", 2), "\x03\x01", QByteArray("\x03\x00", 2)};
    QTest::newRow("inputs 1 and 3") << QList<int>{1, 3} << true << true << inputs1And3;
    // the answer's first byte is not read: 00 there is an answer all the same
    QTest::newRow("answers starting 00") << QList<int>{1, 3} << true << false << inputs1And3;
    QTest::newRow("input 2") << QList<int>{2} << true << true
                             << QList<QByteArray>{"\x02\x01", QByteArray("\x02\x00", 2)};
    // With no input in use, no counter is asked for, yet the module's presence is still requested
    // once, as the test checks for every connected row.
    QTest::newRow("none used") << QList<int>{} << true << true << QList<QByteArray>{};
    QTest::newRow("link down") << QList<int>{1} << false << true << QList<QByteArray>{};
}

void TestKrot01Form::countersAreRead()
{
    QFETCH(QList<int>, used);
    QFETCH(bool, connected);
    QFETCH(bool, repeatsFrameCounter);
    QFETCH(QList<QByteArray>, requests);
    if (connected)
        QVERIFY(m_f->connect());
    // The types must be set before the dialog is built, because the read at opening asks only for
    // the inputs in use.
    for (int n : used)
        meter(n - 1, 2, 1, 1, QStringLiteral("m3"));
    auto *sim = new SimOutputModule(m_module->getSerial(), 2);
    sim->setRepeatsFrameCounter(repeatsFrameCounter);
    const QDateTime when(QDate(2024, 3, 5), QTime(8, 30, 0));
    for (int n = 1; n <= 3; ++n) {
        // Kind 1 is the partial counter and kind 0 the absolute one. Adding n gives each input its
        // own number, so an answer stored under the wrong input would show.
        sim->setCounter(n, 1, 200 + n, when);
        sim->setCounter(n, 0, 0x0102030405060708ull + n, when);
    }
    m_f->master().addModule(sim);
    krot01form d(nullptr, m_module, m_f->engine());
    if (connected)
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsOf(E::COREADLOCALADR).size(), 1, 10000);
    if (!requests.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsOf(E::CODATAPULSE).size(), requests.size(), 10000);
    // The absolute counter of the last used input is the last value read, so once it is non-zero
    // the whole read is over. Without a link it has to stay 0.
    if (!used.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(input(used.last() - 1)->getAbsoluteCounter() != 0, connected, connected ? 10000 : 300);
    else
        QTest::qWait(300);
    const QList<QByteArray> sent = sim->requestsOf(E::CODATAPULSE);
    QCOMPARE(sent.size(), requests.size());
    for (int i = 0; i < sent.size(); ++i) {
        // Byte 0 is a running number and is checked separately; the rest is 03, the input and the
        // kind. The absolute counter of input 3 is thus asked with 03 03 00 after the number.
        QCOMPARE(sent.at(i).mid(1), QByteArray("\x03", 1) + requests.at(i));
        // Each request's number is one above the previous one; the cast lets 255 be followed by 0.
        if (i > 0)
            QCOMPARE(quint8(sent.at(i).at(0)), quint8(sent.at(i - 1).at(0) + 1));
    }
    // Goes over the unused inputs too: their counters must stay 0 and their labels "-". A read one
    // shows, for input 1, "201 m3 (05/03/24)", with the day first.
    for (int n = 1; n <= 3; ++n) {
        const bool read = connected && used.contains(n);
        QCOMPARE(input(n - 1)->getPartialCounter(), read ? quint64(200 + n) : 0u);
        QCOMPARE(row<QLabel>(d, "labelPartialCounter", n)->text(),
                 read ? QStringLiteral("%1 m3 (05/03/24)").arg(200 + n) : QStringLiteral("-"));
    }
}

// While a counter is awaited, a refusal or another counter frame is not its
// answer; a request the module never answers ends the read.
// A retry that could not be written is told while the engine still waits
// and sends again: the answer to the next try still counts.
void TestKrot01Form::readOutlivesAFailedRetry()
{
    QVERIFY(m_f->connect());
    meter(0, 2, 1, 1, QStringLiteral("m3"));
    auto *sim = new SimOutputModule(m_module->getSerial(), 2);
    sim->setCounter(1, 1, 201, QDateTime(QDate(2024, 3, 5), QTime(8, 30, 0)));
    // Silence leaves the first request unanswered, which keeps the engine waiting while the
    // failure is reported.
    sim->setSilent(E::CODATAPULSE);
    m_f->master().addModule(sim);
    krot01form d(nullptr, m_module, m_f->engine());
    QTRY_COMPARE_WITH_TIMEOUT(sim->requestsOf(E::CODATAPULSE).size(), 1, 10000);
    QVERIFY(m_f->engine()->isWaiting());
    MyFrameDec asked;
    // Rebuilt from the bytes really sent, so the error names the read's own request and not some
    // other frame.
    asked.setCommandAndData(E::CODATAPULSE, sim->requestsOf(E::CODATAPULSE).first());
    // what the engine tells when a retry's write fails and its wait goes on
    emit m_f->engine()->errorSendFrame(MyTreatComPc::ErrorTaskComFail, asked);
    // The module answers again, so the engine's next try brings the counter. 201 can be stored
    // only if the read was still waiting for it.
    sim->setSilent(E::CODATAPULSE, false);
    QTRY_COMPARE_WITH_TIMEOUT(input(0)->getPartialCounter(), quint64(201), 10000);
}

void TestKrot01Form::onlyTheAnswerMovesTheReadOn()
{
    QVERIFY(m_f->connect());
    meter(0, 2, 1, 1, QStringLiteral("l"));
    meter(1, 2, 1, 1, QStringLiteral("l"));
    auto *sim = new SimOutputModule(m_module->getSerial(), 2);
    // The module never answers; every frame the dialog takes as an answer is emitted by the test
    // itself.
    sim->setSilent(E::CODATAPULSE);
    m_f->master().addModule(sim);
    QSignalSpy errors(m_f->engine(), &MyTreatComPc::errorSendFrame);
    krot01form d(nullptr, m_module, m_f->engine());
    QTRY_VERIFY_WITH_TIMEOUT(!sim->requestsOf(E::CODATAPULSE).isEmpty(), 10000);
    const QByteArray request = sim->requestsOf(E::CODATAPULSE).first();
    // An answer for the wrong request: next running number, 4 in byte 1 where a request has 3,
    // input 2 and kind 1. The counter ends in byte 11, where C8 is 200.
    QByteArray other(19, '\0');
    other[0] = char(quint8(request.at(0)) + 1);
    other[1] = 4;
    other[2] = 2;
    other[3] = 1;
    other[11] = char(0xC8);
    emit m_f->engine()->newFrameReceived(frameOf(E::CODATAPULSE, other));
    emit m_f->engine()->newFrameReceived(frameOf(E::CONACK, QByteArray(1, '\x0D')));
    // Input 2 is in use but not the one being asked, so its 200 must not be stored. The signals
    // reach the dialog directly, so no waiting is needed.
    QCOMPARE(input(1)->getPartialCounter(), 0u);
    // the real answer, counter bytes 00 .. 00 C8
    QByteArray answer = other;
    // Only the number and the input are changed to those of the request; the kind is already 1 and
    // the counter 200.
    answer[0] = request.at(0);
    answer[2] = 1;
    emit m_f->engine()->newFrameReceived(frameOf(E::CODATAPULSE, answer));
    QCOMPARE(input(0)->getPartialCounter(), quint64(200));
    // The accepted answer moves the read on to its second request, the one that is then left to
    // time out.
    QTRY_COMPARE(sim->requestsOf(E::CODATAPULSE).size(), 2);
    // the module stays silent: the engine gives up, the read ends, and a
    // late answer is no longer taken
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 20000);
    QByteArray late = answer;
    // Carries the last request's number and kind 0, so it would be the right answer if the read
    // were still waiting. The absolute counter staying 0 shows that the read had ended.
    late[0] = sim->requestsOf(E::CODATAPULSE).last().at(0);
    late[3] = 0;
    emit m_f->engine()->newFrameReceived(frameOf(E::CODATAPULSE, late));
    QCOMPARE(input(0)->getAbsoluteCounter(), 0u);
}

// Over a bad bus the read at opening ends by the requests' own time-outs,
// never by the dialog's last-resort guard; each counter is the module's or
// stays unread, and a cut-short answer stores nothing.
void TestKrot01Form::countersUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    QVERIFY(m_f->connect());
    // Inputs 1 and 3 are in use and input 2 is not, so a value turning up in input 2 would be a
    // misplaced answer.
    meter(0, 2, 1, 1, QStringLiteral("m3"));
    meter(2, 2, 1, 1, QStringLiteral("m3"));
    auto *sim = new SimOutputModule(m_module->getSerial(), 2);
    const QDateTime when(QDate(2024, 3, 5), QTime(8, 30, 0));
    for (int n = 1; n <= 3; ++n) {
        sim->setCounter(n, 1, 200 + n, when);
        sim->setCounter(n, 0, 1000 + n, when);
    }
    m_f->master().addModule(sim);
    // The fault is in place before the dialog is built, because the read starts with it.
    applyBadBusFault(m_f->master(), fault, 3);
    LogCapture log(false);
    EngineHold hold(m_f->engine());
    krot01form d(nullptr, m_module, m_f->engine());
    QVERIFY(QTest::qWaitFor([&] { return !d.isReading(); }, 20000));
    QVERIFY_LET_GO(hold, m_f->master());
    QStringList shown;
    for (int n : {1, 3}) {
        const quint64 partial = input(n - 1)->getPartialCounter();
        const quint64 absolute = input(n - 1)->getAbsoluteCounter();
        // Under faults that need not end as on a steady link, 0 for "not read" is allowed as well.
        // Any other number, such as one taken from a damaged answer, fails.
        QVERIFY(partial == quint64(200 + n) || (!endsAsOnASteadyLink(fault) && partial == 0));
        QVERIFY(absolute == quint64(1000 + n) || (!endsAsOnASteadyLink(fault) && absolute == 0));
        shown << QStringLiteral("%1/%2").arg(partial).arg(absolute);
    }
    qInfo().noquote() << "TABLE pulse counters |" << QTest::currentDataTag() << "|" << shown.join(", ");
    // This is the guard's log line. A read ended by the guard would also stop reading, so only the
    // log tells the two apart.
    QVERIFY(!log.containsPart(QStringLiteral("No answer from the pulse counter")));
    QCOMPARE(input(1)->getPartialCounter(), quint64(0));
    // Under these faults the read must still succeed in full, so 0 is not accepted here.
    if (endsAsOnASteadyLink(fault) || fault == BadBusFault::DropEveryThird || fault == BadBusFault::Twice
        || fault == BadBusFault::Late || fault == BadBusFault::OutOfOrder)
        QCOMPARE(shown, (QStringList{QStringLiteral("201/1001"), QStringLiteral("203/1003")}));
}

// Covers the read at opening, which first asks whether the module is present, and the one started
// by the Read button, which is caught at a counter request.
void TestKrot01Form::notSentEndsTheReadForItsOwnRequestOnly_data()
{
    QTest::addColumn<NotSentScene::Replaced>("replaced");
    QTest::addColumn<bool>("atOpening"); // the read at opening, or Read's
    QTest::newRow("another sender's frame replaced by Read") << NotSentScene::Replaced::AnotherSenders << false;
    QTest::newRow("its own presence request") << NotSentScene::Replaced::Own << true;
    QTest::newRow("its own counter request") << NotSentScene::Replaced::Own << false;
}

// A counter read takes the place of another sender's write to the module,
// told "not sent": the read goes on to its end. A request of the read's own
// told "not sent" ends it at once, not by the last-resort guard.
void TestKrot01Form::notSentEndsTheReadForItsOwnRequestOnly()
{
    QFETCH(NotSentScene::Replaced, replaced);
    QFETCH(bool, atOpening);
    QVERIFY(m_f->connect());
    meter(0, 2, 1, 1, QStringLiteral("m3"));
    auto *sim = new SimOutputModule(m_module->getSerial(), 2);
    const QDateTime when(QDate(2024, 3, 5), QTime(8, 30, 0));
    sim->setCounter(1, 1, 201, when);
    sim->setCounter(1, 0, 1001, when);
    m_f->master().addModule(sim);
    QScopedPointer<krot01form> d;
    // Building the dialog starts a read, so it is put off: for the row at opening, that
    // construction is the very action under test.
    const auto open = [&] { d.reset(new krot01form(nullptr, m_module, m_f->engine())); };
    if (!atOpening) {
        open();
        QVERIFY(QTest::qWaitFor([&] { return !d->isReading(); }, 20000));
        QCOMPARE(input(0)->getAbsoluteCounter(), quint64(1001));
        // The first read has stored 201 and 1001. The new numbers make a finished second read
        // distinguishable from values that were merely kept.
        sim->setCounter(1, 1, 301, when);
        sim->setCounter(1, 0, 1301, when);
    }
    // These are 0 for the row at opening, and 201 and 1001 once the first read is done.
    const quint64 partialBefore = input(0)->getPartialCounter();
    const quint64 absoluteBefore = input(0)->getAbsoluteCounter();
    LogCapture log(false);
    const auto start = [&] {
        if (atOpening)
            open();
        else
            child<QPushButton>(*d, "pushButtonRead")->click();
    };
    // Tells when the read's own request is the one the engine awaits: the presence request at
    // opening, a counter request after Read.
    const auto awaiting = [&] {
        return m_f->engine()->getAwaitedFrame().getCommand() == (atOpening ? E::COREADLOCALADR : E::CODATAPULSE);
    };
    QVERIFY(NotSentScene::play(m_f->engine(), m_f->master(), m_module, replaced, start, awaiting).isValid());
    const bool own = replaced == NotSentScene::Replaced::Own;
    // No waiting here: when its own request was not sent, the read must already be over as play
    // returns. For another sender's frame it may still be running, hence the wait below.
    if (own)
        QVERIFY(!d->isReading());
    QVERIFY(QTest::qWaitFor([&] { return !d->isReading(); }, 20000));
    QVERIFY(!log.containsPart(QStringLiteral("No answer from the pulse counter")));
    // A read cut short keeps the earlier numbers, while one that only displaced another sender's
    // frame ends with the new 301 and 1301.
    QCOMPARE(input(0)->getPartialCounter(), own ? partialBefore : quint64(301));
    QCOMPARE(input(0)->getAbsoluteCounter(), own ? absoluteBefore : quint64(1301));
}

// Supplies the main function with the application object the widgets need. The .moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestKrot01Form)
#include "tst_krot01form.moc"
