/*
 * Tests the push-button modules with one, two, four and six keys, each with an LED per key. The
 * IOs lie in one list, inputs first and LEDs behind them, and much of the checking is about the
 * different numbers that reach the same IO: place in the module, place among its kind and stored
 * index. The version given at construction selects a family, which sets names and icons. Status
 * messages go in through updateStatus, come back as a list of changes, and can be rebuilt with
 * getStatusData. The last tests pair LEDs with their keys and read and write the backlight record.
 */
#include <QtTest>

#include "IoObj/myledindicatorio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/qb1module.h"
#include "ModuleObj/qb2module.h"
#include "ModuleObj/qb4module.h"
#include "ModuleObj/qb6module.h"
#include "ModuleObj/qkujmodule.h"
#include "ParamObj/qparambacklight.h"
#include "Tools/myovenum.h"
#include "logcapture.h"
#include "oiftestaccess.h"

namespace {

// The event is returned unwrapped, so callers have to put it into a QVariant with fromValue.
MyOvEnum::InputPushStatusEvent push(int status, bool flag = true)
{
    MyOvEnum::InputPushStatusEvent e;
    e.status = MyOvEnum::InputPushStatus(status);
    e.flag = flag;
    return e;
}

// The address is taken from the module itself, so these messages always match the module they were
// built for.
MyStatusData status(const QBaseModule &m, int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setAddress(m.getSerial());
    s.setValueList(values);
    return s;
}

// A four-key module whose LEDs are plain on/off IOs of the LED kind, so the
// LED behaviour of the base is exercised whatever LED class the build has.
class LedIo : public QTorIo {
public:
    // The type is overwritten after the QTorIo constructor has run, so the IO behaves as a relay
    // but is listed as an LED indicator.
    LedIo(QBaseModule *module, quint8 index) : QTorIo(module, index) { setTypeIo(QBaseIoDefs::TypeLedIndicatorIo); }

protected:
    // A protected destructor rules out local variables and a plain delete from outside, which is
    // why these objects are created with make and held by LocalModule, LocalObjects or Discard.
    ~LedIo() override = default;
};

class FourKeys : public MyBxBaseModule {
public:
    // createIos has to be called here: while the base constructor runs, a virtual call does not
    // yet reach this class's override.
    explicit FourKeys(quint32 serial) : MyBxBaseModule(serial, QVersionNumber(4)) { createIos(); }
    QString getNodeIcon() const override { return QString(); }
    void createIos() override
    {
        setModuleType(QBaseModuleDefs::TypeB4);
        for (int k = 1; k <= 4; ++k)
            addInput(QStringLiteral("Input %1").arg(k), QString(), QString(), 151, 150, true);
        // The LEDs must be added after the inputs. With k from 1 to 4 the index 3 + k runs from 4
        // to 7, which is also the LED's place in the module.
        for (int k = 1; k <= 4; ++k)
            addLedIo(QBaseIo::make<LedIo>(this, quint8(3 + k)), QStringLiteral("Output %1").arg(k));
    }

protected:
    ~FourKeys() override = default;
};

// A two-key module that shows its parameter block, as the module dialogs see it.
class OpenB2 : public QB2Module {
public:
    using QB2Module::QB2Module;
    using QBaseModule::getParam;

protected:
    ~OpenB2() override = default;
};

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace and before
// the first addColumn that uses the type.
Q_DECLARE_METATYPE(QSharedPointer<MyBxBaseModule>)

class TestMyBxBaseModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void inputNamesAndIndexes_data();
    void inputNamesAndIndexes();
    void ledNamesAndIndexes();
    void nodeIcons_data();
    void nodeIcons();
    void familyIsFixedAtConstruction();
    void virtualVersions_data();
    void virtualVersions();
    void pushEvents();
    void statusEntriesThatDoNotApply();
    void ledStatus();
    void ledKeysReadBack();
    void snapshotOfInputs();
    void ledQueries();
    void snapshotKinds();
    void ledFollow();
    void paramRecord();
    void keyLedsAreIndicators_data();
    void keyLedsAreIndicators();
    void keyLedStatusRoundTrip();
    void keyLedFollowsItsKey();
    void backlightRecord();
};

