/*
 * Feeds status records into MyOifManager::cb_moduleStatusUpDate() and checks which object takes
 * them and which signals come out. The kind of a record and the type byte of its address decide
 * the path: to a module, a variable, a clock or a temperature profile. For a module, what gets
 * published is the module's answer and not the incoming record. SignalLog notes the signals in
 * order and LogCapture the messages, so a test can also prove that nothing happened. Each one must
 * exist before the call it is meant to observe.
 */
#include <QSignalSpy>
#include <QtTest>

#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "globalclass/mytempprofileitem.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "tst_myoifmanager_fixture.h"

namespace {
// Puts the type in the top byte: serialOf(84, 1) is 0x54000001. The unsigned parameters let types
// such as 0xF8 be shifted without signed overflow. The number is not masked, so it has to fit in
// the lower 24 bits.
constexpr quint32 serialOf(quint32 type, quint32 number) { return (type << 24) | number; }

// Builds a record from its kind, address and a list of position and value pairs.
MyStatusData record(int kind, quint32 address, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setAddress(address);
    s.setValueList(values);
    return s;
}

// The signals of one installation, in the order they came.
struct SignalLog {
    // The lambdas capture this and are connected without a receiver object, so Qt cannot drop the
    // connections when the log goes away. The connections are kept for the destructor to undo.
    explicit SignalLog(MyOifManager &oif)
    {
        connections << QObject::connect(&oif, &MyOifManager::sensorIoStatusChanged, [this](QSharedPointer<MyStatusData> s) {
            order << QStringLiteral("sensor");
            records << s;
        });
        connections << QObject::connect(&oif, &MyOifManager::moduleStatusChanged,
                         [this](QSharedPointer<MyStatusData> s, bool flag) {
                             order << QStringLiteral("module");
                             records << s;
                             flags << flag;
                         });
        connections << QObject::connect(&oif, &MyOifManager::modified, [this](bool value) {
            order << QStringLiteral("modified");
            modifiedValues << value;
        });
    }
    // The manager outlives the log of a test, and a signal arriving after this point would
    // otherwise write into a destroyed object.
    ~SignalLog()
    {
        for (const QMetaObject::Connection &c : qAsConst(connections))
            QObject::disconnect(c);
    }
    QList<QMetaObject::Connection> connections;
    QStringList order;
    // Shared pointers keep the records alive after the emission and let a test check whether two
    // signals carried the very same object.
    QList<QSharedPointer<MyStatusData>> records;
    QList<bool> flags;
    QList<bool> modifiedValues;
};
} // namespace

class TestOifManagerStatus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void moduleRecordWithTemperatureIos();
    void moduleRecordWithoutTemperatureIo();
    void temperatureRecord();
    void emptyAnswerPublishesNothing();
    void missingModule_data();
    void missingModule();
    void ignoredKind();
    void clockRecord();
    void variables();
    void dayNight();
    void temperatureProfile();
    void temperatureProfileRefusals();
    void queuedDelivery();
    void resetAndCollect();

private:
    MyOifManager *m_oif = nullptr;
    FakeModule *m_module = nullptr;
    // Owns the manager. m_oif is the same pointer for shorter use, and m_module points to a module
    // handed to that manager.
    QScopedPointer<MyOifManager> m_owner;
};

// Qt Test calls this before every test function and every data row, so each starts with a new
// manager. Resetting m_owner destroys the previous one, after which both raw pointers are set
// afresh.
void TestOifManagerStatus::init()
{
    m_owner.reset(new MyOifManager);
    m_oif = m_owner.data();
    m_module = QBaseModule::make<FakeModule>(serialOf(84, 1));
    // These fill positions 0 to 2, which puts the temperature IOs at 3 and 4. The tests rely on
    // those positions in their records.
    for (int i = 0; i < 3; ++i)
        m_module->addIo(QBaseIoDefs::TypeTorIo);
    m_module->addIo(QBaseIoDefs::TypeTempIo);   // IO 3
    m_module->addIo(QBaseIoDefs::TypeTempIo);   // IO 4
    m_oif->addModule(m_module);
}

