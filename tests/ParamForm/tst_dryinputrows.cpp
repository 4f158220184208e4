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
        LogCapture log;
        rows.write(relays);
        QCOMPARE(relays->getIo(0)->getName(), QStringLiteral("lamp"));
        QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseIo to QInputIo")));
        rows.write(inputs);
        auto *input = static_cast<QInputIo *>(inputs->getIo(0));
        QCOMPARE(input->getName(), QStringLiteral("hall"));
        QVERIFY(input->isInverted());
    }
};

QTEST_MAIN(TestDryInputRows)
#include "tst_dryinputrows.moc"
