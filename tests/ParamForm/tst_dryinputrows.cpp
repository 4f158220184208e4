/*
 * Runs DryInputRows over hand-made widgets instead of a real dialog and checks what it writes into
 * the IOs of an input module and a relay module. The widgets get their object names first, the
 * rows object is built over them, and write() then carries their state into a module. The long
 * push test calls fill() before write(), because the result depends on whether the box still shows
 * the stored mode.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>

#include "dryinputrows.h"
#include "logcapture.h"
#include "paramformfixture.h"

#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "ModuleObj/qbasemodule.h"

// The rows written back into a module: an input takes its row's name, long
// push and inversion; an IO that is not an input keeps its name.
class TestDryInputRows : public QObject {
    Q_OBJECT
private slots:
    void writesOnlyInputs()
    {
        ParamFormFixture f;
        QBaseModule *inputs = f.addModule(QBaseModuleDefs::TypeOkew08, 0x0401, QVersionNumber(1));
        QBaseModule *relays = f.addModule(QBaseModuleDefs::TypeOkuj01, 0x0402, QVersionNumber(1));
        QVERIFY(inputs && relays);
        QVERIFY(dynamic_cast<QInputIo *>(inputs->getIo(0)));
        // The relay's IO must not be a QInputIo, or the write to it would take the input path and
        // the refusal checked below would prove nothing.
        QVERIFY(!dynamic_cast<QInputIo *>(relays->getIo(0)));
        relays->getIo(0)->setName(QStringLiteral("lamp"));
        QWidget form;
        auto *name = new QLineEdit(QStringLiteral("hall"), &form);
        name->setObjectName(QStringLiteral("edInput1"));
        auto *longPush = new QCheckBox(&form);
        longPush->setObjectName(QStringLiteral("cbLong1"));
        longPush->setChecked(true);
        auto *invert = new QCheckBox(&form);
        invert->setObjectName(QStringLiteral("cbInv1"));
        invert->setChecked(true);
        const DryInputRows rows(&form, 1, QStringLiteral("cbInv"));
        // The capture has to exist before the write that logs. The row holds "hall", so a relay
        // still called "lamp" shows that the refused conversion skips the name too, not just the
        // fields an input alone has.
        LogCapture log;
        rows.write(relays);
        QCOMPARE(relays->getIo(0)->getName(), QStringLiteral("lamp"));
        QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseIo to QInputIo")));
        rows.write(inputs);
        auto *input = static_cast<QInputIo *>(inputs->getIo(0));
        QCOMPARE(input->getName(), QStringLiteral("hall"));
        QVERIFY(input->isInverted());
    }

    void longPushWrittenOnlyWhereItsBoxChanged_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("event");
        // the byte a conversion or setLongPushSelected leaves, kept with the
        // links' push events while its box shows it
        QTest::newRow("long push 1, box left on") << 1 << true << 1 << 1;
        // Modes 1 and 8 show the same checked box, yet each must come back unchanged. A write that
        // took the mode from the box alone could not keep them apart.
        QTest::newRow("long push 8, box left on") << 8 << true << 8 << 1;
        QTest::newRow("no long push, box left off") << 0 << false << 0 << 1;
        // a box switched: the input's mode, and its push links become ends of push
        QTest::newRow("long push switched on") << 0 << true << 8 << 2;
        // Switching off clears the mode to 0 but leaves the link's event at 1; the event moves to
        // 2 when the box is switched on.
        QTest::newRow("long push 1 switched off") << 1 << false << 0 << 1;
    }

    void longPushWrittenOnlyWhereItsBoxChanged()
    {
        QFETCH(int, stored);
        QFETCH(bool, checked);
        ParamFormFixture f;
        QBaseModule *inputs = f.addModule(QBaseModuleDefs::TypeOkew08, 0x0401, QVersionNumber(1));
        QBaseModule *relays = f.addModule(QBaseModuleDefs::TypeOkuj01, 0x0402, QVersionNumber(1));
        QVERIFY(inputs && relays);
        auto *input = dynamic_cast<QInputIo *>(inputs->getIo(0));
        QVERIFY(input);
        QBaseLink *link = pushLink(f, input, relays->getIo(0));
        QVERIFY(link);
        input->setLongPushMode(quint8(stored));
        QWidget form;
        for (const char *name : {"edInput1", "cbLong1", "cbInv1"}) {
            QWidget *w = name[0] == 'e' ? static_cast<QWidget *>(new QLineEdit(&form))
                                        : static_cast<QWidget *>(new QCheckBox(&form));
            w->setObjectName(QLatin1String(name));
        }
        const DryInputRows rows(&form, 1, QStringLiteral("cbInv"));
        rows.fill(inputs, nullptr, QString(), "not an input");
        QCOMPARE(rows.longPushBox(0)->isChecked(), stored != 0);
        // fill() has just set the box from the stored mode, so setting the same state again is no
        // change. Stored 0 with checked true is a real switch and must end as mode 8 and event 2.
        rows.longPushBox(0)->setChecked(checked);
        rows.write(inputs);
        QTEST(int(input->getLongPushMode()), "mode");
        QTEST(int(link->getInputEvent()), "event");
    }
};

QTEST_MAIN(TestDryInputRows)
#include "tst_dryinputrows.moc"