void TestOifManagerStatus::moduleRecordWithTemperatureIos()
{
    SignalLog log(*m_oif);
    // The answer differs from the incoming record on purpose, so the checks can tell which of the
    // two was published. It names two temperature IOs, yet only one sensor signal is expected, and
    // it comes before the module signal.
    m_module->answer = record(0, m_module->getSerial(), {{1, true}, {3, 21.5}, {4, 19.0}});
    const MyStatusData in = record(0, m_module->getSerial(), {{3, 21.5}});
    m_oif->cb_moduleStatusUpDate(in, true);

    QCOMPARE(m_module->received.size(), 1);
    QVERIFY(m_module->received.first() == in);
    QCOMPARE(log.order, (QStringList{"sensor", "module"}));
    // Every receiver of one emission shares one record: the module's answer.
    QCOMPARE(log.records.at(0).data(), log.records.at(1).data());
    QVERIFY(*log.records.first() == m_module->answer);
    QCOMPARE(log.flags, QList<bool>{true});
    // A status is live data and must not mark the installation as changed.
    QVERIFY(!m_oif->isModified());
}

void TestOifManagerStatus::moduleRecordWithoutTemperatureIo()
{
    SignalLog log(*m_oif);
    // Receivers of the short form of the signal get the same emission.
    QSignalSpy shortForm(m_oif, SIGNAL(moduleStatusChanged(QSharedPointer<MyStatusData>)));
    QVERIFY(shortForm.isValid());
    // Position 9 lies beyond the five IOs of the module. It must be passed over in the search for
    // temperature IOs, which leaves only the module signal.
    m_module->answer = record(0, m_module->getSerial(), {{0, true}, {9, 1}});
    m_oif->cb_moduleStatusUpDate(record(0, m_module->getSerial(), {{0, true}}));
    QCOMPARE(log.order, QStringList{"module"});
    QCOMPARE(log.flags, QList<bool>{false});
    QCOMPARE(shortForm.size(), 1);
}

void TestOifManagerStatus::temperatureRecord()
{
    SignalLog log(*m_oif);
    // Position 0 is not a temperature IO, but a record of kind 8 sends the sensor signal all the
    // same: here the kind decides, not the positions.
    m_module->answer = record(8, m_module->getSerial(), {{0, 1}});
    m_oif->cb_moduleStatusUpDate(record(8, m_module->getSerial(), {{0, 1}}));
    QCOMPARE(log.order, (QStringList{"sensor", "module"}));
}

// For all three kinds the module is still given the record, as the three received entries show,
// but an empty answer stops both signals.
void TestOifManagerStatus::emptyAnswerPublishesNothing()
{
    SignalLog log(*m_oif);
    m_module->answer = MyStatusData();
    for (int kind : {0, 8, 3})
        m_oif->cb_moduleStatusUpDate(record(kind, m_module->getSerial(), {{3, 20.0}}));
    QCOMPARE(m_module->received.size(), 3);
    QVERIFY(log.order.isEmpty());
}

void TestOifManagerStatus::missingModule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("line");
    // The address is logged as eight hex digits: type 84 is 0x54, giving 0x54000002. The next row
    // shows the leading zero and the lower-case letters.
    QTest::newRow("module kind") << 0 << serialOf(84, 2) << "module not found 0x54000002";
    QTest::newRow("temperature kind") << 8 << serialOf(9, 0xAB) << "module not found 0x090000ab";
    QTest::newRow("other kind is silent") << 3 << serialOf(84, 2) << QString();
    QTest::newRow("clock type byte") << 0 << serialOf(0xF8, 1) << "module not found 0xf8000001";
}

void TestOifManagerStatus::missingModule()
{
    QFETCH(int, kind);
    QFETCH(quint32, address);
    QFETCH(QString, line);
    // A module under a clock serial is never reached: the type byte is refused.
    auto *impostor = QBaseModule::make<FakeModule>(serialOf(0xF8, 1));
    // With a real answer prepared, the impostor would cause a signal if it were ever reached, so
    // the silence below means something.
    impostor->answer = record(0, impostor->getSerial(), {{0, true}});
    m_oif->addModule(impostor);

    // Created after addModule(), so anything emitted while adding the module stays out of the log.
    SignalLog log(*m_oif);
    LogCapture cap;
    m_oif->cb_moduleStatusUpDate(record(kind, address, {{0, true}}));
    QVERIFY(log.order.isEmpty());
    QVERIFY(impostor->received.isEmpty());
    // The whole list of messages is compared, so an additional message fails the row as well.
    QCOMPARE(cap.messages(), line.isEmpty() ? QStringList() : QStringList{line});
}

