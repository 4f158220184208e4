// The master clock dialog against the simulated master, which keeps a clock
// record, answers its read and takes its write.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimeZone>
#include <QtTest>

#include "mastertoolfixture.h"
#include "mydatetimesetup.h"
#include "myframeconstants.h"
#include "scriptedprompts.h"

using E = MyFrameDecEnum;

class TestMyDateTimeSetup : public QObject {
    Q_OBJECT

    MasterToolFixture f;
    ScriptedPrompts prompts;
    const QDateTime m_masterTime{QDate(2026, 2, 3), QTime(4, 5, 6), QTimeZone("America/New_York")};

    MyDateTimeSetup *makeDialog()
    {
        auto *dialog = new MyDateTimeSetup(nullptr, f.engine.data(), f.oif.data(), &prompts);
        dialog->setPollInterval(300);
        return dialog;
    }
    template<typename T>
    static T *child(QWidget *d, const char *name)
    {
        return d->findChild<T *>(QLatin1String(name));
    }
    static QString text(QWidget *d, const char *label) { return child<QLabel>(d, label)->text(); }
    static bool waitIdle(MyDateTimeSetup *d)
    {
        return QTest::qWaitFor([d] { return d->taskIndex() == 2 && child<QDialogButtonBox>(d, "buttonBox")->isEnabled(); },
                               30000);
    }
    static void apply(QWidget *d)
    {
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Apply)->click();
    }
    static MyNtpInfo recordOf(const MyFrameDec &write)
    {
        MyNtpInfo record;
        QDataStream in(write.getData().mid(7));
        in >> record;
        return record;
    }

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init()
    {
        QVERIFY(f.setUp());
        prompts = ScriptedPrompts();
        MyNtpInfo stored;
        stored.setTimeZone("Europe/Brussels");
        stored.setServers({"inst.example.org"});
        f.oif->getParamGlobal()->setNtpInfo(stored);
        f.oif->setModified(false);
        MyNtpInfo &clock = f.master->clock();
        clock.setEnabled(true);
        clock.setSynchronised(true);
        clock.setServers({"a.example.org", "b.example.org"});
        clock.setDateTime(m_masterTime);
        clock.setTimeZone("America/New_York");
    }
    void cleanup() { f.tearDown(); }

    // The first read shows the master's values and takes its servers, which
    // only the master keeps; the zone box stays on the installation's zone,
    // which the installation's sun times follow. Later reads follow every
    // poll.
    void showsTheMasterClockAndPolls()
    {
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        auto *servers = child<QLineEdit>(d.data(), "lineEditNtpServers");
        auto *zones = child<QComboBox>(d.data(), "comboBoxContinentTZ");
        QCOMPARE(servers->text(), QStringLiteral("inst.example.org"));
        QCOMPARE(zones->currentText(), QStringLiteral("Europe/Brussels"));
        d->show();
        QTRY_COMPARE_WITH_TIMEOUT(text(d.data(), "labelTzVal"), QStringLiteral("America/New_York"), 30000);
        QCOMPARE(text(d.data(), "labelMasterTime"), m_masterTime.toString(Qt::TextDate));
        QCOMPARE(child<QLabel>(d.data(), "labelNtpVal")->toolTip(),
                 QStringLiteral("Enabled: true - Synchronized: true"));
        QCOMPARE(zones->currentText(), QStringLiteral("Europe/Brussels"));
        QCOMPARE(servers->text(), QStringLiteral("a.example.org b.example.org"));
        const QList<MyFrameDec> reads = f.framesOf(E::COASKDATA);
        QVERIFY(!reads.isEmpty());
        QCOMPARE(reads.first().getData(), QByteArray::fromHex("5205"));
        QTRY_VERIFY_WITH_TIMEOUT(f.framesOf(E::COASKDATA).size() >= 3, 30000);
        QVERIFY(f.framesOf(E::COSETDATA).isEmpty());
        QVERIFY(!f.oif->isModified());
    }

    // Apply untouched, against a master whose zone and servers differ from
    // the installation's: the master gets what the boxes show (the
    // installation's zone and NTP state, its own servers) and the
    // installation, whose sun times follow its zone, stays as it was.
    void untouchedApplyKeepsTheInstallation()
    {
        MyNtpInfo stored = f.oif->getParamGlobal()->getNtpInfo();
        stored.setEnabled(true);
        f.oif->getParamGlobal()->setNtpInfo(stored);
        f.oif->setModified(false);
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->show();
        QVERIFY(waitIdle(d.data()));
        QCOMPARE(text(d.data(), "labelTzVal"), QStringLiteral("America/New_York"));
        apply(d.data());
        QTRY_COMPARE_WITH_TIMEOUT(f.master->clockWrites(), 1, 30000);
        QVERIFY(waitIdle(d.data()));
        const MyNtpInfo sent = recordOf(f.framesOf(E::COSETDATA).first());
        QCOMPARE(sent.getTimeZone(), QByteArray("Europe/Brussels"));
        QVERIFY(sent.isEnabled());
        QCOMPARE(sent.getServers(), (QStringList{"a.example.org", "b.example.org"}));
        QCOMPARE(f.master->clock().getServers(), (QStringList{"a.example.org", "b.example.org"}));
        QVERIFY(f.oif->getParamGlobal()->getNtpInfo() == stored);
        QCOMPARE(f.oif->getParamGlobal()->getTimeZone().id(), QByteArray("Europe/Brussels"));
        QVERIFY(!f.oif->isModified());
    }

    // NTP off: the calendar's date and the edited time in the chosen zone
    // reach the master, which then shows them; the typed servers are split
    // at every single space, so two spaces give an empty name between.
    void applyWithNtpOffSendsTheCalendarDate()
    {
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->show();
        QVERIFY(waitIdle(d.data()));
        // typed while the NTP box is on: it holds the servers field
        auto *servers = child<QLineEdit>(d.data(), "lineEditNtpServers");
        servers->clear();
        QTest::keyClicks(servers, QStringLiteral("x.example.org  y.example.org"));
        child<QGroupBox>(d.data(), "groupBoxNtp")->setChecked(false);
        QVERIFY(child<QGroupBox>(d.data(), "groupBoxManual")->isEnabled());
        auto *zones = child<QComboBox>(d.data(), "comboBoxContinentTZ");
        zones->setCurrentIndex(zones->findText(QStringLiteral("Asia/Tokyo")));
        child<QCalendarWidget>(d.data(), "calendarWidget")->setSelectedDate(QDate(2030, 5, 6));
        child<QTimeEdit>(d.data(), "timeEdit")->setTime(QTime(7, 8, 9));
        apply(d.data());
        QTRY_COMPARE_WITH_TIMEOUT(f.master->clockWrites(), 1, 30000);
        const QDateTime sent(QDate(2030, 5, 6), QTime(7, 8, 9), QTimeZone("Asia/Tokyo"));
        const MyFrameDec write = f.framesOf(E::COSETDATA).first();
        QCOMPARE(write.getData().left(7), QByteArray::fromHex("5205") + MyFrameConstants::guardWord());
        QCOMPARE(recordOf(write).getServers(), (QStringList{"x.example.org", "", "y.example.org"}));
        QCOMPARE(f.master->clock().getDateTime(), sent);
        QVERIFY(!f.master->clock().isEnabled());
        QCOMPARE(f.master->clock().getTimeZone(), QByteArray("Asia/Tokyo"));
        // read back at once
        QTRY_COMPARE_WITH_TIMEOUT(text(d.data(), "labelTzVal"), QStringLiteral("Asia/Tokyo"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(text(d.data(), "labelMasterTime"), sent.toString(Qt::TextDate), 30000);
        QCOMPARE(f.oif->getParamGlobal()->getNtpInfo().getTimeZone(), QByteArray("Asia/Tokyo"));
        QVERIFY(!f.oif->getParamGlobal()->getNtpInfo().isEnabled());
        QVERIFY(f.oif->isModified());
    }

    // With NTP on the record keeps its own date; nothing changed in the
    // installation leaves it unmodified, yet the master is written.
    void applyWithNtpOnKeepsTheInstallationUnmodified()
    {
        f.master->clock().setTimeZone("Europe/Brussels");
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->show();
        QVERIFY(waitIdle(d.data()));
        child<QCalendarWidget>(d.data(), "calendarWidget")->setSelectedDate(QDate(2030, 5, 6));
        apply(d.data());
        QTRY_COMPARE_WITH_TIMEOUT(f.master->clockWrites(), 1, 30000);
        QVERIFY(f.master->clock().isEnabled());
        QVERIFY(f.master->clock().getDateTime().date() != QDate(2030, 5, 6));
        QVERIFY(!f.oif->isModified());
    }

    // A zone the master does not offer leaves the first of the list shown:
    // Apply writes that one, and the installation takes it from the master.
    void zoneNotOfferedShowsTheFirstOne()
    {
        MyNtpInfo stored = f.oif->getParamGlobal()->getNtpInfo();
        stored.setTimeZone("Etc/GMT+5");
        f.oif->getParamGlobal()->setNtpInfo(stored);
        f.oif->setModified(false);
        f.master->clock().setTimeZone("Etc/GMT+5");
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->show();
        QVERIFY(waitIdle(d.data()));
        auto *zones = child<QComboBox>(d.data(), "comboBoxContinentTZ");
        QCOMPARE(zones->currentIndex(), 0);
        const QByteArray first = zones->itemData(0).toByteArray();
        QVERIFY(!first.isEmpty());
        apply(d.data());
        QTRY_COMPARE_WITH_TIMEOUT(f.master->clockWrites(), 1, 30000);
        QVERIFY(waitIdle(d.data()));
        QVERIFY(prompts.told.isEmpty());
        QCOMPARE(f.master->clock().getTimeZone(), first);
        QCOMPARE(f.oif->getParamGlobal()->getNtpInfo().getTimeZone(), first);
        QVERIFY(f.oif->isModified());
    }

    // A link that fails under the read ends the exchange: Apply and Close
    // come back.
    void lostLinkEndsTheTask()
    {
        f.engine->failingCommand = E::COASKDATA;
        f.engine->failure = MyTreatComPc::ErrorTaskComFail;
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.engine->failedSends == 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QDialogButtonBox>(d.data(), "buttonBox")->isEnabled(), 30000);
        QCOMPARE(d->taskIndex(), 2);
        QCOMPARE(text(d.data(), "labelTzVal"), QStringLiteral("-"));
    }

    // An answer of another data kind is not the clock: the read runs out
    // and the dialog comes back idle, showing nothing.
    void otherAnswersAreNotTheClock()
    {
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out << f.master->clock();
        f.master->cannedAnswers().add(0, E::COASKDATA, QByteArray::fromHex("5205"), E::CODATA,
                                      QByteArray::fromHex("5207") + record);
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->show();
        QVERIFY(waitIdle(d.data()));
        QVERIFY(f.framesOf(E::COASKDATA).size() > 1); // resent until given up
        QCOMPARE(text(d.data(), "labelTzVal"), QStringLiteral("-"));
        QCOMPARE(text(d.data(), "labelMasterTime"), QStringLiteral("-"));
    }

    void unreadableAnswersFillNothing_data()
    {
        QTest::addColumn<int>("kept");
        QTest::addColumn<qint32>("version");
        QTest::newRow("empty record") << 0 << 2;
        QTest::newRow("record cut short") << 20 << 2;
        QTest::newRow("unknown record version") << -1 << 9;
    }

    // A clock record that cannot be read fills neither the labels nor the
    // form: the read runs out, and Apply sends what the installer sees,
    // taken from the installation.
    void unreadableAnswersFillNothing()
    {
        QFETCH(int, kept);
        QFETCH(qint32, version);
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out << f.master->clock();
        record.replace(0, 4, QByteArray::fromHex("0000000" + QByteArray::number(version)));
        if (kept >= 0)
            record.truncate(kept);
        f.master->cannedAnswers().add(0, E::COASKDATA, QByteArray::fromHex("5205"), E::CODATA,
                                      QByteArray::fromHex("5206") + record);
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.framesOf(E::COASKDATA).size() > 1, 30000); // still waiting
        QVERIFY(waitIdle(d.data()));
        QCOMPARE(text(d.data(), "labelTzVal"), QStringLiteral("-"));
        QCOMPARE(text(d.data(), "labelMasterTime"), QStringLiteral("-"));
        QCOMPARE(child<QLineEdit>(d.data(), "lineEditNtpServers")->text(), QStringLiteral("inst.example.org"));
        QCOMPARE(child<QComboBox>(d.data(), "comboBoxContinentTZ")->currentText(), QStringLiteral("Europe/Brussels"));
        apply(d.data());
        QTRY_COMPARE_WITH_TIMEOUT(f.master->clockWrites(), 1, 30000);
        QCOMPARE(f.master->clock().getServers(), QStringList{"inst.example.org"});
        QCOMPARE(f.master->clock().getTimeZone(), QByteArray("Europe/Brussels"));
    }

    // The master going away under the write ends it at once and says so;
    // the installation keeps the zone the installer applied.
    void lostLinkUnderTheWriteSaysSo()
    {
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->show();
        QVERIFY(waitIdle(d.data()));
        auto *zones = child<QComboBox>(d.data(), "comboBoxContinentTZ");
        zones->setCurrentIndex(zones->findText(QStringLiteral("Asia/Tokyo")));
        f.master->restartFaultCount();
        f.master->switches().closeAtFrame = 1;
        apply(d.data());
        // well within the 15 s the write waits for its acknowledgement
        QTRY_VERIFY_WITH_TIMEOUT(prompts.told.contains(QStringLiteral(
                                     "The connection to the master was lost while writing the clock settings.")),
                                 10000);
        QVERIFY(waitIdle(d.data()));
        QCOMPARE(text(d.data(), "labelMasterTime"), QStringLiteral("-"));
        QCOMPARE(f.master->clockWrites(), 0);
        QCOMPARE(f.oif->getParamGlobal()->getNtpInfo().getTimeZone(), QByteArray("Asia/Tokyo"));
        QVERIFY(f.oif->isModified());
    }

    void unansweredWriteSaysSo_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("told");
        QTest::newRow("no answer") << false << "No answer from the master to the clock settings: they may not be set.";
        QTest::newRow("refused") << true << "The master refused the clock settings: they are not set.";
    }
    // A write the master never acknowledges ends by its own tries (made
    // short here) and says the settings may not be set, or were refused when
    // the master said so; the installation keeps what was applied.
    void unansweredWriteSaysSo()
    {
        QFETCH(bool, refused);
        QFETCH(QString, told);
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->setWriteTimeUnit(4);
        d->show();
        QVERIFY(waitIdle(d.data()));
        auto *zones = child<QComboBox>(d.data(), "comboBoxContinentTZ");
        zones->setCurrentIndex(zones->findText(QStringLiteral("Asia/Tokyo")));
        f.master->switches().answerBusy = refused;
        f.master->switches().dropFrames = !refused;
        const int before = f.master->receivedFrames().size();
        apply(d.data());
        QVERIFY(waitIdle(d.data()));
        QCOMPARE(prompts.told, QStringList{told});
        QCOMPARE(text(d.data(), "labelMasterTime"), QStringLiteral("-"));
        // the write and its three retries, nothing after them
        int writes = 0;
        for (int i = before; i < f.master->receivedFrames().size(); ++i)
            writes += f.master->receivedFrames().at(i).getCommand() == E::COSETDATA ? 1 : 0;
        QCOMPARE(writes, 4);
        for (int i = before; i < f.master->receivedFrames().size(); ++i) {
            const int command = f.master->receivedFrames().at(i).getCommand();
            QVERIFY(command == E::COSETDATA || (refused && command == E::COACKN)); // the program acknowledges a refusal
        }
        QCOMPARE(f.oif->getParamGlobal()->getNtpInfo().getTimeZone(), QByteArray("Asia/Tokyo"));
        QVERIFY(f.oif->isModified());
    }

    // Another sender's order to the master to take its network settings
    // goes once, and waits while a frame to the master given up unanswered
    // may still be refused. The clock's write, sent meanwhile, takes its
    // place: the engine tells that order "not sent". It is not the dialog's:
    // the write goes on to its own end, and the installer hears of it alone.
    void anotherSendersOrderNotSentLeavesTheWriteWaiting()
    {
        QScopedPointer<MyDateTimeSetup> d(makeDialog());
        d->setPollInterval(60000);
        d->setWriteTimeUnit(4);
        d->show();
        QVERIFY(waitIdle(d.data()));
        MyTreatComPc *engine = f.engine.data();
        f.master->switches().dropFrames = true;
        QList<MyFrameDec> notSent;
        MyFrameDec order;
        bool applied = false;
        const QMetaObject::Connection listening = connect(
            engine, &MyTreatComPc::errorSendFrame, this, [&](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                if (error == MyTreatComPc::ErrorTaskNotSent)
                    notSent << frame;
                if (error != MyTreatComPc::ErrorTaskNoAnswer || applied)
                    return;
                applied = true;
                QCOMPARE(engine->sendFrameToMaster(E::COETH, QByteArray(1, '\x20') + MyFrameConstants::guardWord(),
                                                   engine->getRetryDefault().expecting(E::COACKN), order),
                         MyTreatComPc::NoError);
                QVERIFY(engine->isWaiting());
                apply(d.data());
            });
        const auto stopListening = qScopeGuard([&] { disconnect(listening); });
        MyTreatComPc::retryParams quick = engine->getRetryDefault().expecting(E::COACKN);
        quick.timeUnit = 2;
        quick.maxRetries = 1;
        MyFrameDec earlier;
        QCOMPARE(engine->sendFrameToMaster(E::COSETDATA, QByteArray(1, '\x55') + MyFrameConstants::guardWord(), quick,
                                           earlier),
                 MyTreatComPc::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(applied && !notSent.isEmpty(), 15000);
        QCOMPARE(notSent, QList<MyFrameDec>{order});
        QVERIFY(waitIdle(d.data()));
        QCOMPARE(prompts.told,
                 QStringList{"No answer from the master to the clock settings: they may not be set."});
        QCOMPARE(text(d.data(), "labelMasterTime"), QStringLiteral("-"));
    }

    // The simulated master refuses a clock write without the guard word.
    void masterRefusesAWriteWithoutTheGuardWord()
    {
        QSignalSpy received(f.engine.data(), &MyTreatComPc::transfertFrame);
        MyNtpInfo record;
        record.setTimeZone("Asia/Tokyo");
        QByteArray data = QByteArray::fromHex("5205") + "NOSAF";
        QDataStream out(&data, QIODevice::WriteOnly | QIODevice::Append);
        out << record;
        MyFrameDec sent;
        QCOMPARE(f.engine->sendFrameToMaster(E::COSETDATA, data, f.engine->getRetryNone(), sent), MyTreatComPc::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(received.cbegin(), received.cend(),
                                             [](const QList<QVariant> &args) {
                                                 return args.first().value<MyFrameDec>().getCommand() == E::CONACK;
                                             }),
                                 30000);
        for (const QList<QVariant> &args : qAsConst(received))
            QVERIFY(args.first().value<MyFrameDec>().getCommand() != E::COACKN);
        QCOMPARE(f.master->clockWrites(), 0);
        QCOMPARE(f.master->clock().getTimeZone(), QByteArray("America/New_York"));
    }

    void withoutALinkItSaysSoAndCloses()
    {
        MyDateTimeSetup d(nullptr, nullptr, f.oif.data(), &prompts);
        d.show();
        QCOMPARE(prompts.told, QStringList{"Please open a communication port."});
        QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 10000);
    }
};

QTEST_MAIN(TestMyDateTimeSetup)
#include "tst_mydatetimesetup.moc"
