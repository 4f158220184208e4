/*
 * Checks how periodic events turn a period into text, keep it at one second or more, pass through
 * their binary record and hold an ordered list of links. The slots ending in _data fill a table,
 * and Qt Test runs the slot of the matching name once per row. Every slot builds its own event, so
 * no state passes from one test to the next.
 */
#include <QtTest>

#include "IoObj/qperiodicobj.h"
#include "IoObj/qtorio.h"
#include "LinkObj/qlinkperiodio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"

namespace {
// Gives a link the two offsets that describe a stored chain: its own and that of its successor,
// with 0 for the last link. With 10 pointing to 11 and 11 to 12, the order can be restored however
// the links arrive.
QBaseLink *chainLink(QPeriodicObj *event, QBaseIo *relay, int own, int next)
{
    auto *link = new QLinkPeriodIo(nullptr, nullptr, 0, event, relay);
    link->setOv2Offset(own);
    link->setNextLinkOffset(next);
    return link;
}
} // namespace

class TestQPeriodicObj : public QObject
{
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void periodAtLeastOneSecond_data();
    void periodAtLeastOneSecond();
    void recordRoundTrip();
    void links();
};

void TestQPeriodicObj::description_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("text");
    // 3725 = 1 × 3600 + 2 × 60 + 5. Below the leading unit, minutes and seconds are padded to two
    // digits.
    QTest::newRow("h m s") << 3725 << "Name [Period: 1h02m05]";
    // 125 = 2 × 60 + 5. Without hours the minutes lead, so they are not padded.
    QTest::newRow("m s") << 125 << "Name [Period: 2m05]";
    QTest::newRow("s") << 45 << "Name [Period: 45s]";
    QTest::newRow("1 h") << 3600 << "Name [Period: 1h00m00]";
    QTest::newRow("1 min") << 60 << "Name [Period: 1m00]";
}

void TestQPeriodicObj::description()
{
    QFETCH(int, period);
    QFETCH(QString, text);
    QPeriodicObj event;
    event.setName(QStringLiteral("Name"));
    event.setPeriod(period);
    QCOMPARE(event.getDescription(), text);
}

void TestQPeriodicObj::periodAtLeastOneSecond_data()
{
    QTest::addColumn<qint32>("period");
    QTest::addColumn<int>("kept");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    // The smallest 32-bit integer has no positive counterpart, so merely negating a negative
    // period would not bring it into range.
    QTest::newRow("most negative") << qint32(0x80000000) << 1;
    QTest::newRow("plain") << 90 << 90;
}

void TestQPeriodicObj::periodAtLeastOneSecond()
{
    QFETCH(qint32, period);
    QFETCH(int, kept);
    // a period below one second would make the master fire without pause
    QPeriodicObj event;
    event.setPeriod(period);
    QCOMPARE(event.getPeriod(), kept);

    // The floor must hold for a loaded record too. The cast stores -5 as its 32-bit pattern, which
    // has to be read back as a signed number.
    SPeriodic rec;
    OvBytes::putLe32(rec.bytes(), SPeriodic::Period, quint32(period));
    QCOMPARE(QPeriodicObj(&rec, nullptr).getPeriod(), kept);
}

void TestQPeriodicObj::recordRoundTrip()
{
    QPeriodicObj event;
    QCOMPARE(event.getName(), QString("Periodic event"));
    QCOMPARE(event.getPeriod(), 60);
    QCOMPARE(event.getNodeIcon(), QString(":/Icons/PeriodicIcoOn"));
    event.setName(QStringLiteral("Pompe"));
    // Three different bytes, so a swapped byte order or a truncated value would show.
    event.setPeriod(0x010203);
    event.setExpanded(true);

    QVERIFY(!event.fillOv2Table(nullptr, nullptr));
    SPeriodic rec;
    QVERIFY(event.fillOv2Table(&rec, nullptr));
    const QByteArray &r = rec.bytes();
    QCOMPARE(r.size(), 104);
    QCOMPARE(OvBytes::getU8(r, 0), quint8(1));
    QCOMPARE(OvBytes::getU8(r, 4), quint8(0x80));
    // The period is stored twice, at offsets 8 and 12, and both copies must agree when written.
    QCOMPARE(OvBytes::getLe32(r, 8), quint32(0x010203));
    QCOMPARE(OvBytes::getLe32(r, 12), quint32(0x010203));
    QCOMPARE(OvBytes::getU8(r, 38), quint8(1));
    // The explicit length keeps the terminating zero in the comparison.
    QCOMPARE(r.mid(40, 6), QByteArray("Pompe\0", 6));

    QPeriodicObj back(&rec, nullptr);
    QCOMPARE(back.getName(), QString("Pompe"));
    QCOMPARE(back.getPeriod(), 0x010203);
    QVERIFY(back.isExpanded());
    // only the second copy of the period is read
    OvBytes::putLe32(rec.bytes(), 8, 5);
    QCOMPARE(QPeriodicObj(&rec, nullptr).getPeriod(), 0x010203);
}

void TestQPeriodicObj::links()
{
    QPeriodicObj event;
    LocalIo<QTorIo> relayHeld(nullptr, 0);
    QTorIo &relay = *relayHeld;
    QBaseLink *l12 = chainLink(&event, &relay, 12, 0);
    QBaseLink *l10 = chainLink(&event, &relay, 10, 11);
    QBaseLink *l11 = chainLink(&event, &relay, 11, 12);
    // Added as 12, 10, 11 on purpose: the list must follow the offsets and not the order of the
    // calls.
    event.addLink(l12, true);
    event.addLink(l10, true);
    event.addLink(l11, true);
    QCOMPARE(event.getLinkList(), (QList<QBaseLink *>{l10, l11, l12}));
    // A null target moves the link to the front.
    QVERIFY(event.moveLink(l12, nullptr));
    QCOMPARE(event.getLinkList(), (QList<QBaseLink *>{l12, l10, l11}));
    // Moved down the list, the link lands behind its target, so l12 follows l11.
    QVERIFY(event.moveLink(l12, l11));
    QCOMPARE(event.getLinkList(), (QList<QBaseLink *>{l10, l11, l12}));

    l11->addCondition(MyCondition(&relay));
    l11->addCondition(MyCondition(&relay));
    // The link is listed once per matching condition, hence twice here.
    QCOMPARE(event.searchCondition(&relay), (QList<QBaseLink *>{l11, l11}));

    // a link of another event is not deleted
    QPeriodicObj other;
    QBaseLink *foreign = chainLink(&other, &relay, 1, 0);
    other.addLink(foreign, false);
    QVERIFY(!event.deleteLink(foreign));
    QCOMPARE(other.getNumberOfLink(), 1);
    {
        LogCapture cap;
        QVERIFY(!event.deleteLink(-1));
        // The maximum in the message is the number of links, not the last valid index, which is 2.
        QVERIFY(cap.contains("No link at specified offset -1 (max 3)"));
    }
    QVERIFY(event.deleteLink(0));
    QCOMPARE(event.getLinkList(), (QList<QBaseLink *>{l11, l12}));
}

QTEST_GUILESS_MAIN(TestQPeriodicObj)
#include "tst_qperiodicobj.moc"