void TestMyBxBaseModule::initTestCase()
{
    // Without a comparator, two QVariants holding separate copies of this event would not compare
    // as equal, and the list comparison in pushEvents would fail.
    QMetaType::registerEqualsComparator<MyOvEnum::InputPushStatusEvent>();
}

void TestMyBxBaseModule::inputNamesAndIndexes_data()
{
    QTest::addColumn<QSharedPointer<MyBxBaseModule>>("module");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("imageOff");
    // The shift binds tighter than the bitwise or, so the serial is 0x02000001 with the module
    // type in its top byte. The version selects the family and with it the name, and the single
    // key gets no number.
    QTest::newRow("QB1 family 0") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB1Module>(2u << 24 | 1, QVersionNumber(2)), QBaseModule::Discard())
                                  << QStringList{"Input OVEQ01"} << 2 << 147;
    QTest::newRow("QB2 family 0") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB2Module>(3u << 24 | 1, QVersionNumber(4)), QBaseModule::Discard())
                                  << QStringList{"Input OVEQ02 1", "Input OVEQ02 2"} << 3 << 149;
    // Version 5 puts this four-key module into family 1, which changes the name from OVEQ to OJEX.
    // The type number and the images follow the number of keys, not the family.
    QTest::newRow("QB4 family 1") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB4Module>(4u << 24 | 1, QVersionNumber(5)), QBaseModule::Discard())
                                  << QStringList{"Input OJEX04 1", "Input OJEX04 2", "Input OJEX04 3", "Input OJEX04 4"}
                                  << 4 << 151;
    QTest::newRow("QB6 family 5") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB6Module>(5u << 24 | 1, QVersionNumber(20)), QBaseModule::Discard())
                                  << QStringList{"Input OVESK06 1", "Input OVESK06 2", "Input OVESK06 3",
                                                 "Input OVESK06 4", "Input OVESK06 5", "Input OVESK06 6"}
                                  << 5 << 153;
}

void TestMyBxBaseModule::inputNamesAndIndexes()
{
    QFETCH(QSharedPointer<MyBxBaseModule>, module);
    QFETCH(QStringList, names);
    QFETCH(int, type);
    QFETCH(int, imageOff);
    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getIoCountOfKind(QBaseIoDefs::TypeInputIo), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QBaseIo *io = module->getInputIo(i);
        QCOMPARE(io->getName(), names.at(i));
        QCOMPARE(int(io->getIoIndex()), i);
        QCOMPARE(int(io->getTypeIo()), 2);
        QVERIFY(io->isHiddenInHouseLayout());
        QCOMPARE(int(io->getImage(0)), imageOff);
        // The image for "on" is the one just below the image for "off", for example 146 and 147 on
        // the one-key module.
        QCOMPARE(int(io->getImage(1)), imageOff - 1);
        QCOMPARE(module->getIo(i), io);
        // Inputs come first in the module, so for them the place in the module, the place among
        // the inputs and the stored index are all the same. For LEDs they differ.
        QCOMPARE(module->getIoTypeIndex(io), i);
    }
    QVERIFY(!module->getInputIo(names.size()));
    QVERIFY(!module->getInputIo(-1));
    QVERIFY(!module->isIpModule());
}

void TestMyBxBaseModule::ledNamesAndIndexes()
{
    LocalObjects local;
    QB2Module &m = local.make<QB2Module>(3u << 24 | 1, QVersionNumber(4));
    QCOMPARE(m.getIoCount(), 4);
    QCOMPARE(m.getIo(2)->getName(), QStringLiteral("Output OVEQ02 1"));
    QCOMPARE(m.getIo(3)->getName(), QStringLiteral("Output OVEQ02 2"));
    // The second LED of a two-key module is IO 2 + 1 = 3 of the module, but number 1 among the
    // LEDs, as the type index below shows.
    QCOMPARE(int(m.getIo(3)->getIoIndex()), 3);
    QCOMPARE(m.getIo(3)->getNodeIconOff(), QStringLiteral(":/Icons/LedIcoOff"));
    QCOMPARE(int(m.getIo(3)->getImage(0)), 115);
    // Kind 1 covers the LEDs as outputs, so this lookup and getOutputIo must agree.
    QCOMPARE(m.getIoOfKind(1, 1), m.getIo(3));
    QCOMPARE(m.getOutputIo(1), m.getIo(3));
    QCOMPARE(m.getIoTypeIndex(m.getIo(3)), 1);
    QB1Module &one = local.make<QB1Module>(2u << 24 | 1, QVersionNumber(2));
    QCOMPARE(one.getIo(1)->getName(), QStringLiteral("Output OVEQ01"));
}

