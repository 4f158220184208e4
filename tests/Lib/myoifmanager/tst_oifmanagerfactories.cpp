/*
 * Checks how MyOifManager makes modules from type codes and links from pairs of inputs and
 * outputs, and how the OifLinkFactory functions decide a link's class. The table-driven tests take
 * their rows from a matching _data slot, and each test that needs a manager makes its own, so no
 * state passes from one test to the next. Fake modules and IOs stand in where only a serial, an
 * offset or a type matters, while the real module classes are used to try the kinds of IO against
 * the kinds of output. Results are checked in several ways at once: what is returned, what is
 * logged, and whether the modified signal and flag move. The last test joins both halves, from
 * creating modules through linking and searching to clearing.
 */
#include <QSignalSpy>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myco2io.h"
#include "IoObj/myfanio.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/myout10vio255.h"
#include "IoObj/mypressureio.h"
#include "IoObj/myrgbwio.h"
#include "IoObj/mytorbasictempoio.h"
#include "IoObj/mywindio.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qtextinputio.h"
#include "ModuleObj/qgsmmodule.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtorio.h"
#include "LinkObj/mylinkiodaliio.h"
#include "LinkObj/qlinkioio.h"
#include "LinkObj/qlinkiomemo.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "dynamicclass.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "myoifmanager_linkfactory.h"
#include "oiftestaccess.h"
#include "tst_myoifmanager_fixture.h"

using OifLinkFactory::LinkClass;
using T = QBaseIoDefs;
// QTest::addColumn and QFETCH carry values through the Qt meta-type system, so these enums must be
// declared to it. The macro specialises a template of Qt and therefore has to stay at global
// scope, ahead of the unnamed namespace.
Q_DECLARE_METATYPE(OifLinkFactory::LinkClass)
Q_DECLARE_METATYPE(OifLinkFactory::OutputKind)
Q_DECLARE_METATYPE(QBaseIoDefs::TypeIo)

namespace {
// The type fills the top byte and the number the low 24 bits, so serialOf(84, 1234) is 0x540004D2.
// Nothing is masked here: a number above 0xFFFFFF would spill into the type byte, so callers must
// pass one that fits.
constexpr quint32 serialOf(quint32 type, quint32 number) { return (type << 24) | number; }

// The class each choice of the link factory stands for.
QByteArray classOfChoice(LinkClass choice)
{
    switch (choice) {
    case LinkClass::IoIo: return "QLinkIoIo";
    case LinkClass::DaliIo: return "MyLinkIoDaliIo";
    case LinkClass::OnChange: return "QLinkOnChange";
    case LinkClass::String: return "QLinkString";
    case LinkClass::AnalogIo: return "QLinkAnalogIo";
    case LinkClass::AnalogOutput: return "QLinkAnalogOutput";
    case LinkClass::Gsm: return "QLinkGsm";
    case LinkClass::IoMemo: return "QLinkIoMemo";
    case LinkClass::IoVariable: return "QlinkIoVariable";
    case LinkClass::IoAmbiance: return "QLinkIoAmbiance";
    case LinkClass::IoVarSys: return "QLinkIoVarSys";
    case LinkClass::IoCloudNotif: return "MyLinkIoCloudNotif";
    case LinkClass::IoTempZone: return "QLinkIoTemperatureZone";
    case LinkClass::GsmTempZone: return "MyLinkGsmTemperatureZone";
    case LinkClass::None: break;
    }
    return QByteArray();
}

// One text of one context translated, as an installed translation file
// would give it.
class OneText : public QTranslator
{
public:
    OneText(const QByteArray &context, const QByteArray &source, const QString &text)
        : m_context(context), m_source(source), m_text(text)
    {
    }
    // A plain QTranslator with no file loaded reports itself empty, and installTranslator then
    // returns false. The override is what lets the QVERIFY on the installation pass.
    bool isEmpty() const override { return false; }
    // A null string means that this translator has no answer, so Qt goes on to the next translator
    // and finally to the source text. Only the one pair of context and source is changed; the
    // disambiguation and plural arguments are ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return m_context == context && m_source == sourceText ? m_text : QString();
    }

private:
    QByteArray m_context;
    QByteArray m_source;
    QString m_text;
};

// The module is handed to the manager, so callers use the returned pointer but do not delete it.
// The default offset 0xFFFF marks a module that has no place yet, which freeModuleOv2Offset relies
// on.
FakeModule *addFake(MyOifManager &oif, quint32 serial, quint16 ov2Offset = 0xFFFF)
{
    auto *m = QBaseModule::make<FakeModule>(serial, ov2Offset);
    oif.addModule(m);
    return m;
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot whose name ends in _data is not a test itself: it runs before the slot of
// the same name, which is then called once for each row.
class TestOifManagerFactories : public QObject
{
    Q_OBJECT

private slots:
    // module factory
    void refusedCodes_data();
    void refusedCodes();
    void createdModules_data();
    void createdModules();
    void ioNamesFollowTheLanguage_data();
    void ioNamesFollowTheLanguage();
    void numberKeepsLow24Bits();
    void freeSerial();
    void nextVirtualNumber();
    void freeModuleOv2Offset();
    void appFilesNeeded();
    void hostNames_data();
    void hostNames();
    void hostUrls();

    // link factory
    void linkClassChoice_data();
    void linkClassChoice();
    void builtLinks();
    void everyInputAndOutputKind();
    void linksTheFileCannotHold_data();
    void linksTheFileCannotHold();
    void factoryRefusesWithTheReadersLine();
    void timeInputs_data();
    void timeInputs();
    void missingEnds();

    // both together
    void fillSearchAndClear();
};

void TestOifManagerFactories::refusedCodes_data()
{
    // The line column holds the whole expected log message. A null string stands for a code that
    // must be refused without logging anything, as with 251 or 200.
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("12 obsolete") << 12u << "Obsolete module";
    QTest::newRow("54 obsolete") << 54u << "Obsolete module";
    QTest::newRow("25 future") << 25u << "Future module";
    QTest::newRow("68 future") << 68u << "Future module";
    QTest::newRow("61") << 61u << "OKRTO01 not handled for now";
    QTest::newRow("98") << 98u << "KITOVUNO not handled for now";
    QTest::newRow("105") << 105u << "KITOZUB not handled for now";
    QTest::newRow("scene 251") << 251u << QString();
    QTest::newRow("modbus energy meter 242") << 242u << QString();
    QTest::newRow("base IO 239") << 239u << QString();
    QTest::newRow("unlisted 200") << 200u << QString();
    QTest::newRow("unlisted 16") << 16u << QString();
}

void TestOifManagerFactories::refusedCodes()
{
    QFETCH(quint32, code);
    QFETCH(QString, line);
    MyOifManager oif;
    QSignalSpy spy(&oif, &MyOifManager::modified);
    // The capture starts after the manager is built, so anything logged during construction would
    // not count.
    LogCapture cap;
    QVERIFY(!oif.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(1, 0, 0), 0));
    QVERIFY(oif.getModuleList().isEmpty());
    // A refusal must leave no trace: no module in the list, no signal and no modified flag.
    // Otherwise a refused code would make an untouched configuration look changed.
    QCOMPARE(spy.size(), 0);
    QVERIFY(!oif.isModified());
    if (line.isEmpty())
        QCOMPARE(cap.count(), 0);
    else
        QCOMPARE(cap.messages(), QStringList{line});
}

