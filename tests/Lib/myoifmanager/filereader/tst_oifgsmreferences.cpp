// The SMS inputs and outputs of a GSM module named by the other objects of
// an installation: after an untouched save and reopen each holder names the
// same SMS IO, never another IO in its place. The holders are what the
// reference check walks in the installation built below.
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "globalclass/myhouselayout.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "oiffilebytes.h"
#include "myoifchanges.h"

namespace {

struct GsmSite {
    MyOifManager oif;
    QGsmModule *gsm = nullptr;
    QGsmInput *smsIn = nullptr;
    QGsmOutput *smsOut = nullptr;

    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number)
    {
        return oif.CreateModuleItem(type, number, QVersionNumber(2, 0), 0) ? oif.getModuleList().last() : nullptr;
    }

    // Every holder that can name an IO names one of the two SMS IOs.
    bool build()
    {
        addMaster(oif);
        QBaseModule *inputs = add(QBaseModuleDefs::TypeOkew08, 0x6C01);
        QBaseModule *relays = add(QBaseModuleDefs::TypeOkuj01, 0x6C02);
        gsm = dynamic_cast<QGsmModule *>(add(QBaseModuleDefs::TypeOhyx01, 0x6C03));
        auto *lcd = dynamic_cast<QHovizModule *>(add(QBaseModuleDefs::TypeOhoviz01, 0x6C04));
        auto *screen = dynamic_cast<MyOkvo05Module *>(add(QBaseModuleDefs::TypeOkvo05, 0x6C05));
        if (!inputs || !relays || !gsm || !lcd || !screen)
            return false;
        gsm->addContact(sContactItem{QStringLiteral("+33600000000"), 1, QStringLiteral("Guard"), 0});
        smsIn = MyOifChanges::addSmsInput(gsm, QStringLiteral("Heating on"));
        smsOut = MyOifChanges::addSmsOutput(gsm, QStringLiteral("Door open"), gsm->getContact(0));
        QBaseIo *push = inputs->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
        QBaseIo *lamp = relays->getOutputIo(0);
        if (!smsIn || !smsOut || !push || !lamp)
            return false;
        QBaseLink *link = oif.CreateNewLinkItem(push, lamp);
        if (!link)
            return false;
        push->addLink(link, false);
        link->addCondition(MyCondition(static_cast<QBaseIo *>(smsIn)));
        link->addCondition(MyCondition(static_cast<QBaseIo *>(smsOut)));
        QMemoObj *memo = oif.addMemo(QMemoObj::MemoMixed);
        memo->setName(QStringLiteral("Messages"));
        memo->addIo(smsOut);
        auto *group = new QAmbGroupObj;
        group->setName(QStringLiteral("Evening"));
        oif.appendAmbGroup(group);
        group->addIo(smsIn);
        group->addIo(smsOut);
        relays->getOutputIo(1)->setFollowedIo(smsIn);
        relays->getOutputIo(2)->setFollowedIo(smsOut);
        // the installation's default layout is made again from the IOs at
        // each open: a touch screen's own layout is what the file keeps
        screen->setUseDefaultLayout(false);
        screen->getHouseLayout()->addObject(smsIn, 0);
        screen->getHouseLayout()->addObject(smsOut, 0);
        auto *tile = dynamic_cast<QHovizOutIo *>(lcd->getIo(QHovizModule::kFirstOutputIndex));
        if (!tile)
            return false;
        tile->setHovizOutType(QHovizOutIo::OutAnyIo7);
        tile->setLinkedIo(smsOut);
        lcd->rebuildScreenLayout();
        return true;
    }
};

// Which SMS IO each reference of the kind names, with its holder; a holder
// that names another IO in the SMS IO's place loses its line.
QStringList smsIosNamedByKind(MyOifManager &oif, const QString &kind)
{
    const auto *module = dynamic_cast<QGsmModule *>(oif.getModulesOfType(QBaseModuleDefs::TypeOhyx01).value(0));
    const quintptr in = module && module->getGsmInputCount() ? quintptr(module->getGsmInput(0)) : 0;
    const quintptr out = module && module->getGsmOutputCount() ? quintptr(module->getGsmOutput(0)) : 0;
    QStringList named;
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(oif).references()) {
        if (f.kind != kind || f.target != MyReferenceCheck::TargetIo || (f.address != in && f.address != out))
            continue;
        named << f.holder + (f.address == in ? QStringLiteral(" -> SMS input") : QStringLiteral(" -> SMS output"));
    }
    std::sort(named.begin(), named.end());
    return named;
}

} // namespace

class TestOifGsmReferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }

    void holdersNameTheSameSmsIoAfterReopen_data()
    {
        QTest::addColumn<QString>("kind");
        GsmSite site;
        QVERIFY(site.build());
        QStringList kinds;
        for (const MyReferenceCheck::Finding &f : MyReferenceCheck(site.oif).references())
            if (f.target == MyReferenceCheck::TargetIo && f.holderModule != site.gsm && !kinds.contains(f.kind)
                && (f.address == quintptr(site.smsIn) || f.address == quintptr(site.smsOut)))
                kinds << f.kind;
        for (const QString &kind : qAsConst(kinds))
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void holdersNameTheSameSmsIoAfterReopen()
    {
        QFETCH(QString, kind);
        GsmSite site;
        QVERIFY(site.build());
        const QStringList before = smsIosNamedByKind(site.oif, kind);
        QVERIFY(!before.isEmpty());
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(smsIosNamedByKind(back, kind), before);
    }
};

QTEST_GUILESS_MAIN(TestOifGsmReferences)
#include "tst_oifgsmreferences.moc"