// A record of kind 44 is dropped without reaching the module and without a message. The answer is
// filled in so that the missing signal cannot be put down to an empty one.
void TestOifManagerStatus::ignoredKind()
{
    SignalLog log(*m_oif);
    m_module->answer = record(44, m_module->getSerial(), {{0, true}});
    LogCapture cap;
    m_oif->cb_moduleStatusUpDate(record(44, m_module->getSerial(), {{0, true}}));
    QVERIFY(m_module->received.isEmpty());
    QVERIFY(log.order.isEmpty());
    QCOMPARE(cap.count(), 0);
}

void TestOifManagerStatus::clockRecord()
{
    SignalLog log(*m_oif);
    LogCapture cap;
    m_oif->cb_moduleStatusUpDate(record(45, serialOf(0xF8, 3), {{0, 1}}));
    // This message prints the serial in decimal, unlike the hex of the module messages: 0xF8000003
    // appears as 4160749571.
    QVERIFY(cap.contains(QStringLiteral("Clock not found %1").arg(serialOf(0xF8, 3))));
    QVERIFY(log.order.isEmpty());
    QVERIFY(!m_oif->isModified());
}

// Kind 16 sets a variable and publishes only when the value changes. An unknown serial is ignored
// silently for kind 16 but logged for kind 17.
void TestOifManagerStatus::variables()
{
    auto *variable = QBaseIo::make<QVarObj>();
    variable->setOv2Offset(5);
    m_oif->appendVariable(variable);
    SignalLog log(*m_oif);

    m_oif->cb_moduleStatusUpDate(record(16, variable->getSerial(), {{0, 7}}));
    QCOMPARE(int(variable->getCurrentValue()), 7);
    QCOMPARE(log.order, QStringList{"module"});
    QCOMPARE(log.records.first()->getAddress(), variable->getSerial());

    // Unchanged value: nothing to publish. Unknown variable: silence.
    LogCapture cap;
    m_oif->cb_moduleStatusUpDate(record(16, variable->getSerial(), {{0, 7}}));
    m_oif->cb_moduleStatusUpDate(record(16, serialOf(0xFE, 6), {{0, 7}}));
    QCOMPARE(log.order.size(), 1);
    QCOMPARE(cap.count(), 0);

    m_oif->cb_moduleStatusUpDate(record(17, serialOf(0xFD, 5), {{0, 1}}));
    QVERIFY(cap.contains(QStringLiteral("Variable not found %1").arg(serialOf(0xFD, 5))));
    QVERIFY(!m_oif->isModified());
}

void TestOifManagerStatus::dayNight()
{
    QVarSysObj *dayNight = m_oif->getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT);
    // Starts from a known 0, so that switching to day is a real change and is published.
    dayNight->forceCurrentValue(0);
    SignalLog log(*m_oif);
    LogCapture cap;
    m_oif->setDayNightVarSys(true);
    QVERIFY(cap.contains(QStringLiteral("Day/Night variable is now : Day")));
    QCOMPARE(int(dayNight->getCurrentValue()), 1);
    QCOMPARE(log.order, QStringList{"module"});
    QCOMPARE(log.records.first()->getStatusType(), 17);
    // The published record carries the serial of the system variable, number 9 under the type byte
    // 0xFD, and not that of a module.
    QCOMPARE(log.records.first()->getAddress(), 0xFD000009u);

    m_oif->setDayNightVarSys(false);
    QVERIFY(cap.contains(QStringLiteral("Day/Night variable is now : Night")));
    QCOMPARE(int(dayNight->getCurrentValue()), 0);
}