void TestOifManagerFactories::createdModules_data()
{
    // The type is one byte of the serial, so 0 to 255 covers every possible code.
    QTest::addColumn<quint32>("code");
    // The classes of the factory that this build has; each one is checked.
    for (quint32 code = 0; code < 256; ++code) {
        if (QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(code)))
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
}

void TestOifManagerFactories::createdModules()
{
    QFETCH(quint32, code);
    MyOifManager oif;
    QSignalSpy spy(&oif, &MyOifManager::modified);
    // Number and version are arbitrary but fixed; 1234 comes back in the serial check below, as
    // 0x4D2 in the low 24 bits.
    const bool created = oif.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1234, QVersionNumber(2, 1, 0), 0);
    // Having a class in the table is not enough for the manager to create a module: these codes
    // must be refused either way. A code listed here without a class simply gets no row, so the
    // list may hold more codes than a build has.
    static const QList<quint32> refusedCodes = {12, 17, 19, 21, 25, 26, 27, 33, 45, 49, 51,
                                                54, 56, 57, 59, 61, 68, 98, 105, 239, 242};
    if (refusedCodes.contains(code)) {
        QVERIFY(!created);
        return;
    }
    // Past this point the code must give exactly one module, so a newly added class that the
    // manager refuses fails here until its code is put in the list above.
    QVERIFY(created);
    QCOMPARE(oif.getModuleList().size(), 1);
    QBaseModule *m = oif.getModuleList().first();
    // an OHUV01 is replaced by an OHUV04
    const quint32 built = code == 0 ? quint32(QBaseModuleDefs::TypeOhuv04) : code;
    QCOMPARE(m->getSerial(), serialOf(built, 1234));
    QCOMPARE(quint32(m->getModuleType()), built);
    QCOMPARE(oif.getModuleBySerial(serialOf(built, 1234)), m);
    // One creation gives one signal carrying true. A second signal would mean that the manager
    // reported the same change twice.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toBool(), true);
    QVERIFY(oif.isModified());
    // The test is made on the requested code, while the lookups use the serial of the module
    // built. The hash gives a null pointer for an unknown serial, so the last check fails if the
    // master was not entered.
    if (QBaseModuleDefs::isMasterModule(QBaseModuleDefs::ModuleType(code))) {
        QCOMPARE(oif.getMainMaster(), m);
        QVERIFY(oif.getMasterModuleHash().value(m->getSerial()));
    }
}

// An IO's name is its module type's, in the language installed when the
// module is made: a module made before a change keeps its names, the next
// one has the new language's. "%R" stands for the module's reference.
void TestOifManagerFactories::ioNamesFollowTheLanguage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("io");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    // The io column is an index from 0, while the number in the name counts from 1, so IO 2 is
    // "Input 3". For the relay row the count starts afresh within its kind: IO 13 is "Relay output
    // 1".
    QTest::newRow("OHUV02 input") << int(QBaseModuleDefs::TypeOhuv02) << 2 << QByteArray("MyHuv02Module")
                                  << QByteArray("Input %1") << QString::fromUtf8("Entrée %1")
                                  << QStringLiteral("Input 3") << QString::fromUtf8("Entrée 3");
    QTest::newRow("OHUV02 relay") << int(QBaseModuleDefs::TypeOhuv02) << 13 << QByteArray("MyHuv02Module")
                                  << QByteArray("Relay output %1") << QStringLiteral("Relais %1")
                                  << QStringLiteral("Relay output 1") << QStringLiteral("Relais 1");
    // This translation swaps the two place markers, so the name comes out right only if the
    // arguments are filled in by number and not by their position in the text.
    QTest::newRow("OHOVIZ01 output") << int(QBaseModuleDefs::TypeOhoviz01) << 8 << QByteArray("QBaseModule")
                                     << QByteArray("Output %1 %2") << QStringLiteral("Sortie %2 de %1")
                                     << QStringLiteral("Output %R 2") << QStringLiteral("Sortie 2 de %R");
    QTest::newRow("OKEW20 input") << int(QBaseModuleDefs::TypeOkew20) << 4 << QByteArray("QKew20Module")
                                  << QByteArray("Input %1 %2") << QString::fromUtf8("Entrée %2 (%1)")
                                  << QStringLiteral("Input KEW20 5") << QString::fromUtf8("Entrée 5 (KEW20)");
    QTest::newRow("OYOK06 input") << int(QBaseModuleDefs::TypeOyok06) << 1 << QByteArray("QYoka06Module")
                                  << QByteArray("Input %1 %2") << QString::fromUtf8("Entrée %1 %2")
                                  << QStringLiteral("Input %R 2") << QString::fromUtf8("Entrée %R 2");
}

void TestOifManagerFactories::ioNamesFollowTheLanguage()
{
    QFETCH(int, type);
    QFETCH(int, io);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, translation);
    QFETCH(QString, english);
    QFETCH(QString, translated);
    MyOifManager oif;
    // The number is raised before each use, giving 101, 102 and so on, so that the modules made by
    // one row have different serials in the same manager.
    quint32 number = 100;
    // The new module is read back as the last of the list, which holds as long as the manager
    // appends what it creates.
    const auto make = [&]() -> QBaseModule * {
        if (!oif.CreateModuleItem(QBaseModuleDefs::ModuleType(type), ++number, QVersionNumber(3, 0, 0), 0))
            return nullptr;
        return oif.getModuleList().last();
    };
    // A missing module or IO gives an empty name, so a wrong index shows up as a failed comparison
    // and not as a crash.
    const auto nameOf = [io](QBaseModule *m) { return m && m->getIo(io) ? m->getIo(io)->getName() : QString(); };
    // The reference is taken from the module under test because each one has its own; the
    // replacement is done on a copy, so the fetched text stays usable for the next module.
    const auto expected = [](const QString &text, QBaseModule *m) {
        return QString(text).replace(QLatin1String("%R"), m->getReferenceName());
    };
    QBaseModule *before = make();
    QVERIFY(before);
    QCOMPARE(nameOf(before), expected(english, before));
    // A second module of the same type in the same language must get the same wording, with its
    // own reference where the name holds one.
    QBaseModule *twin = make();
    QCOMPARE(nameOf(twin), expected(english, twin));
    {
        // The braces set how long the language lasts: a QTranslator removes itself from the
        // application when destroyed, so English is back at the closing brace without an explicit
        // removal.
        OneText language(context, source, translation);
        QVERIFY(QCoreApplication::installTranslator(&language));
        QBaseModule *during = make();
        QCOMPARE(nameOf(during), expected(translated, during));
        // The first module is read again while the new language is active, which proves that its
        // name was fixed when it was made and is not translated on reading.
        QCOMPARE(nameOf(before), expected(english, before));
    }
    // Made after the translator is gone, this module must be back in English. It would fail if the
    // translated names were kept for the type after the first use.
    QBaseModule *after = make();
    QCOMPARE(nameOf(after), expected(english, after));
}