void TestMyBxBaseModule::nodeIcons_data()
{
    QTest::addColumn<QSharedPointer<MyBxBaseModule>>("module");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("inputOn");
    // Whether a family has an icon of its own depends on the module type too. Family 4 has one for
    // four and six keys but not for two; family 3 has one for two keys but not for six.
    QTest::newRow("QB4 family 4") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB4Module>(4u << 24 | 1, QVersionNumber(7)), QBaseModule::Discard())
                                  << ":/Icons/Ofumz04IcoOff" << ":/Icons/Ofumz04IcoOn";
    QTest::newRow("QB2 family 4") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB2Module>(3u << 24 | 1, QVersionNumber(7)), QBaseModule::Discard())
                                  << ":/Icons/B2IcoOff" << ":/Icons/B2IcoOn";
    QTest::newRow("QB2 family 3") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB2Module>(3u << 24 | 1, QVersionNumber(21)), QBaseModule::Discard())
                                  << ":/Icons/Vur2IcoOff" << ":/Icons/Vur2IcoOn";
    QTest::newRow("QB6 family 3") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB6Module>(5u << 24 | 1, QVersionNumber(21)), QBaseModule::Discard())
                                  << ":/Icons/B6IcoOff" << ":/Icons/B6IcoOn";
    // Versions are mapped per module type: family 4 is reached with version 19 here, but with
    // version 7 on the two-key and four-key modules.
    QTest::newRow("QB6 family 4") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB6Module>(5u << 24 | 1, QVersionNumber(19)), QBaseModule::Discard())
                                  << ":/Icons/Ofumz06IcoOff" << ":/Icons/Ofumz06IcoOn";
    QTest::newRow("QB1 family 2") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB1Module>(2u << 24 | 1, QVersionNumber(6)), QBaseModule::Discard())
                                  << ":/Icons/B1IcoOff" << ":/Icons/B1IcoOn";
}

void TestMyBxBaseModule::nodeIcons()
{
    QFETCH(QSharedPointer<MyBxBaseModule>, module);
    QFETCH(QString, icon);
    QFETCH(QString, inputOn);
    QCOMPARE(module->getNodeIcon(), icon);
    // The input's "off" icon is the same as the module's node icon; only the "on" icon is
    // separate.
    QCOMPARE(module->getInputIo(0)->getNodeIconOff(), icon);
    QCOMPARE(module->getInputIo(0)->getNodeIconOn(), inputOn);
}

void TestMyBxBaseModule::familyIsFixedAtConstruction()
{
    LocalModule<QB4Module> mHeld(4u << 24 | 1, QVersionNumber(7));
    QB4Module &m = *mHeld;
    QCOMPARE(m.getPushButtonFamily(), 4);
    // Version 5 would give a new four-key module family 1. Set afterwards it changes neither the
    // family nor the IO names, which were settled when the module was built.
    m.setVersion(QVersionNumber(5));
    QCOMPARE(m.getPushButtonFamily(), 4);
    QCOMPARE(m.getInputIo(0)->getName(), QStringLiteral("Input OFUMZ04 1"));
    // the node icon follows the current version
    QCOMPARE(m.getNodeIcon(), QStringLiteral(":/Icons/B4IcoOff"));
    // The static variant takes the version as an argument, so it gives the icon for version 7
    // although the module now holds version 5.
    QCOMPARE(QB4Module::getStaticNodeIcon(QVersionNumber(7)), QStringLiteral(":/Icons/Ofumz04IcoOff"));
}

