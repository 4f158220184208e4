#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "mytablewidget.h"

// The condition table takes only objects dragged from the object lists and
// hands drops and keys to its owner.
class TestMyTableWidget : public QObject {
    Q_OBJECT

    // A table whose protected handlers the test calls as Qt would.
    class Table : public myTableWidget {
    public:
        using myTableWidget::dragEnterEvent;
        using myTableWidget::keyPressEvent;
    };

private slots:
    void acceptsOnlyListDrags_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("object list") << "application/x-listwidget" << true;
        QTest::newRow("anything else") << "text/plain" << false;
    }
    void acceptsOnlyListDrags()
    {
        QFETCH(QString, format);
        QFETCH(bool, accepted);
        Table table;
        QVERIFY(table.acceptDrops());
        QMimeData mime;
        mime.setData(format, QByteArray("x"));
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(!accepted);
        table.dragEnterEvent(&event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void keysGoToTheOwnerWithTheRow()
    {
        Table table;
        table.setRowCount(3);
        table.setColumnCount(1);
        table.setCurrentCell(2, 0);
        QSignalSpy keys(&table, &myTableWidget::keyPressSignal);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        table.keyPressEvent(&del);
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.first().at(1).toInt(), 2);
    }
};

QTEST_MAIN(TestMyTableWidget)
#include "tst_mytablewidget.moc"