void TestOifManagerFactories::numberKeepsLow24Bits()
{
    if (!QModuleClassTable::hasModuleClass(QBaseModuleDefs::TypeOjoq01))
        QSKIP("no dimmer module class in this build");
    MyOifManager oif;
    // The top byte 0x7F of the number must be dropped, leaving 5. If it were merged with the type
    // instead, 0x09 | 0x7F would give 0x7F and the module would carry type 127 in place of 9.
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOjoq01, 0x7F000005, QVersionNumber(1, 0, 0), 0));
    QCOMPARE(oif.getModuleList().first()->getSerial(), serialOf(9, 5));
}

void TestOifManagerFactories::freeSerial()
{
    MyOifManager oif;
    // Numbers start at 1, also when the manager holds no module.
    QCOMPARE(oif.getFreeSerial(QBaseModuleDefs::TypeOjoq01), serialOf(9, 1));
    addFake(oif, serialOf(9, 1));
    addFake(oif, serialOf(9, 2));
    // A module of type 8 whose number is 3 must not hide number 3 from type 9: numbers are counted
    // for each type apart. So type 9 gets 3, after 1 and 2, and type 8 still gets 1.
    addFake(oif, serialOf(8, 3));
    QCOMPARE(oif.getFreeSerial(QBaseModuleDefs::TypeOjoq01), serialOf(9, 3));
    QCOMPARE(oif.getFreeSerial(QBaseModuleDefs::TypeOfoy01), serialOf(8, 1));
}

void TestOifManagerFactories::nextVirtualNumber()
{
    MyOifManager oif;
    // Virtual numbers run downwards from -1, which in 24 bits is 0xFFFFFF; -2 is 0xFFFFFE. They
    // are taken from the top of the range while getFreeSerial fills it from the bottom, so the two
    // meet only when a type is nearly full.
    QCOMPARE(oif.getNextVirtualNumber(QBaseModuleDefs::TypeOjoq01), -1);
    addFake(oif, serialOf(9, 0xFFFFFF));
    QCOMPARE(oif.getNextVirtualNumber(QBaseModuleDefs::TypeOjoq01), -2);
    addFake(oif, serialOf(9, 0xFFFFFE));
    QCOMPARE(oif.getNextVirtualNumber(QBaseModuleDefs::TypeOjoq01), -3);
    // The two virtual modules are of type 9, so type 8 still starts at -1.
    QCOMPARE(oif.getNextVirtualNumber(QBaseModuleDefs::TypeOfoy01), -1);
}

void TestOifManagerFactories::freeModuleOv2Offset()
{
    MyOifManager oif;
    // Offset 0 is never offered here: the first free place of an empty manager is 1.
    QCOMPARE(oif.getFreeModuleOv2Offset(), 1);
    addFake(oif, serialOf(9, 1), 1);
    addFake(oif, serialOf(9, 2), 2);
    addFake(oif, serialOf(9, 3), 4);
    addFake(oif, serialOf(9, 4));   // not placed yet
    // With 1, 2 and 4 taken the answer is the gap at 3, not the 5 after the highest. The module at
    // 0xFFFF must not count as placed.
    QCOMPARE(oif.getFreeModuleOv2Offset(), 3);

    MyOifManager full;
    // With 1 to 600 all taken no place is left, and -1 reports it. Callers have to test for that
    // before storing the result in an unsigned offset, where -1 would become 0xFFFF.
    for (quint16 offset = 1; offset <= 600; ++offset)
        addFake(full, serialOf(9, offset), offset);
    QCOMPARE(full.getFreeModuleOv2Offset(), -1);
}

void TestOifManagerFactories::appFilesNeeded()
{
    MyOifManager oif;
    // The answer depends on the types present: type 9 alone does not ask for the files, and adding
    // one module of type 93 is enough to turn it to true.
    addFake(oif, serialOf(9, 1));
    QVERIFY(!oif.needsAppFiles());
    addFake(oif, serialOf(93, 1));
    QVERIFY(oif.needsAppFiles());
}

void TestOifManagerFactories::hostNames_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("serial");
    // The prefix gives the type, 84 or 0x54, and the number after the dash gives 1234 or 0x4D2,
    // together 0x540004D2.
    QTest::newRow("ohuv04") << "ohuv04-1234.local" << 84 << 0x540004D2u;
    QTest::newRow("ohuv02") << "ohuv02-7.local" << 82 << serialOf(82, 7);
    QTest::newRow("ohuv03 without domain") << "ohuv03-9" << 83 << serialOf(83, 9);
    QTest::newRow("okvo05") << "okvo05-777.local" << 85 << serialOf(85, 777);
    // A prefix that is not known gives type 255, yet the number is still read and the serial is
    // built with 255 in its top byte. A nonzero serial is therefore no proof that the host is a
    // known module.
    QTest::newRow("okvo03") << "okvo03-777" << 255 << serialOf(255, 777);
    QTest::newRow("ohuv05") << "ohuv05-1" << 255 << serialOf(255, 1);
    QTest::newRow("other host") << "printer-12.local" << 255 << serialOf(255, 12);
    QTest::newRow("case matters") << "OHUV04-1.local" << 255 << serialOf(255, 1);
    // 16777215 is 0xFFFFFF, the largest number that fits in 24 bits. One more is 0x1000000, which
    // merged with 0x54000000 would give 0x55000000, a serial of type 85, the type of okvo05.
    QTest::newRow("largest number") << "ohuv04-16777215.local" << 84 << 0x54FFFFFFu;
    // A number of more than 24 bits would land in the type byte.
    QTest::newRow("number too large") << "ohuv04-16777216.local" << 84 << 0u;
    // 4294967295 still fits in 32 bits, so a successful conversion to quint32 is not enough to
    // accept a number. The next row no longer fits at all; both must end in serial 0.
    QTest::newRow("number far too large") << "ohuv04-4294967295.local" << 84 << 0u;
    QTest::newRow("number beyond 32 bits") << "ohuv04-4294967296.local" << 84 << 0u;
    // The type comes from the prefix alone, so a host with an unusable number still reports 84
    // while its serial is 0.
    QTest::newRow("no number") << "ohuv04-abc.local" << 84 << 0u;
    QTest::newRow("empty number") << "ohuv04-.local" << 84 << 0u;
}