void TestMyBxBaseModule::virtualVersions_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("version");
    // The versions do not rise with the family: 3 gives 253, 4 gives 251 and 5 gives 252. Values
    // outside 0 to 5 fall back to 248, the version of family 0.
    QTest::newRow("0") << 0 << 248;
    QTest::newRow("1") << 1 << 249;
    QTest::newRow("2") << 2 << 250;
    QTest::newRow("3") << 3 << 253;
    QTest::newRow("4") << 4 << 251;
    QTest::newRow("5") << 5 << 252;
    QTest::newRow("6") << 6 << 248;
    QTest::newRow("-1") << -1 << 248;
}

void TestMyBxBaseModule::virtualVersions()
{
    QFETCH(int, family);
    QFETCH(int, version);
    const QVersionNumber v = MyBxBaseModule::createVirtualVersion(family);
    QCOMPARE(v, QVersionNumber(version));
    // The generated version goes straight into a module, which must recognise itself as virtual
    // and find the same family again. Families 6 and -1 come back as 0.
    LocalModule<QB2Module> mHeld(3u << 24 | 0xFFFFFF, v);
    QB2Module &m = *mHeld;
    QVERIFY(m.isVirtualModule());
    QCOMPARE(m.getPushButtonFamily(), family >= 1 && family <= 5 ? family : 0);
}

void TestMyBxBaseModule::pushEvents()
{
    LocalModule<QB2Module> mHeld(3u << 24 | 9, QVersionNumber(4));
    QB2Module &m = *mHeld;
    m.setAway(true);
    // Under kind 2 the key counts the inputs from 0, so key 1 is the second push button.
    const MyStatusData in = status(m, 2, {{1, QVariant::fromValue(push(1))}});
    MyStatusData out = m.updateStatus(in);
    QVERIFY(!m.isAway());
    QCOMPARE(out.getStatusType(), 2);
    QCOMPARE(out.getAddress(), m.getSerial());
    // The whole list is compared, so the event must come back unchanged, status and flag included.
    QCOMPARE(out.getValueList(), in.getValueList());
    QCOMPARE(static_cast<QInputIo *>(m.getInputIo(1))->getPushStatus(), 1);
    // The button already has this status, so the repeated message reports nothing.
    QVERIFY(m.updateStatus(in).getValueList().isEmpty());

    // an empty status still marks the module present and carries kind and serial
    m.setAway(true);
    out = m.updateStatus(status(m, 7, {}));
    QVERIFY(!m.isAway());
    QCOMPARE(out.getStatusType(), 7);
    QCOMPARE(out.getAddress(), m.getSerial());
    QVERIFY(out.getValueList().isEmpty());
}