void TestOifManagerStatus::temperatureProfile()
{
    MyGlobalData *global = m_oif->getGlobalData();
    const int id = global->addTempProfile(QStringLiteral("Living"), {}, 3);
    // An explicitly shared pointer does not detach on write, so stored keeps referring to the
    // manager's own profile, and the later check through it sees the update.
    QExplicitlySharedDataPointer<MyTempProfileItem> stored;
    QVERIFY(global->getTempProfileById(stored, id));
    // Clears the flag after the set-up and before the log starts, so that only the records below
    // can set it.
    m_oif->setModified(false);
    SignalLog log(*m_oif);

    // The same profile again: nothing happens.
    const MyTempProfileItem same = *stored;
    m_oif->cb_moduleStatusUpDate(record(50, quint32(id), {{0, QVariant::fromValue(same)}}));
    QVERIFY(log.order.isEmpty());
    QVERIFY(!m_oif->isModified());

    // Only the last modification differs: the shared profile takes it.
    MyTempProfileItem changed = *stored;
    changed.setLastModification(QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC));
    // The address has a type byte here, while the earlier record used the bare id. Both forms must
    // find the same profile.
    const MyStatusData in = record(50, serialOf(0xF6, quint32(id)), {{0, QVariant::fromValue(changed)}});
    m_oif->cb_moduleStatusUpDate(in, true);
    QCOMPARE(stored->getLastModification(), changed.getLastModification());
    // A changed profile is part of the configuration, unlike a module status, so modified(true) is
    // sent first and the record follows.
    QCOMPARE(log.order, (QStringList{"modified", "module"}));
    QCOMPARE(log.modifiedValues, QList<bool>{true});
    QVERIFY(*log.records.first() == in);
    QCOMPARE(log.flags, QList<bool>{true});
    QVERIFY(m_oif->isModified());
}

void TestOifManagerStatus::temperatureProfileRefusals()
{
    const int id = m_oif->getGlobalData()->addTempProfile(QStringLiteral("Night"), {}, 4);
    SignalLog log(*m_oif);
    LogCapture cap;
    m_oif->cb_moduleStatusUpDate(record(50, quint32(id + 100), {{0, 1}}));
    QVERIFY(cap.contains(QStringLiteral("Temp Profile not found with ID %1").arg(id + 100)));
    // A record without values is ignored without a message. The final count of two messages covers
    // just the unknown id and the int passed where a profile is expected.
    m_oif->cb_moduleStatusUpDate(record(50, quint32(id), {}));
    m_oif->cb_moduleStatusUpDate(record(50, quint32(id), {{0, 12}}));
    QVERIFY(cap.contains(QStringLiteral("bad QVariant format for QBaseIoDefs::TypeTempProfile int")));
    QCOMPARE(cap.count(), 2);
    QVERIFY(log.order.isEmpty());
}

void TestOifManagerStatus::queuedDelivery()
{
    // The communication engine may hand records over through the event loop.
    SignalLog log(*m_oif);
    m_module->answer = record(0, m_module->getSerial(), {{0, true}});
    // A queued call by name copies its arguments, so MyStatusData must be known to the meta-type
    // system; otherwise invokeMethod() returns false.
    QVERIFY(QMetaObject::invokeMethod(m_oif, "cb_moduleStatusUpDate", Qt::QueuedConnection,
                                      Q_ARG(MyStatusData, record(0, m_module->getSerial(), {{0, true}})),
                                      Q_ARG(bool, false)));
    // Nothing is delivered until the event loop runs. QTRY_COMPARE keeps it running until the log
    // matches or the time is up.
    QTRY_COMPARE(log.order, QStringList{"module"});
}

void TestOifManagerStatus::resetAndCollect()
{
    auto *other = QBaseModule::make<FakeModule>(serialOf(9, 2));
    FakeIo *io = other->addIo(QBaseIoDefs::TypeDimIo);
    // Leaves a position without an IO, which the reset has to step over.
    other->addEmptyPosition();
    m_oif->addModule(other);
    m_oif->appendVariable(QBaseIo::make<QVarObj>());

    m_oif->resetAllStatus();
    QCOMPARE(io->resets, 1);
    QCOMPARE(static_cast<FakeIo *>(m_module->getIo(3))->resets, 1);

    const QList<QSharedPointer<MyStatusData>> all = m_oif->collectAllStatus(0);
    // Two modules, one variable and two system variables, in that order. Indexes 0 and 1 are
    // therefore the modules, 2 the variable, and 3 and 4 the system variables.
    QCOMPARE(all.size(), 2 + 1 + 2);
    QCOMPARE(all.at(0)->getAddress(), m_module->getSerial());
    QCOMPARE(all.at(1)->getAddress(), other->getSerial());
    QCOMPARE(all.at(3)->getAddress(), 0xFD000000u);
    QCOMPARE(all.at(4)->getAddress(), 0xFD000009u);
}

QTEST_GUILESS_MAIN(TestOifManagerStatus)
#include "tst_oifmanagerstatus.moc"