void TestOifManagerFactories::hostNames()
{
    QFETCH(QString, host);
    QFETCH(int, type);
    QFETCH(quint32, serial);
    // Each call gets its own copy of the host, so whatever one of them does to its string cannot
    // reach the other.
    QString forType = host;
    QCOMPARE(int(MyOifManager::getModuleTypeFromHostName(forType)), type);
    QString forSerial = host;
    // The capture is opened after the type lookup, so only lines from reading the serial are
    // counted: one when the result is 0, none otherwise.
    LogCapture cap;
    QCOMPARE(MyOifManager::getSerialFromHostName(forSerial), serial);
    QCOMPARE(cap.count(), serial == 0 ? 1 : 0);
}

void TestOifManagerFactories::hostUrls()
{
    // The scheme, port and path around the host must play no part: the results equal those of the
    // bare host name in the table above.
    const QUrl url(QStringLiteral("wss://ohuv04-1234.local:443/ws"));
    QCOMPARE(int(MyOifManager::getModuleTypeFromUrl(url)), 84);
    QCOMPARE(MyOifManager::getSerialFromUrl(url), 0x540004D2u);
    // A host without a known prefix gives 255 here too, the same answer as for an unknown name.
    QCOMPARE(int(MyOifManager::getModuleTypeFromUrl(QUrl(QStringLiteral("http://10.0.0.1/")))), 255);
}

void TestOifManagerFactories::linkClassChoice_data()
{
    using OifLinkFactory::OutputKind;
    QTest::addColumn<QBaseIoDefs::TypeIo>("input");
    QTest::addColumn<OutputKind>("output");
    QTest::addColumn<QBaseIoDefs::TypeIo>("ioOutput");
    QTest::addColumn<LinkClass>("expected");
    // The typed parameters make sure that each value streamed into a row has exactly the type of
    // its column, which Qt Test insists on.
    auto row = [](const char *name, T::TypeIo in, OutputKind out, T::TypeIo ioOut, LinkClass cls) {
        QTest::newRow(name) << in << out << ioOut << cls;
    };
    // The type of the output IO only has a meaning with OutIo, so the other rows pass TypeUnknown.
    const auto none = T::TypeUnknown;
    row("push -> relay", T::TypeInputIo, OifLinkFactory::OutIo, T::TypeTorIo, LinkClass::IoIo);
    row("push -> DALI", T::TypeInputIo, OifLinkFactory::OutIo, T::TypeDaliIo, LinkClass::DaliIo);
    row("push -> memo", T::TypeInputIo, OifLinkFactory::OutMemo, none, LinkClass::IoMemo);
    row("push -> variable", T::TypeInputIo, OifLinkFactory::OutVariable, none, LinkClass::IoVariable);
    row("push -> scene", T::TypeInputIo, OifLinkFactory::OutScene, none, LinkClass::IoAmbiance);
    row("push -> zone", T::TypeInputIo, OifLinkFactory::OutZone, none, LinkClass::IoTempZone);
    row("push -> system variable", T::TypeInputIo, OifLinkFactory::OutVarSys, none, LinkClass::IoVarSys);
    row("push -> notification", T::TypeInputIo, OifLinkFactory::OutCloudNotif, none, LinkClass::IoCloudNotif);
    row("relay -> IO", T::TypeTorIo, OifLinkFactory::OutIo, T::TypeDaliIo, LinkClass::OnChange);
    row("relay -> memo", T::TypeTorIo, OifLinkFactory::OutMemo, none, LinkClass::OnChange);
    row("relay -> notification", T::TypeTorIo, OifLinkFactory::OutCloudNotif, none, LinkClass::OnChange);
    // Zones break the pattern of the relay rows: the other relay outputs listed take an on-change
    // link, but a zone keeps the link class that a push input also gets.
    row("relay -> zone", T::TypeTorIo, OifLinkFactory::OutZone, none, LinkClass::IoTempZone);
    row("system variable -> scene", T::TypeVarSys, OifLinkFactory::OutScene, none, LinkClass::OnChange);
    row("RGBW -> IO", T::TypeRgbwIo, OifLinkFactory::OutIo, T::TypeTorIo, LinkClass::OnChange);
    // The same RGBW input takes an on-change link towards an IO and an ordinary memo link towards
    // a memo, so the input alone does not settle the class.
    row("RGBW -> memo", T::TypeRgbwIo, OifLinkFactory::OutMemo, none, LinkClass::IoMemo);
    row("Xw -> system variable", T::TypeXwIo, OifLinkFactory::OutVarSys, none, LinkClass::IoVarSys);
    row("text -> IO", T::TypeTextInputIo, OifLinkFactory::OutIo, T::TypeTorIo, LinkClass::String);
    row("text -> scene", T::TypeTextInputIo, OifLinkFactory::OutScene, none, LinkClass::String);
    row("text -> notification", T::TypeTextInputIo, OifLinkFactory::OutCloudNotif, none, LinkClass::IoCloudNotif);
    row("0-10 V in -> IO", T::TypeIn10VIo, OifLinkFactory::OutIo, T::TypeTorIo, LinkClass::AnalogIo);
    // The type of the output IO decides here: the same analog input gets AnalogIo for a relay but
    // no link for a GSM output.
    row("0-10 V in -> SMS", T::TypeIn10VIo, OifLinkFactory::OutIo, T::TypeGsmOutput, LinkClass::None);
    row("humidity -> SMS", T::TypeHumidityIo, OifLinkFactory::OutIo, T::TypeGsmOutput, LinkClass::None);
    row("wind -> memo", T::TypeWindIo, OifLinkFactory::OutMemo, none, LinkClass::AnalogOutput);
    row("CO2 -> notification", T::TypeCo2Io, OifLinkFactory::OutCloudNotif, none, LinkClass::AnalogOutput);
    row("GSM -> IO", T::TypeGsmInput, OifLinkFactory::OutIo, T::TypeTorIo, LinkClass::Gsm);
    row("GSM -> variable", T::TypeGsmInput, OifLinkFactory::OutVariable, none, LinkClass::Gsm);
    row("GSM -> scene", T::TypeGsmInput, OifLinkFactory::OutScene, none, LinkClass::Gsm);
    row("GSM -> zone", T::TypeGsmInput, OifLinkFactory::OutZone, none, LinkClass::GsmTempZone);
    // This table covers the choice alone, before the limits of the file are applied. The GSM and
    // text notification pairs have a class here but are refused by fileRefusal, so
    // CreateNewLinkItem makes no link of them.
    row("GSM -> notification", T::TypeGsmInput, OifLinkFactory::OutCloudNotif, none, LinkClass::IoCloudNotif);
    // a DALI output takes the DALI link whatever the input: its broadcast tick
    row("motion -> DALI", T::TypeRuzIo, OifLinkFactory::OutIo, T::TypeDaliIo, LinkClass::DaliIo);
    row("motion -> memo", T::TypeRuzIo, OifLinkFactory::OutMemo, none, LinkClass::IoMemo);
    row("tempo relay -> IO", T::TypeTorBasicTempoIo, OifLinkFactory::OutIo, T::TypeTorIo, LinkClass::None);
    row("tempo relay -> memo", T::TypeTorBasicTempoIo, OifLinkFactory::OutMemo, none, LinkClass::None);
    row("tempo relay -> zone", T::TypeTorBasicTempoIo, OifLinkFactory::OutZone, none, LinkClass::IoTempZone);
    row("temperature -> DALI", T::TypeTempIo, OifLinkFactory::OutIo, T::TypeDaliIo, LinkClass::DaliIo);
}