void TestMyBxBaseModule::statusEntriesThatDoNotApply()
{
    LocalModule<QB4Module> mHeld(4u << 24 | 9, QVersionNumber(4));
    QB4Module &m = *mHeld;
    LogCapture cap;
    // Two entries fail for different reasons: key 0 exists but carries a plain int, and key 4 lies
    // beyond the inputs 0 to 3. Both are logged in order, so the first failure does not stop the
    // second entry from being looked at.
    const MyStatusData out = m.updateStatus(status(m, 2, {{0, 3}, {4, QVariant::fromValue(push(1))}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(static_cast<QInputIo *>(m.getInputIo(0))->getPushStatus(), 0);
    QCOMPARE(cap.messages(), (QStringList{"bad QVariant format int", "io not found 2 4"}));
}

void TestMyBxBaseModule::ledStatus()
{
    LocalModule<FourKeys> mHeld(4u << 24 | 9);
    FourKeys &m = *mHeld;
    LogCapture cap;
    // kind 0 finds IOs in the main order: key 4 is the first LED
    MyStatusData out = m.updateStatus(status(m, 0, {{4, true}, {5, 1}}));
    // Key 5 is a valid LED, but its value is the int 1. LEDs take only a real bool, so just key 4
    // is applied.
    QCOMPARE(out.getValueList(), (MyStatusData::ValueList{{4, true}}));
    QVERIFY(m.getOutputIo(0)->isStatusOn());
    QCOMPARE(cap.messages(), QStringList{"status must be a boolean int"});
    // Kind 10 counts from the first LED, so key 0 is the LED switched on above through key 4. It
    // is on already and is left out. Key 1 had no accepted state so far, so even "off" is reported
    // as a change.
    out = m.updateStatus(status(m, 10, {{0, true}, {1, false}}));
    QCOMPARE(out.getValueList(), (MyStatusData::ValueList{{1, false}}));
    cap.clear();
    // Only the positions 0 to 3 exist under kind 10. The message names the kind and then the key.
    out = m.updateStatus(status(m, 10, {{4, true}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(cap.messages(), QStringList{"io not found 10 4"});
}

void TestMyBxBaseModule::ledKeysReadBack()
{
    LocalObjects local;
    FourKeys &source = local.make<FourKeys>(4u << 24 | 9);
    // All four LEDs get a state in an alternating pattern, so entries that were swapped or shifted
    // by one would show in the snapshot.
    source.updateStatus(status(source, 10, {{0, false}, {1, true}, {2, false}, {3, true}}));

    // a built entry carries the LED's IO index, under the LED kind too, while
    // the bus keys a kind-10 entry by the LED's position: the snapshot of the
    // LEDs addresses none of them when it is fed back
    const MyStatusData leds = source.getStatusData(2);
    QCOMPARE(leds.getStatusType(), 10);
    QCOMPARE(leds.getAddress(), source.getSerial());
    QCOMPARE(leds.getValueList(), (MyStatusData::ValueList{{4, false}, {5, true}, {6, false}, {7, true}}));
    FourKeys &copy = local.make<FourKeys>(4u << 24 | 9);
    LogCapture cap;
    QVERIFY(copy.updateStatus(leds).getValueList().isEmpty());
    QCOMPARE(cap.messages(),
             (QStringList{"io not found 10 4", "io not found 10 5", "io not found 10 6", "io not found 10 7"}));

    // under kind 0 the IO index is the position in the main order
    const MyStatusData all = source.getStatusData(0);
    QCOMPARE(all.getStatusType(), 0);
    // Four inputs and four LEDs make eight entries. Key 7 is the last LED, which the copy below
    // must show as output 3 being on.
    QCOMPARE(all.getValueList().size(), 8);
    QCOMPARE(all.getValueList().at(4).first, 4);
    QCOMPARE(all.getValueList().at(7), MyStatusData::Entry(7, true));
    FourKeys &second = local.make<FourKeys>(4u << 24 | 9);
    second.updateStatus(all);
    QVERIFY(second.getOutputIo(3)->isStatusOn());
}

void TestMyBxBaseModule::snapshotOfInputs()
{
    LocalModule<QB2Module> mHeld(3u << 24 | 9, QVersionNumber(4));
    QB2Module &m = *mHeld;
    m.updateStatus(status(m, 2, {{1, QVariant::fromValue(push(1))}}));
    // Selector 1 means the inputs and gives a status of type 2. Every input is listed, also button
    // 0, which has received no event.
    const MyStatusData s = m.getStatusData(1);
    QCOMPARE(s.getStatusType(), 2);
    QCOMPARE(s.getAddress(), m.getSerial());
    QCOMPARE(s.getValueList().size(), 2);
    QCOMPARE(s.getValueList().at(0).first, 0);
    QCOMPARE(s.getValueList().at(1).first, 1);
    const auto second = s.getValueList().at(1).second.value<MyOvEnum::InputPushStatusEvent>();
    QCOMPARE(int(second.status), 1);
    // The rebuilt event takes its flag in line with the IO's on state, so the expected value is
    // read from the IO and not written as a constant.
    QCOMPARE(second.flag, m.getInputIo(1)->isStatusOn());
}

void TestMyBxBaseModule::ledQueries()
{
    LocalModule<FourKeys> mHeld(4u << 24 | 9);
    FourKeys &m = *mHeld;
    QCOMPARE(m.getIoCount(), 8);
    // The four LEDs are counted under kind 1 as outputs and under kind 10 as indicators. The sums
    // per kind therefore must not be added up to get the number of IOs.
    QCOMPARE(m.getIoCountOfKind(1), 4);
    QCOMPARE(m.getIoCountOfKind(10), 4);
    QCOMPARE(m.getIoCountOfKind(2), 4);
    QCOMPARE(m.getIoCountOfKind(3), 0);
    QCOMPARE(m.getIo(4), m.getOutputIo(0));
    QCOMPARE(m.getIoOfKind(10, 3), m.getIo(7));
    QCOMPARE(m.getIoOfKind(1, 3), m.getIo(7));
    QVERIFY(!m.getIoOfKind(10, 4));
    QVERIFY(!m.getIo(8));
    // IO 5 is the second LED, as 5 - 4 = 1 counting from 0, and its name carries the number 2.
    QCOMPARE(m.getIoTypeIndex(m.getIo(5)), 1);
    QCOMPARE(m.getIo(5)->getName(), QStringLiteral("Output 2"));
}

void TestMyBxBaseModule::snapshotKinds()
{
    LocalModule<QB1Module> mHeld(2u << 24 | 9, QVersionNumber(2));
    QB1Module &m = *mHeld;
    // 10 is a valid status type but not a selector: the LEDs are asked for with 2. The selectors
    // tried here give a default status, without even the serial.
    for (quint32 kind : {3u, 10u, 4u})
        QCOMPARE(m.getStatusData(kind), MyStatusData());
    const MyStatusData all = m.getStatusData(0);
    QCOMPARE(all.getStatusType(), 0);
    QCOMPARE(all.getValueList().first().first, 0);
    // One input and one LED: the LED has key 1 and a plain bool as its value, while inputs carry
    // an event.
    QCOMPARE(all.getValueList().size(), 2);
    QCOMPARE(all.getValueList().at(1).first, 1);
    QCOMPARE(all.getValueList().at(1).second.userType(), int(QMetaType::Bool));
}

void TestMyBxBaseModule::ledFollow()
{
    LocalObjects local;
    QB4Module &m = local.make<QB4Module>(4u << 24 | 9, QVersionNumber(4));
    QKujModule &relays = local.make<QKujModule>(6u << 24 | 1, QVersionNumber(2));
    LogCapture cap;
    // Each call gets an IO of the wrong sort or none at all: an input where an LED is wanted, a
    // relay where an input is wanted, and null for both. They return null and log what was
    // lacking.
    QVERIFY(!m.getInputOfLedFollow(m.getInputIo(0)));
    QVERIFY(!m.getInputOfLedFollow(nullptr));
    QVERIFY(!m.getLedIOInput(nullptr));
    QVERIFY(!m.getLedIOInput(relays.getIo(0)));
    QCOMPARE(cap.messages(), (QStringList{"No output selected", "No output selected", "No input selected",
                                          "No input selected"}));
    QB4Module &other = local.make<QB4Module>(4u << 24 | 10, QVersionNumber(4));
    cap.clear();
    // Here the IO is of the right sort but belongs to another module, so it passes the first check
    // and fails in the search. That is why the message is a different one.
    QVERIFY(!m.getLedIOInput(other.getInputIo(1)));
    QCOMPARE(cap.messages(), QStringList{"Input not found;"});
    FourKeys &leds = local.make<FourKeys>(4u << 24 | 11);
    // An LED and its key share their position within their own group: IO 6 is LED 6 - 4 = 2 and
    // pairs with input 2. The call after it goes the opposite way.
    QCOMPARE(leds.getInputOfLedFollow(leds.getIo(6)), leds.getInputIo(2));
    QCOMPARE(leds.getLedIOInput(leds.getInputIo(2)), leds.getIo(6));
    QCOMPARE(int(leds.getIo(6)->getIoIndex()), 6);
    FourKeys &otherLeds = local.make<FourKeys>(4u << 24 | 12);
    cap.clear();
    // Position 2 exists in both modules, so this proves that the IO itself is looked for and that
    // its index alone is not enough.
    QVERIFY(!leds.getInputOfLedFollow(otherLeds.getIo(6)));
    QCOMPARE(cap.messages(), QStringList{"Input not found;"});
}

void TestMyBxBaseModule::paramRecord()
{
    LocalModule<QB2Module> mHeld(3u << 24 | 9, QVersionNumber(4));
    QB2Module &m = *mHeld;
    LogCapture cap;
    // A record type this module does not handle is refused without a log message, so the caller
    // has just the return value to go by.
    QVERIFY(!m.setParamFromStruct(41, 0, 1, nullptr));
    QCOMPARE(cap.count(), 0);
    // Type 13 is known, but table version 0 is not. The record pointer is null as well, yet the
    // version is what gets logged, so it is checked first.
    QVERIFY(!m.setParamFromStruct(13, 0, 0, nullptr));
    QCOMPARE(cap.messages(), QStringList{"WARNING Can't test version of param table"});
}

void TestMyBxBaseModule::keyLedsAreIndicators_data()
{
    QTest::addColumn<QSharedPointer<MyBxBaseModule>>("module");
    QTest::addColumn<int>("keys");
    QTest::newRow("QB1") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB1Module>(2u << 24 | 1, QVersionNumber(2)), QBaseModule::Discard()) << 1;
    QTest::newRow("QB2") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB2Module>(3u << 24 | 1, QVersionNumber(4)), QBaseModule::Discard()) << 2;
    QTest::newRow("QB4") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB4Module>(4u << 24 | 1, QVersionNumber(5)), QBaseModule::Discard()) << 4;
    QTest::newRow("QB6") << QSharedPointer<MyBxBaseModule>(QBaseModule::make<QB6Module>(5u << 24 | 1, QVersionNumber(20)), QBaseModule::Discard()) << 6;
}

void TestMyBxBaseModule::keyLedsAreIndicators()
{
    QFETCH(QSharedPointer<MyBxBaseModule>, module);
    QFETCH(int, keys);
    // Each key brings one input and one LED.
    QCOMPARE(module->getIoCount(), 2 * keys);
    QCOMPARE(module->getIoCountOfKind(QBaseIoDefs::TypeLedIndicatorIo), keys);
    for (int i = 0; i < keys; ++i) {
        QBaseIo *led = module->getOutputIo(i);
        // The type number alone would not show the class, as LedIo above has the same one, so the
        // cast checks that the real modules build MyLedIndicatorIo objects.
        QVERIFY(dynamic_cast<MyLedIndicatorIo *>(led));
        // The LED indexes start right behind the inputs: the six-key module has its LEDs at 6 to
        // 11.
        QCOMPARE(int(led->getIoIndex()), keys + i);
        QCOMPARE(module->getIo(keys + i), led);
        QCOMPARE(module->getIoOfKind(QBaseIoDefs::TypeLedIndicatorIo, i), led);
        QCOMPARE(led->getParentModule(), module.data());
        QVERIFY(led->isAutoFollow());
        QVERIFY(!led->isSimulationAllowed());
        QVERIFY(!led->isHiddenInHouseLayout());
        // The flag is added to the existing ones with a bitwise or, so the other legacy flags keep
        // their values.
        led->setLegacyFlags(led->getLegacyFlags() | 0x04); // the stored hidden flag
        QVERIFY(led->isHiddenInHouseLayout());
    }
    QVERIFY(!module->getOutputIo(keys));
}

void TestMyBxBaseModule::keyLedStatusRoundTrip()
{
    LocalObjects local;
    QB4Module &source = local.make<QB4Module>(4u << 24 | 9, QVersionNumber(5));
    // the first state ever received is a change, even when it is off
    MyStatusData out = source.updateStatus(status(source, 10, {{0, false}, {1, true}, {2, false}, {3, true}}));
    QCOMPARE(out.getValueList().size(), 4);
    // The LED at position 1 was switched on by the message before, so this one brings no change.
    QVERIFY(source.updateStatus(status(source, 10, {{1, true}})).getValueList().isEmpty());
    QVERIFY(source.getOutputIo(1)->isStatusOn());
    QVERIFY(!source.getOutputIo(2)->isStatusOn());

    // the LEDs' own snapshot carries their IO indexes, 4 to 7
    const MyStatusData leds = source.getStatusData(2);
    QCOMPARE(leds.getStatusType(), 10);
    QCOMPARE(leds.getValueList(), (MyStatusData::ValueList{{4, false}, {5, true}, {6, false}, {7, true}}));
    QB4Module &second = local.make<QB4Module>(4u << 24 | 9, QVersionNumber(5));
    // The full snapshot has status type 0, under which an IO index is a valid key, so it can be
    // fed to a second module as it is. The LED snapshot cannot.
    second.updateStatus(source.getStatusData(0));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(second.getOutputIo(i)->isStatusOn(), source.getOutputIo(i)->isStatusOn());

    // a kind-10 key is a position among the four LEDs
    LogCapture cap;
    QVERIFY(source.updateStatus(status(source, 10, {{4, true}})).getValueList().isEmpty());
    QCOMPARE(cap.messages(), QStringList{"io not found 10 4"});
}

void TestMyBxBaseModule::keyLedFollowsItsKey()
{
    LocalModule<QB4Module> mHeld(4u << 24 | 9, QVersionNumber(5));
    QB4Module &m = *mHeld;
    // IO 6 is the third LED and belongs to IO 2, the third key; the reverse lookup must return to
    // the same LED.
    QCOMPARE(m.getInputOfLedFollow(m.getIo(6)), m.getIo(2));
    QCOMPARE(m.getLedIOInput(m.getIo(2)), m.getIo(6));
    QCOMPARE(m.getIoTypeIndex(m.getIo(6)), 2);
    LogCapture cap;
    QVERIFY(!m.getInputOfLedFollow(m.getInputIo(0)));
    QCOMPARE(cap.messages(), QStringList{"No output selected"});
}

void TestMyBxBaseModule::backlightRecord()
{
    LocalModule<OpenB2> mHeld(3u << 24 | 9, QVersionNumber(4));
    OpenB2 &m = *mHeld;
    // getParam is reachable only because OpenB2 makes it public. The cast gives null if the block
    // is of another class, so it is checked before use.
    QParamBacklight *backlight = dynamic_cast<QParamBacklight *>(m.getParam());
    QVERIFY(backlight);
    QCOMPARE(backlight->getOwnerModule(), static_cast<QBaseModule *>(&m));
    // The same block has two type numbers: 13 names the record in setParamFromStruct, while
    // PcParamBacklight is the value of getParamType.
    QCOMPARE(m.getParamTypeOv2(), 13);
    QCOMPARE(m.getParamType(), int(PcParamBacklight));

    SParamJEX rec;
    // In the second group 0x15 and 0x1e are 21 and 30, read below as 21:30:00, and the third group
    // gives 7:00:00. The 02 is read as UserNight, and of the four bytes after it the last, 0x0e,
    // is the day "on" level 14.
    rec.setBytes(QByteArray::fromHex("01000000" "151e0000" "07000000" "02" "0b0c0d0e" "000000"));
    QVERIFY(m.setParamFromStruct(13, qintptr(&rec), 1, nullptr));
    QCOMPARE(backlight->getNightBeginTime(), QTime(21, 30, 0));
    QCOMPARE(backlight->getNightEndTime(), QTime(7, 0, 0));
    QCOMPARE(backlight->getNightIntensityMode(), QParamBacklight::UserNight);
    QCOMPARE(int(backlight->getDayOnIntensity()), 14);

    SParamJEX written;
    // Writing the parameters back must give the same bytes that were read, including those that no
    // getter above looks at.
    QVERIFY(m.fillOv2Table(&written, nullptr));
    QCOMPARE(written.bytes().toHex(), rec.bytes().toHex());

    LogCapture cap;
    // Type and table version are accepted this time, so the call gets as far as the null record
    // and logs that instead.
    QVERIFY(!m.setParamFromStruct(13, 0, 1, nullptr));
    QCOMPARE(cap.messages(), QStringList{"Error param SParamJEX = NULL"});
}

// The tests need no window system: icons and images are compared only as paths and numbers.
QTEST_GUILESS_MAIN(TestMyBxBaseModule)
#include "tst_mybxbasemodule.moc"
