#include "mynetworkportsearcher.h"

#include <QtTest>

namespace {

MyOvComDevice master(const QString &host, quint32 serial, const QString &version = QString())
{
    MyOvComDevice d;
    d.setUrl(QUrl(QStringLiteral("wss://%1:17483").arg(host)), MyOvComDevice::TargetLan, false);
    d.setModType(MyOvComDevice::MODOHUV04);
    d.setSerial(serial);
    d.setVersion(QVersionNumber::fromString(version));
    return d;
}

// The signals of one search, in the order they came.
struct Reports {
    QStringList order;
    QHash<QString, QList<MyOvComDevice>> lists;
};

} // namespace

class TestMyNetworkPortSearcher : public QObject {
    Q_OBJECT

    // Runs one search that returns `result` and collects what it reports.
    Reports search(MyNetworkPortSearcher &searcher, const QList<MyOvComDevice> &result)
    {
        Reports r;
        searcher.setSearchFunction([result](int flags) { return flags == 4 ? result : QList<MyOvComDevice>(); });
        QList<QMetaObject::Connection> c;
        auto track = [&](const QString &name) {
            return [&r, name](QList<MyOvComDevice> l) {
                r.order << name;
                r.lists.insert(name, l);
            };
        };
        c << connect(&searcher, &MyNetworkPortSearcher::scannedPorts, this, track("scanned"));
        c << connect(&searcher, &MyNetworkPortSearcher::presentPorts, this, track("present"));
        c << connect(&searcher, &MyNetworkPortSearcher::awayPorts, this, track("away"));
        c << connect(&searcher, &MyNetworkPortSearcher::newPorts, this, track("new"));
        searcher.startSearch(4);
        if (!QTest::qWaitFor([&] { return !searcher.isSearching() && !r.order.isEmpty(); }, 5000))
            qWarning() << "search did not report";
        QCoreApplication::processEvents();
        for (const auto &x : c)
            disconnect(x);
        return r;
    }

private slots:
    void sequenceOfSearches()
    {
        const MyOvComDevice a = master(QStringLiteral("10.0.0.2"), 1), b = master(QStringLiteral("10.0.0.3"), 2),
                            c = master(QStringLiteral("10.0.0.4"), 3);
        MyNetworkPortSearcher searcher;

        Reports r = search(searcher, {a, b});
        QCOMPARE(r.order, QStringList({"scanned", "new"}));
        QCOMPARE(r.lists["new"], QList<MyOvComDevice>({a, b}));

        r = search(searcher, {a, b});
        QCOMPARE(r.order, QStringList({"scanned", "present"}));

        r = search(searcher, {b, c});
        QCOMPARE(r.order, QStringList({"scanned", "present", "away", "new"}));
        QCOMPARE(r.lists["present"], QList<MyOvComDevice>({b}));
        QCOMPARE(r.lists["away"], QList<MyOvComDevice>({a}));
        QCOMPARE(r.lists["new"], QList<MyOvComDevice>({c}));

        // A new version is another device: away with the old record, new with the new.
        const MyOvComDevice c2 = master(QStringLiteral("10.0.0.4"), 3, QStringLiteral("24.17.0"));
        r = search(searcher, {b, c2});
        QCOMPARE(r.lists["away"], QList<MyOvComDevice>({c}));
        QCOMPARE(r.lists["new"], QList<MyOvComDevice>({c2}));

        r = search(searcher, {});
        QCOMPARE(r.order, QStringList({"scanned", "away"}));
        QCOMPARE(r.lists["away"].size(), 2);

        // After an empty result everything found is only new.
        r = search(searcher, {a});
        QCOMPARE(r.order, QStringList({"scanned", "new"}));
    }

    void firstEmptySearchStillReports()
    {
        MyNetworkPortSearcher searcher;
        const Reports r = search(searcher, {});
        QCOMPARE(r.order, QStringList({"scanned", "new"}));
        QVERIFY(r.lists["new"].isEmpty());
    }

    void destructorWaitsForTheSearch()
    {
        QAtomicInt done;
        {
            MyNetworkPortSearcher searcher;
            searcher.setSearchFunction([&done](int) {
                QThread::msleep(300);
                done.storeRelease(1);
                return QList<MyOvComDevice>();
            });
            searcher.startSearch(4);
        }
        QCOMPARE(done.loadAcquire(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMyNetworkPortSearcher)
#include "tst_mynetworkportsearcher.moc"