void TestOifManagerFactories::linkClassChoice()
{
    QFETCH(QBaseIoDefs::TypeIo, input);
    QFETCH(OifLinkFactory::OutputKind, output);
    QFETCH(QBaseIoDefs::TypeIo, ioOutput);
    QFETCH(LinkClass, expected);
    // The choice is a function of these three values only, so it can be tested without a manager,
    // modules or IOs.
    QCOMPARE(OifLinkFactory::chooseLinkClass(input, output, ioOutput), expected);
}

void TestOifManagerFactories::builtLinks()
{
    MyOifManager oif;
    FakeModule *module = addFake(oif, serialOf(9, 1));
    auto *push = QBaseIo::make<QInputIo>(module, 0);
    auto *relay = QBaseIo::make<QTorIo>(module, 1);
    auto *dali = QBaseIo::make<QDaliIo>(module, 2);
    auto *motion = QBaseIo::make<FakeIo>(module, 3, T::TypeRuzIo);
    auto *tempo = QBaseIo::make<FakeIo>(module, 4, T::TypeTorBasicTempoIo);
    // The IOs are listed in the order of the indexes given to them, 0 to 4, so that index and
    // place in the list agree.
    module->ios << push << relay << dali << motion << tempo;
    // Building the fixture may already have marked the manager. Clearing the flag before the spy
    // is made lets the checks at the end speak of link creation alone.
    oif.setModified(false);
    QSignalSpy spy(&oif, &MyOifManager::modified);

    // The factory attaches the link to nothing, so the test owns it. The links are declared after
    // the manager and their ends, hence destroyed before them.
    QScopedPointer<QBaseLink> toRelay(oif.CreateNewLinkItem(push, relay));
    QVERIFY(dynamic_cast<QLinkIoIo *>(toRelay.data()));
    // A dynamic_cast also succeeds for a derived class, so the check above cannot by itself rule
    // out the DALI class; this one does.
    QVERIFY(!dynamic_cast<MyLinkIoDaliIo *>(toRelay.data()));

    QScopedPointer<QBaseLink> toDali(oif.CreateNewLinkItem(push, dali));
    QVERIFY(dynamic_cast<MyLinkIoDaliIo *>(toDali.data()));

    QScopedPointer<QBaseLink> motionToDali(oif.CreateNewLinkItem(motion, dali));
    QVERIFY(motionToDali);
    QVERIFY(dynamic_cast<MyLinkIoDaliIo *>(motionToDali.data()));

    QMemoObj memo(QMemoObj::MemoMixed);
    QScopedPointer<QBaseLink> toMemo(oif.CreateNewLinkItem(push, &memo));
    QVERIFY(dynamic_cast<QLinkIoMemo *>(toMemo.data()));

    // A pair without link gives nothing, silently.
    LogCapture cap;
    QVERIFY(!oif.CreateNewLinkItem(tempo, relay));
    QCOMPARE(cap.count(), 0);

    // The factory only builds: nothing is attached and nothing marked.
    QCOMPARE(push->getNumberOfLink(), 0);
    QCOMPARE(motion->getNumberOfLink(), 0);
    QCOMPARE(spy.size(), 0);
    QVERIFY(!oif.isModified());
}

