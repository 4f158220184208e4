// The one way a module leaves the installation or takes another number,
// checked over every reference the reference check walks on the reference
// site: each row is a reference another object keeps to a module or to one
// of its IOs. Deleting the module is refused naming that holder (or, for a
// layout, the reference is cleared with it); renumbering it keeps the
// reference on the same object, and a save and reopen keeps it as it keeps
// it of the module under its first number. A reference kind
// added to the check is a row without a line here.
#include <QtTest>

#include <type_traits>

#include "ModuleObj/qmoduleclasstable.h"
#include "filereader/oiffilebytes.h"
#include "myoifchanges.h"
#include "referencesite.h"

namespace {

using Finding = MyReferenceCheck::Finding;

// The module a reference names, itself or through one of its IOs.
QBaseModule *moduleNamed(MyOifManager &oif, const Finding &f)
{
    for (QBaseModule *module : oif.getModuleList()) {
        if (f.target == MyReferenceCheck::TargetModule && f.address == quintptr(module))
            return module;
        if (f.target == MyReferenceCheck::TargetIo)
            for (int i = 0; i < module->getIoCount(); ++i)
                if (f.address == quintptr(module->getIo(i)))
                    return module;
    }
    return nullptr;
}

// The references other objects keep to the module, as kind and holder.
QStringList keptTo(MyOifManager &oif, const QBaseModule *module)
{
    QStringList kept;
    for (const Finding &f : MyReferenceCheck(oif).references())
        if (f.holderModule != module && moduleNamed(oif, f) == module)
            kept << f.kind + QStringLiteral(" | ") + f.holder;
    kept.removeDuplicates();
    return kept;
}

// The site's modules are numbered from 0x6A01; a new number no module has.
constexpr quint32 kFreeNumber = 0x6B77;

// Whether code outside the installation can take a module out of it.
template <typename Oif, typename = void>
struct CanTakeModule : std::false_type {
};
template <typename Oif>
struct CanTakeModule<Oif, std::void_t<decltype(std::declval<Oif &>().takeModule(nullptr))>> : std::true_type {
};

// Nothing but the installation and its changes frees a module it holds or
// takes one out of its list: a path written later cannot go round them.
static_assert(!std::is_destructible<QBaseModule>::value, "a module is freed by its installation");
static_assert(!CanTakeModule<MyOifManager>::value, "a module leaves the installation through its changes");
static_assert(std::is_const<std::remove_reference_t<decltype(std::declval<MyOifManager &>().getModuleList())>>::value,
              "the installation's modules are read only from outside");

} // namespace

class TestMyOifChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }

    // A module the installation holds is not freed by a caller that asks
    // for it to be discarded (the installation would keep a freed pointer);
    // one it no longer holds is.
    void aHeldModuleIsNotDiscarded()
    {
        ReferenceSite site;
        const quint32 serial = site.relays->getSerial();
        QVERIFY(site.relays->isHeld());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is held by the installation")));
        QBaseModule::discard(site.relays);
        QCOMPARE(site.oif.getModuleBySerial(serial), site.relays);
        QVERIFY(site.relays->isHeld());
        VERIFY_NO_DANGLING_REFERENCES(site.oif);
        const quint32 spareSerial = (quint32(QBaseModuleDefs::TypeOkew08) << 24) | kFreeNumber;
        QBaseModule *spare = QModuleClassTable::createModule(QBaseModuleDefs::TypeOkew08, spareSerial, QVersionNumber(2));
        QVERIFY(spare && !spare->isHeld());
        site.oif.addModule(spare);
        QVERIFY(spare->isHeld());
        QVERIFY(MyOifChanges(site.oif).removeModule(spare).done);
        QVERIFY(!site.oif.getModuleBySerial(spareSerial));
    }
    void everyReferenceToAModuleDecidesItsChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<quint32>("serial");
        ReferenceSite site;
        QVERIFY2(site.complete(), qPrintable(site.missing().join(QLatin1Char(' '))));
        QSet<QString> rows;
        for (const Finding &f : MyReferenceCheck(site.oif).references()) {
            QBaseModule *module = moduleNamed(site.oif, f);
            if (!module || module == f.holderModule || MyOifChanges::forgetsTheModule(f.kind))
                continue;
            const QString row = QStringLiteral("%1 | %2 -> %3").arg(f.kind, f.holder, module->getModuleDescription(false, false));
            if (rows.contains(row))
                continue;
            rows.insert(row);
            QTest::newRow(qPrintable(row)) << f.kind << f.holder << module->getSerial();
        }
    }

    void everyReferenceToAModuleDecidesItsChanges()
    {
        QFETCH(QString, kind);
        QFETCH(QString, holder);
        QFETCH(quint32, serial);
        const QString reference = kind + QStringLiteral(" | ") + holder;
        {
            ReferenceSite site;
            QBaseModule *module = site.oif.getModuleBySerial(serial);
            QVERIFY(module);
            MyOifChanges changes(site.oif);
            const QList<Finding> uses = changes.usesOf(module);
            bool named = false;
            for (const Finding &use : uses)
                named = named || (use.kind == kind && use.holder == holder);
            const MyOifChanges::Result removed = changes.removeModule(module);
            if (MyOifChanges::clearedWithTheModule(kind)) {
                QVERIFY2(!named, qPrintable(reference));
                if (removed.done)
                    QVERIFY(!keptTo(site.oif, nullptr).contains(reference));
            } else {
                // refused, naming the holder
                QVERIFY2(named, qPrintable(MyReferenceCheck::describe(uses)));
                QVERIFY(!removed.done);
                QVERIFY(removed.users().contains(holder));
                QCOMPARE(site.oif.getModuleBySerial(serial), module);
            }
            VERIFY_NO_DANGLING_REFERENCES(site.oif);
        }
        // What an untouched save and reopen keeps of the reference, the
        // renumbered module keeps as well.
        bool keptByTheFile = false;
        {
            ReferenceSite site;
            addMaster(site.oif);
            QStringList problems;
            MyOifManager back;
            QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
            keptByTheFile = keptTo(back, back.getModuleBySerial(serial)).contains(reference);
        }
        {
            ReferenceSite site;
            addMaster(site.oif);
            QBaseModule *module = site.oif.getModuleBySerial(serial);
            QVERIFY(module);
            const QStringList before = keptTo(site.oif, module);
            QVERIFY2(before.contains(reference), qPrintable(before.join(QLatin1Char('\n'))));
            const quint32 renumbered = (serial & 0xFF000000u) | kFreeNumber;
            QVERIFY(MyOifChanges(site.oif).renumberModule(module, renumbered).done);
            QCOMPARE(site.oif.getModuleBySerial(renumbered), module);
            QCOMPARE(keptTo(site.oif, module), before);
            VERIFY_NO_DANGLING_REFERENCES(site.oif);
            QStringList problems;
            MyOifManager back;
            QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
            QBaseModule *reopened = back.getModuleBySerial(renumbered);
            QVERIFY(reopened);
            QCOMPARE(keptTo(back, reopened).contains(reference), keptByTheFile);
        }
    }
};

QTEST_GUILESS_MAIN(TestMyOifChanges)
#include "tst_myoifchanges.moc"
