// The image label: its drag payload, and which drags it takes and reports.
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "logcapture.h"
#include "mycustomlabel.h"

namespace {

QMimeData *imageMime(const QByteArray &payload)
{
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(myCustomLabel::kMimeType), payload);
    return mime;
}

// The label's handlers as the drag machinery calls them (a real drag
// needs a display and blocks in its own loop).
struct DropLabel : myCustomLabel {
    using myCustomLabel::dragEnterEvent;
    using myCustomLabel::dropEvent;
};

} // namespace

class TestMyCustomLabel : public QObject {
    Q_OBJECT

private slots:
    // A press starts the drag of the label's name and index, also without
    // a picture; with dragging off it only logs.
    void pressStartsTheDrag()
    {
        myCustomLabel source;
        source.setImageName(QStringLiteral("0127.png"));
        source.setImageDbIdx(42);
        QByteArray dragged;
        bool pictureEmpty = false;
        source.execDrag = [&](QDrag *drag) {
            dragged = drag->mimeData()->data(QLatin1String(myCustomLabel::kMimeType));
            pictureEmpty = drag->pixmap().isNull();
        };
        QTest::mousePress(&source, Qt::RightButton);
        QCOMPARE(dragged, source.payload());
        QVERIFY(pictureEmpty);

        dragged.clear();
        source.setDragEnabled(false);
        LogCapture log;
        QTest::mousePress(&source, Qt::LeftButton);
        QVERIFY(dragged.isEmpty());
        QVERIFY(log.containsPart(QStringLiteral("drag enable = false")));
    }

    // Only a drag of the image type onto a label taking drops is accepted;
    // the drop reports exactly what the dragged label held.
    void dropsAreReported()
    {
        myCustomLabel thumbnail;
        thumbnail.setImageName(QStringLiteral("Garden.png"));
        thumbnail.setImageDbIdx(93);
        DropLabel slot;
        QScopedPointer<QMimeData> image(imageMime(thumbnail.payload()));
        QScopedPointer<QMimeData> text(new QMimeData);
        text->setText(QStringLiteral("x"));

        QDragEnterEvent refused(QPoint(1, 1), Qt::MoveAction, image.data(), Qt::LeftButton, Qt::NoModifier);
        slot.dragEnterEvent(&refused);
        QVERIFY(!refused.isAccepted());   // a label that takes no drops

        slot.setDropEnabled(true);
        QDragEnterEvent taken(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, image.data(), Qt::LeftButton,
                              Qt::NoModifier);
        slot.dragEnterEvent(&taken);
        QVERIFY(taken.isAccepted());
        QCOMPARE(taken.dropAction(), Qt::MoveAction);
        {
            LogCapture log;
            QDragEnterEvent other(QPoint(1, 1), Qt::MoveAction, text.data(), Qt::LeftButton, Qt::NoModifier);
            slot.dragEnterEvent(&other);
            QVERIFY(!other.isAccepted());
            QVERIFY(log.contains(QStringLiteral("bad event format")));
        }

        QSignalSpy done(&slot, &myCustomLabel::dropDone);
        QDropEvent drop(QPointF(1, 1), Qt::MoveAction, image.data(), Qt::LeftButton, Qt::NoModifier);
        slot.dropEvent(&drop);
        QCOMPARE(done.count(), 1);
        QCOMPARE(qvariant_cast<QObject *>(done.at(0).at(0)), static_cast<QObject *>(&slot));
        QCOMPARE(done.at(0).at(1).toString(), QStringLiteral("Garden.png"));
        QCOMPARE(done.at(0).at(2).toInt(), 93);
        QVERIFY(slot.getImageName().isEmpty());   // the receiver decides what to show

        myCustomLabel fresh;
        QScopedPointer<QMimeData> freshMime(imageMime(fresh.payload()));
        QDropEvent freshDrop(QPointF(1, 1), Qt::MoveAction, freshMime.data(), Qt::LeftButton, Qt::NoModifier);
        slot.dropEvent(&freshDrop);
        QCOMPARE(done.at(1).at(2).toInt(), 0);
    }
};

QTEST_MAIN(TestMyCustomLabel)
#include "tst_mycustomlabel.moc"