void TestOifManagerFactories::everyInputAndOutputKind()
{
    // One IO of every kind the module classes build, as the real class.
    MyOifManager oif;
    // The map below holds bare IO pointers that belong to these modules, so the modules must be
    // kept until the end of the test. They come straight from the class table and are not added to
    // the manager.
    std::vector<std::unique_ptr<QBaseModule, QBaseModule::Discard>> modules;
    QMap<int, QBaseIo *> inputs;
    for (quint32 code = 0; code < 256; ++code) {
        QBaseModule *m = QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(code), serialOf(code, 1),
                                                         QVersionNumber(15));
        // Not every code has a class; those that give no module are passed over.
        if (!m)
            continue;
        modules.emplace_back(m);
        for (int i = 0; i < m->getIoCount(); ++i) {
            QBaseIo *io = m->getIo(i);
            // The first IO met of each kind represents it, so the lowest module code that has the
            // kind decides which object is tested.
            if (io && !inputs.contains(io->getTypeIo()))
                inputs.insert(io->getTypeIo(), io);
        }
    }
    LocalModule<FakeModule> holderHeld(serialOf(63, 1));
    FakeModule &holder = *holderHeld;
    auto *relay = QBaseIo::make<QTorIo>(&holder, 0);
    auto *dali = QBaseIo::make<QDaliIo>(&holder, 1);
    holder.ios << relay << dali;
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    // A fresh manager already has its system variables. The object belongs to the manager and must
    // not be deleted here.
    QVarSysObj *varSys = oif.getVarSysList().first();
    inputs.insert(T::TypeVariable, &variable);
    inputs.insert(T::TypeVarSys, varSys);
    // The spare DALI output becomes an input only when no module class supplied one, so a real
    // module's IO is preferred.
    if (!inputs.contains(T::TypeDaliIo))
        inputs.insert(T::TypeDaliIo, dali);
    // The kinds that only exist as dynamic IOs of their modules.
    std::vector<std::unique_ptr<QBaseIo, QBaseIo::Discard>> dynamicIos;
    // The IO is stored in the owning list before anything else, so it is released even when its
    // kind was already in the map and it goes unused.
    auto addDynamic = [&](QBaseIo *io) {
        dynamicIos.emplace_back(io);
        if (!inputs.contains(io->getTypeIo()))
            inputs.insert(io->getTypeIo(), io);
    };
    // A QGsmInput needs a QGsmModule as its parent, which the fake holder is not. The number 2
    // keeps this serial apart from serialOf(20, 1), which the loop above may have given out.
    std::unique_ptr<QBaseModule, QBaseModule::Discard> gsmModule(
        QModuleClassTable::createModule(QBaseModuleDefs::TypeOhyx01, serialOf(20, 2), QVersionNumber(15)));
    // The indexes 10 to 21 keep clear of 0 and 1, which the relay and the DALI output of the
    // holder use.
    addDynamic(QBaseIo::make<QDmxIo>(&holder, 10));
    addDynamic(QBaseIo::make<MyRgbwIo>(&holder, 11));
    addDynamic(QBaseIo::make<QTextInputIo>(&holder, 12, QStringLiteral("text")));
    addDynamic(QBaseIo::make<MyXwIo>(&holder, 13));
    addDynamic(QBaseIo::make<MyOut10VIo255>(&holder, 14));
    addDynamic(QBaseIo::make<MyTorBasicTempoIo>(&holder, 15, 10));
    addDynamic(QBaseIo::make<MyLuxIo>(&holder, 16));
    addDynamic(QBaseIo::make<MyHumidityIo>(&holder, 17));
    addDynamic(QBaseIo::make<MyPressureIo>(&holder, 18));
    addDynamic(QBaseIo::make<MyCo2Io>(&holder, 19));
    addDynamic(QBaseIo::make<MyWindIo>(&holder, 20));
    addDynamic(QBaseIo::make<MyFanIo>(&holder, 21));
    addDynamic(QBaseIo::make<QGsmInput>(static_cast<QGsmModule *>(gsmModule.get()), QStringLiteral("ON")));

    // Every kind the link rules name is among them.
    for (T::TypeIo named : {T::TypeTorIo, T::TypeInputIo, T::TypeDimIo, T::TypeTextInputIo, T::TypeWyzIo,
                            T::TypeWyzjoIo, T::TypeFanIo, T::TypeOutputC8Io, T::TypeIn10VIo, T::TypeOut10VIo,
                            T::TypeDmxIo, T::TypeGsmInput, T::TypeRuzIo, T::TypeOut10VIo255, T::TypeLuxIo,
                            T::TypeHumidityIo, T::TypePressureIo, T::TypeCo2Io, T::TypeWindIo, T::TypeXwIo,
                            T::TypeRgbwIo, T::TypeTorBasicTempoIo, T::TypeTempIo})
        QVERIFY2(inputs.contains(named), qPrintable(QString::number(named)));

    QMemoObj memo(QMemoObj::MemoMixed);
    QAmbScene scene(nullptr, nullptr, nullptr);
    QZoneObj zone;
    MyCloudNotificationObj notification;
    using OifLinkFactory::OutputKind;
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        QBaseIo *input = it.value();
        const T::TypeIo type = input->getTypeIo();
        // QVERIFY2 returns from the lambda only, so a failed pair does not stop the pairs after it
        // from being tried. The scoped pointer takes the link first, so it is freed on that early
        // return as well.
        auto check = [&](QBaseLink *built, OutputKind kind, T::TypeIo ioOutput, const char *output) {
            QScopedPointer<QBaseLink> link(built);
            // a pair the file reader refuses is not made either, and a link
            // is made of the class the file gives back
            LinkClass choice = OifLinkFactory::fileRefusal(type, kind).refused
                                   ? LinkClass::None
                                   : OifLinkFactory::chooseFileLinkClass(type, kind, ioOutput).linkClass;
            // nor an on-change link of an IO without the event
            if (choice == LinkClass::OnChange && !input->isOnChangeAllowed())
                choice = LinkClass::None;
            const QByteArray where = QByteArray::number(type) + " -> " + output;
            // The name of the exact class is compared, so a base or derived class in place of the
            // expected one fails, which a cast alone would not show.
            QVERIFY2(dynamicClassOf(link.data()) == classOfChoice(choice),
                     (where + ": " + dynamicClassOf(link.data()) + " instead of " + classOfChoice(choice)).constData());
            // a timed relay's zone link is built but left unusable by its class
            if (link && type != T::TypeTorBasicTempoIo)
                QVERIFY2(link->isValid(), where.constData());
        };
        // The kind and output type passed to check must describe the object given to
        // CreateNewLinkItem, because the expected class is worked out from them and not from the
        // object.
        check(oif.CreateNewLinkItem(input, relay), OifLinkFactory::OutIo, T::TypeTorIo, "relay");
        check(oif.CreateNewLinkItem(input, dali), OifLinkFactory::OutIo, T::TypeDaliIo, "DALI");
        check(oif.CreateNewLinkItem(input, &memo), OifLinkFactory::OutMemo, T::TypeUnknown, "memo");
        check(oif.CreateNewLinkItem(input, &variable), OifLinkFactory::OutVariable, T::TypeUnknown, "variable");
        check(oif.CreateNewLinkItem(input, &scene), OifLinkFactory::OutScene, T::TypeUnknown, "scene");
        check(oif.CreateNewLinkItem(input, &zone), OifLinkFactory::OutZone, T::TypeUnknown, "zone");
        check(oif.CreateNewLinkItem(input, varSys), OifLinkFactory::OutVarSys, T::TypeUnknown, "system variable");
        check(oif.CreateNewLinkItem(input, &notification), OifLinkFactory::OutCloudNotif, T::TypeUnknown,
              "notification");
    }

    // The cases an installer meets most.
    QBaseIo *push = inputs.value(T::TypeInputIo);
    QBaseIo *gsm = inputs.value(T::TypeGsmInput);
    QBaseIo *tempo = inputs.value(T::TypeTorBasicTempoIo);
    QScopedPointer<QBaseLink> pushToDali(oif.CreateNewLinkItem(push, dali));
    QCOMPARE(dynamicClassOf(pushToDali.data()), QByteArray("MyLinkIoDaliIo"));
    QScopedPointer<QBaseLink> gsmToZone(oif.CreateNewLinkItem(gsm, &zone));
    QCOMPARE(dynamicClassOf(gsmToZone.data()), QByteArray("MyLinkGsmTemperatureZone"));
    QScopedPointer<QBaseLink> gsmToRelay(oif.CreateNewLinkItem(gsm, relay));
    QCOMPARE(dynamicClassOf(gsmToRelay.data()), QByteArray("QLinkGsm"));
    QScopedPointer<QBaseLink> analogToNotification(
        oif.CreateNewLinkItem(inputs.value(T::TypeCo2Io), &notification));
    QCOMPARE(dynamicClassOf(analogToNotification.data()), QByteArray("QLinkAnalogOutput"));
    // The link must also point at the very notification it was made with, not just be of the right
    // class.
    QCOMPARE(analogToNotification->getOutputNotif(), &notification);
    // the reader passes a timed relay's zone link over: it is not made
    QVERIFY(!oif.CreateNewLinkItem(tempo, &zone));
    QVERIFY(!oif.CreateNewLinkItem(tempo, &memo));
    QVERIFY(!oif.CreateNewLinkItem(tempo, &notification));
}

