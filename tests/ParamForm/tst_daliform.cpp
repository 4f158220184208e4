#include <QtTest>

#include "daliform.h"
#include "logcapture.h"
#include "myvoiceassistantioconfig.h"
#include "myvoiceassistantioconfigform.h"
#include "oiftestaccess.h"
#include "paramformfixture.h"

#include "IoObj/qdaliio.h"
#include "ModuleObj/qintdalimodule.h"
#include "ovbytes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

namespace {

struct DaliBench {
    ParamFormFixture f;
    QIntDaliModule *module = nullptr;
    QDaliIo *io = nullptr;

    bool open()
    {
        module = f.addModule<QIntDaliModule>(QBaseModuleDefs::TypeOwoskefa01, 3, QVersionNumber(1));
        if (!module)
            return false;
        io = QBaseIo::make<QDaliIo>(module, 0);
        io->setName(QStringLiteral("ceiling"));
        io->setDimRangeLow(85);
        io->setDimRangeHigh(254);
        io->setMaxValue(254);
        io->setMinValue(40);
        io->setResetValue(200);
        io->setMemoLastValue(true);
        return MyOifManagerTestAccess::addDaliIo(*module, io);
    }
};

// The output given levels as another writer may store them, out of the
// order its own rules keep.
void storeRaw(QDaliIo *io, int max, int min, int reset)
{
    OWosKEFAIO record;
    QVERIFY(io->ov2_getParamTable(QDaliIo::kParamTable, qintptr(&record), nullptr));
    OvBytes::putU8(record.bytes(), OWosKEFAIO::kMaxValue, quint8(max));
    OvBytes::putU8(record.bytes(), OWosKEFAIO::kMinValue, quint8(min));
    OvBytes::putU8(record.bytes(), OWosKEFAIO::kResetValue, quint8(reset));
    QVERIFY(io->ov2_setParamFromStruct(QDaliIo::kParamTable, qintptr(&record), nullptr));
}

void enter(const daliform &d, int max, int min, int reset)
{
    child<QSpinBox>(d, "spinBoxMax")->setValue(max);
    child<QSpinBox>(d, "spinBoxMin")->setValue(min);
    child<QSpinBox>(d, "spinBoxReset")->setValue(reset);
}

} // namespace

class TestDaliForm : public QObject
{
    Q_OBJECT
private slots:
    void showsTheOutput();
    void levelsWrittenInOrder_data();
    void levelsWrittenInOrder();
    void resetCheckUsesStoredMinimum();
    void levelsOutOfOrderAreSaid_data();
    void levelsOutOfOrderAreSaid();
    void cancelWritesNothing();
};

void TestDaliForm::showsTheOutput()
{
    DaliBench b;
    QVERIFY(b.open());
    daliform d(nullptr, b.io, b.f.engine());
    QCOMPARE(child<QLineEdit>(d, "lineEditIoName")->text(), QStringLiteral("ceiling"));
    QCOMPARE(child<QLabel>(d, "labelDimmingRange")->text(), QStringLiteral("Dimming range: 85 - 254"));
    QCOMPARE(child<QSpinBox>(d, "spinBoxMax")->value(), 254);
    QCOMPARE(child<QSpinBox>(d, "spinBoxMin")->value(), 40);
    QCOMPARE(child<QSpinBox>(d, "spinBoxReset")->value(), 200);
    QCOMPARE(child<QSpinBox>(d, "spinBoxReset")->maximum(), 255);
    QVERIFY(child<QCheckBox>(d, "checkBoxMemo")->isChecked());
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabSettings"));
    // the voice-assistant form is on its tab whether or not the output is offered
    QCOMPARE(d.voiceForm()->parentWidget(), child<QWidget>(d, "tabVoiceAssist"));
    const bool offered = MyVoiceAssistantIoConfig::isIoTypeCompatible(b.io->getTypeIo(), b.io->getTypeModuleOfParent());
    QCOMPARE(child<QTableView>(*d.voiceForm(), "tableView")->model()->rowCount(), offered ? 1 : 0);
}

void TestDaliForm::levelsWrittenInOrder_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("reset");
    QTest::addColumn<int>("storedMax");
    QTest::addColumn<int>("storedMin");
    QTest::addColumn<int>("storedReset");
    QTest::newRow("minimum above maximum") << 100 << 150 << 120 << 150 << 150 << 150;
    QTest::newRow("reset off stays off") << 200 << 50 << 0 << 200 << 50 << 0;
    QTest::newRow("reset above maximum") << 200 << 50 << 250 << 200 << 50 << 200;
    QTest::newRow("within range") << 220 << 60 << 100 << 220 << 60 << 100;
}