// The pairs the file reader makes no link of are refused by the factory with
// the reader's line, so that no link is made that the next open loses.
void TestOifManagerFactories::linksTheFileCannotHold_data()
{
    using OifLinkFactory::OutputKind;
    QTest::addColumn<QBaseIoDefs::TypeIo>("input");
    QTest::addColumn<OutputKind>("output");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("line");
    // The number at the end of an expected line is the type of the input: 1 for the relay, 46 for
    // RGBW, 8 for temperature. The texts are compared whole, so their wording, "no yet" included,
    // must match the factory's exactly.
    auto row = [](const char *name, T::TypeIo in, OutputKind out, bool refused, const char *line) {
        QTest::newRow(name) << in << out << refused << QString::fromLatin1(line);
    };
    row("relay -> system variable", T::TypeTorIo, OifLinkFactory::OutVarSys, true,
        "System variable can not be linked to this Input type 1");
    row("RGBW -> system variable", T::TypeRgbwIo, OifLinkFactory::OutVarSys, true,
        "System variable can not be linked to this Input type 46");
    row("IR -> system variable", T::TypeIrIo, OifLinkFactory::OutVarSys, true,
        "System variable can not be linked to this Input type 9");
    row("access -> system variable", T::TypeAccessControlIo, OifLinkFactory::OutVarSys, true,
        "System variable can not be linked to this Input type 40");
    // fileRefusal is given the kind of output but not the type of the output IO, so this refusal
    // holds for temperature towards any IO, a DALI output included.
    row("temperature -> IO", T::TypeTempIo, OifLinkFactory::OutIo, true, "Link no yet handled 8");
    row("temperature -> system variable", T::TypeTempIo, OifLinkFactory::OutVarSys, true,
        "System variable can not be linked to this Input type 8");
    row("text -> zone", T::TypeTextInputIo, OifLinkFactory::OutZone, true,
        "[ERROR] Table of link output for this STRINGIO link not handled");
    row("text -> notification", T::TypeTextInputIo, OifLinkFactory::OutCloudNotif, true,
        "[ERROR] Table of link output for this STRINGIO link not handled");
    row("GSM -> notification", T::TypeGsmInput, OifLinkFactory::OutCloudNotif, true,
        "[ERROR] Table of link output for this GSMIO link not handled");
    // Here refused is true but the line is empty: the pair is turned down in silence. Callers must
    // look at refused and not take an empty line for consent.
    row("tempo relay -> zone", T::TypeTorBasicTempoIo, OifLinkFactory::OutZone, true, "");
    row("push -> system variable", T::TypeInputIo, OifLinkFactory::OutVarSys, false, "");
    row("motion -> system variable", T::TypeRuzIo, OifLinkFactory::OutVarSys, false, "");
    row("trigger -> system variable", T::TypeInputTriggerIo, OifLinkFactory::OutVarSys, false, "");
    row("wind -> system variable", T::TypeWindIo, OifLinkFactory::OutVarSys, false, "");
    row("temperature -> memo", T::TypeTempIo, OifLinkFactory::OutMemo, false, "");
    // a DALI output fires no link onto an IO in the file: it is no on-change input there
    row("DALI -> IO", T::TypeDaliIo, OifLinkFactory::OutIo, true, "Link no yet handled 29");
    row("IR -> IO", T::TypeIrIo, OifLinkFactory::OutIo, false, "");
    row("GSM -> zone", T::TypeGsmInput, OifLinkFactory::OutZone, false, "");
    row("text -> scene", T::TypeTextInputIo, OifLinkFactory::OutScene, false, "");
}

void TestOifManagerFactories::linksTheFileCannotHold()
{
    QFETCH(QBaseIoDefs::TypeIo, input);
    QFETCH(OifLinkFactory::OutputKind, output);
    QFETCH(bool, refused);
    QFETCH(QString, line);
    const OifLinkFactory::FileRefusal refusal = OifLinkFactory::fileRefusal(input, output);
    // Both fields are checked because neither follows from the other: an empty line goes with
    // accepted pairs and also with the timed relay's zone.
    QCOMPARE(refusal.refused, refused);
    QCOMPARE(refusal.logLine, line);
}

// The factory itself gives null for them, with the reader's line.
void TestOifManagerFactories::factoryRefusesWithTheReadersLine()
{
    MyOifManager oif;
    FakeModule *module = addFake(oif, serialOf(9, 1));
    auto *relay = QBaseIo::make<QTorIo>(module, 0);
    auto *sensor = QBaseIo::make<FakeIo>(module, 1, T::TypeTempIo);
    module->ios << relay << sensor;
    LogCapture cap;
    QVERIFY(!oif.CreateNewLinkItem(sensor, relay));
    // The capture gathers lines through the whole test, so the checks look for the expected line
    // among them and do not compare the full list.
    QVERIFY(cap.contains(QStringLiteral("Link no yet handled 8")));
    QVERIFY(!oif.CreateNewLinkItem(relay, oif.getVarSysList().first()));
    QVERIFY(cap.contains(QStringLiteral("System variable can not be linked to this Input type 1")));
    QMemoObj memo(QMemoObj::MemoMixed);
    // The same sensor that was refused towards a relay gets a link to a memo, so it is the pair
    // that is refused and not the input.
    QScopedPointer<QBaseLink> sensorToMemo(oif.CreateNewLinkItem(sensor, &memo));
    QVERIFY(sensorToMemo);
}

void TestOifManagerFactories::timeInputs_data()
{
    // The output column is the key of the switch in timeInputs: 0 to 5 pick their own case and 6
    // falls to the default. The two must be changed together.
    QTest::addColumn<int>("output");
    QTest::addColumn<QByteArray>("clockLink");
    QTest::addColumn<QByteArray>("periodicLink");
    QTest::newRow("IO") << 0 << QByteArray("QLinkClockIo") << QByteArray("QLinkPeriodIo");
    QTest::newRow("memo") << 1 << QByteArray("QLinkClockOutput") << QByteArray("QLinkPeriodOutput");
    QTest::newRow("variable") << 2 << QByteArray("QLinkClockOutput") << QByteArray("QLinkPeriodOutput");
    // Scenes and zones take the same class from a clock as from a periodic input. The other
    // outputs have separate clock and period classes, with a further one of each for an IO.
    QTest::newRow("scene") << 3 << QByteArray("QLinkIoAmbiance") << QByteArray("QLinkIoAmbiance");
    QTest::newRow("zone") << 4 << QByteArray("QLinkIoTemperatureZone") << QByteArray("QLinkIoTemperatureZone");
    QTest::newRow("system variable") << 5 << QByteArray("QLinkClockOutput") << QByteArray("QLinkPeriodOutput");
    QTest::newRow("notification") << 6 << QByteArray("QLinkClockOutput") << QByteArray("QLinkPeriodOutput");
}