void TestDaliForm::levelsWrittenInOrder()
{
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(int, reset);
    QFETCH(int, storedMax);
    QFETCH(int, storedMin);
    QFETCH(int, storedReset);
    DaliBench b;
    QVERIFY(b.open());
    daliform d(nullptr, b.io, b.f.engine());
    enter(d, max, min, reset);
    child<QCheckBox>(d, "checkBoxMemo")->setChecked(false);
    child<QLineEdit>(d, "lineEditIoName")->setText(QStringLiteral("wall"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(b.io->getMaxValue()), storedMax);
    QCOMPARE(int(b.io->getMinValue()), storedMin);
    QCOMPARE(int(b.io->getResetValue()), storedReset);
    QVERIFY(!b.io->isMemoLastValue());
    QCOMPARE(b.io->getName(), QStringLiteral("wall"));
}

void TestDaliForm::resetCheckUsesStoredMinimum()
{
    DaliBench b;
    QVERIFY(b.open());
    daliform d(nullptr, b.io, b.f.engine());
    auto *reset = child<QSpinBox>(d, "spinBoxReset");
    // the minimum being edited does not count, the stored 40 does
    child<QSpinBox>(d, "spinBoxMin")->setValue(5);
    LogCapture log;
    for (const auto &c : {QPair<int, int>{10, 40}, {0, 0}, {60, 60}}) {
        reset->setValue(c.first);
        emit reset->editingFinished();
        QCOMPARE(reset->value(), c.second);
    }
    QCOMPARE(log.messages().count(QStringLiteral("edited")), 3);
}

void TestDaliForm::cancelWritesNothing()
{
    DaliBench b;
    QVERIFY(b.open());
    const int voiceType = b.io->getParamVoiceControl()->getType();
    daliform d(nullptr, b.io, b.f.engine());
    enter(d, 100, 150, 120);
    child<QLineEdit>(d, "lineEditIoName")->setText(QStringLiteral("wall"));
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(b.io->getName(), QStringLiteral("ceiling"));
    QCOMPARE(int(b.io->getMaxValue()), 254);
    QCOMPARE(int(b.io->getMinValue()), 40);
    QCOMPARE(int(b.io->getResetValue()), 200);
    QCOMPARE(b.io->getParamVoiceControl()->getType(), voiceType);
}

QTEST_MAIN(TestDaliForm)

// Stored levels out of their order are put in order by an untouched OK, as
// the output's rules write them: the dialog says each it writes otherwise
// as it opens, and says nothing for levels in order. Every combination of
// a few levels, each note read against what OK wrote.
void TestDaliForm::levelsOutOfOrderAreSaid_data()
{
    QTest::addColumn<int>("max");
    const int levels[] = {0, 5, 40, 128, 254, 255};
    for (int max : levels)
        QTest::addRow("maximum %d", max) << max;
}

void TestDaliForm::levelsOutOfOrderAreSaid()
{
    QFETCH(int, max);
    const int levels[] = {0, 5, 40, 128, 254, 255};
    for (int min : levels)
        for (int reset : levels) {
            DaliBench b;
            QVERIFY(b.open());
            storeRaw(b.io, max, min, reset);
            const int stored[] = {b.io->getMaxValue(), b.io->getMinValue(), b.io->getResetValue()};
            daliform d(nullptr, b.io, nullptr);
            const auto *label = d.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
            const QString notes = label && !label->isHidden() ? label->text() : QString();
            clickButton(d, "buttonBox", QDialogButtonBox::Ok);
            const int written[] = {b.io->getMaxValue(), b.io->getMinValue(), b.io->getResetValue()};
            const char *names[] = {"Maximum level", "Minimum level", "Reset value"};
            const QString at = QStringLiteral("levels %1, %2, %3: ").arg(max).arg(min).arg(reset);
            for (int i = 0; i < 3; ++i) {
                const QString note = QStringLiteral("%1: %2 in the file, out of the order of the levels: OK writes %3")
                                         .arg(QLatin1String(names[i]))
                                         .arg(stored[i])
                                         .arg(written[i]);
                QVERIFY2(notes.contains(note) == (written[i] != stored[i]), qPrintable(at + notes));
            }
            QVERIFY2(notes.isEmpty() == std::equal(std::begin(stored), std::end(stored), std::begin(written)),
                     qPrintable(at + notes));
        }
}

#include "tst_daliform.moc"