void TestOifManagerFactories::timeInputs()
{
    QFETCH(int, output);
    QFETCH(QByteArray, clockLink);
    QFETCH(QByteArray, periodicLink);
    MyOifManager oif;
    LocalModule<FakeModule> holderHeld(serialOf(8, 1));
    FakeModule &holder = *holderHeld;
    auto *relay = QBaseIo::make<QTorIo>(&holder, 0);
    holder.ios << relay;
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QAmbScene scene(nullptr, nullptr, nullptr);
    QZoneObj zone;
    MyCloudNotificationObj notification;
    QVarSysObj *varSys = oif.getVarSysList().first();
    QHorlObj clock(QHorlObj::KindClock);
    QPeriodicObj periodic;
    // The lambda is generic because the overload of CreateNewLinkItem is picked at compile time
    // from the type of the input. The return type is spelled out so that all the cases convert to
    // one type.
    auto build = [&](auto *input) -> QBaseLink * {
        switch (output) {
        // The cast selects the overload for a QBaseIo output, as the relay variable has the type
        // of the derived class.
        case 0: return oif.CreateNewLinkItem(input, static_cast<QBaseIo *>(relay));
        case 1: return oif.CreateNewLinkItem(input, &memo);
        case 2: return oif.CreateNewLinkItem(input, &variable);
        case 3: return oif.CreateNewLinkItem(input, &scene);
        case 4: return oif.CreateNewLinkItem(input, &zone);
        case 5: return oif.CreateNewLinkItem(input, varSys);
        default: return oif.CreateNewLinkItem(input, &notification);
        }
    };
    QScopedPointer<QBaseLink> fromClock(build(&clock));
    QCOMPARE(dynamicClassOf(fromClock.data()), clockLink);
    QScopedPointer<QBaseLink> fromPeriodic(build(&periodic));
    QCOMPARE(dynamicClassOf(fromPeriodic.data()), periodicLink);
    QCOMPARE(clock.getNumberOfLink(), 0);
}

void TestOifManagerFactories::missingEnds()
{
    MyOifManager oif;
    LocalModule<FakeModule> moduleHeld(serialOf(9, 1));
    FakeModule &module = *moduleHeld;
    FakeIo *push = module.addIo(T::TypeInputIo);
    LogCapture cap;
    // A bare nullptr would not say which overload is meant, so each one is cast to the type of the
    // missing end.
    QVERIFY(!oif.CreateNewLinkItem(push, static_cast<QBaseIo *>(nullptr)));
    QVERIFY(!oif.CreateNewLinkItem(static_cast<QBaseIo *>(nullptr), push));
    QVERIFY(!oif.CreateNewLinkItem(push, static_cast<QMemoObj *>(nullptr)));
    const QString line = QStringLiteral("input or output missing");
    // Each of the three calls must log exactly one line. The extra parentheses are needed because
    // the preprocessor would otherwise split the macro argument at the commas inside the braces.
    QCOMPARE(cap.messages(), (QStringList{line, line, line}));
}

void TestOifManagerFactories::fillSearchAndClear()
{
    using MT = QBaseModuleDefs;
    // The scenario needs all three classes together; with one absent the creation below would fail
    // for a reason that has nothing to do with what is tested.
    for (MT::ModuleType type : {MT::TypeOhuv02, MT::TypeB4, MT::TypeOjoq01}) {
        if (!QModuleClassTable::hasModuleClass(type))
            QSKIP("a module class of this scenario is not in this build");
    }
    MyOifManager oif;
    QSignalSpy spy(&oif, &MyOifManager::modified);
    QVERIFY(oif.CreateModuleItem(MT::TypeOhuv02, 1, QVersionNumber(14, 0, 1), 0));
    QVERIFY(oif.CreateModuleItem(MT::TypeB4, 2, QVersionNumber(3, 2, 0), 0));
    // The first virtual number is -1, which turns into 0xFFFFFFFF as a quint32. The manager keeps
    // the low 24 bits, so the dimmer is found below as serialOf(9, 0xFFFFFF), or 0x09FFFFFF.
    QVERIFY(oif.CreateModuleItem(MT::TypeOjoq01, quint32(oif.getNextVirtualNumber(MT::TypeOjoq01)),
                                 QVersionNumber(45, 0, 0), 0));
    QCOMPARE(spy.size(), 3);

    QBaseModule *master = oif.getModuleBySerial(serialOf(82, 1));
    QBaseModule *buttons = oif.getModuleBySerial(serialOf(4, 2));
    QBaseModule *dimmer = oif.getModuleBySerial(serialOf(9, 0xFFFFFF));
    QVERIFY(master && buttons && dimmer);
    QCOMPARE(oif.getMainMaster(), master);
    QCOMPARE(oif.getModulesOfType(MT::TypeOjoq01), QList<QBaseModule *>{dimmer});
    // Only number 2 of this type is taken, so the answer is 1: the lowest free number, not the one
    // after the highest.
    QCOMPARE(oif.getFreeSerial(MT::TypeB4), serialOf(4, 1));

    QBaseIo *push = buttons->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QBaseIo *output = dimmer->getIoOfKind(QBaseIoDefs::TypeDimIo, 0);
    QVERIFY(push && output);
    // The offsets are set on the IOs directly, yet the searches below must find them, so a lookup
    // may not depend on offsets known when the module was added.
    push->setOv2Offset(101);
    output->setOv2Offset(102);
    QCOMPARE(oif.getIoByOv2Offset(101), push);
    QCOMPARE(oif.getIoByTable(2, 102), output);

    // The link stays a plain pointer because addLink attaches it to the input, and it then goes
    // away with the module. Holding it in a scoped pointer as well would delete it twice.
    QBaseLink *link = oif.CreateNewLinkItem(push, output);
    QVERIFY(dynamic_cast<QLinkIoIo *>(link));
    QVERIFY(push->addLink(link, false));
    oif.setModified(true);
    // Attaching the link and marking the manager add one signal between them, the fourth, although
    // the manager was already modified by the creations.
    QCOMPARE(spy.size(), 4);

    QList<QBaseIo *> walked;
    // The argument true starts a walk and false continues it, with null marking the end. No
    // position is passed in, so it is kept between calls and a second walk started inside this
    // loop would disturb the first.
    for (QBaseIo *io = oif.GetNextBaseIo(true); io; io = oif.GetNextBaseIo(false))
        walked.append(io);
    QVERIFY(walked.contains(push));
    QVERIFY(walked.contains(output));

    // Clearing deletes the modules with their IOs and links.
    oif.clear();
    // Clearing gives a single signal, now with false: an emptied manager counts as unmodified.
    QCOMPARE(spy.size(), 5);
    QCOMPARE(spy.last().at(0).toBool(), false);
    QVERIFY(oif.getModuleList().isEmpty());
    // The searches must give null and not a pointer to a deleted object, so clearing also has to
    // reset what they look in, the main master included.
    QVERIFY(!oif.getIoByOv2Offset(101));
    QVERIFY(!oif.getMainMaster());
    // The system variables are not part of the modules: the manager still offers its two after
    // being cleared.
    QCOMPARE(oif.getVarSysList().size(), 2);
}

// This main creates a QCoreApplication, which installTranslator needs, but no GUI. The moc output
// is included below it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestOifManagerFactories)
#include "tst_oifmanagerfactories.moc"
