/*
 * Tests the shared input and display widgets one by one: check box, clickable label, eliding
 * label, integer entry and list. Each test sets a widget up, acts on it through setters or
 * synthetic mouse and key events, and reads the result from its getters, style sheet or signals.
 * The integer entry gets the most cases, since its value, validity, colour and signal all follow
 * from the same text. The list's drag is caught by a subclass, so no real drag and drop starts.
 */
#include <QtTest>
#include <QDrag>
#include <QMimeData>

#include "logcapture.h"
#include "Widgets/mycheckboxredgreen.h"
#include "Widgets/myclickablelabel.h"
#include "Widgets/myelidedlabel.h"
#include "Widgets/myintegervalidatorlineedit.h"
#include "Widgets/mylistwidget.h"

namespace {

// Records the drag instead of running the platform's drop loop.
class RecordingListWidget : public MyListWidget {
public:
    using MyListWidget::MyListWidget;
    int drags = 0;
    QStringList formats;
    QSize pictureSize;

protected:
    // Running the real drag would wait in a nested event loop for a drop that never comes. What
    // the test needs is copied out first, as the drag is handed to deleteLater(); IgnoreAction
    // reports that nothing was dropped.
    Qt::DropAction execDrag(QDrag *drag) override
    {
        ++drags;
        formats = drag->mimeData()->formats();
        pictureSize = drag->pixmap().size();
        drag->deleteLater();
        return Qt::IgnoreAction;
    }
};

// button is the one that caused the event, buttons are those held during it. A move is caused by
// no button, so a drag is NoButton with LeftButton held.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestMySharedWidgets : public QObject {
    Q_OBJECT
private slots:
    void checkBoxAutoText();
    void checkBoxStyle();
    void clickableLabel_data();
    void clickableLabel();
    void elidedLabel();
    void integerEntry_data();
    void integerEntry();
    void integerEntryForcedInvalidAndColours();
    void integerEntryEditingState();
    void integerEntryEmptyPrefixReadsHex();
    void integerEntrySigned();
    void listDragStartsAfterDistanceFromAnItem();
    void listKeyPressGoesToReceiver();
};

void TestMySharedWidgets::checkBoxAutoText()
{
    MyCheckBoxRedGreen box("start");
    box.setTristate(true);
    QSignalSpy other(&box, &QCheckBox::stateChanged);
    // Turning the automatic text on replaces "start" at once, before any click.
    box.setAutoText(true);
    QCOMPARE(box.text(), QStringLiteral("Disabled"));
    box.click();  // unchecked -> partially checked
    QCOMPARE(box.text(), QStringLiteral("Undefined"));
    box.click();
    QCOMPARE(box.text(), QStringLiteral("Enabled"));
    // From here on a click changes the state but not the text: the third one unchecks the box, and
    // it still reads Enabled.
    box.setAutoText(false);
    box.click();
    QCOMPARE(box.text(), QStringLiteral("Enabled"));
    // Three clicks, three signals. Dropping every connection of stateChanged to switch the
    // automatic text off would lose the third.
    QCOMPARE(other.count(), 3);  // other connections keep working
}

void TestMySharedWidgets::checkBoxStyle()
{
    MyCheckBoxRedGreen box;
    QVERIFY(box.styleSheet().startsWith("QCheckBox {    spacing: 5px;    ;}"));
    QVERIFY(box.styleSheet().contains("unchecked::disabled {    image: url(:/Icons/NoXRed);}"));
    box.setGrayDisabled(true);
    box.setBackgroundColor(QColor(Qt::yellow));
    QVERIFY(box.styleSheet().startsWith("QCheckBox {    spacing: 5px;    background: #ffff00;;}"));
    QVERIFY(box.styleSheet().contains("indeterminate::disabled {    image: url(:/Icons/InterroAwayFatGray);}"));
    QVERIFY(box.styleSheet().contains("checked:hover {    image: url(:/Icons/YesVGreen);}"));
    // A style sheet does not fail on a wrong image path, so the icons are loaded here: a missing
    // one has size 0 by 0.
    for (const char *image : {"NoXRed", "NoXRedGray", "YesVGreen", "YesVGreenGray", "InterroAwayFat",
                              "InterroAwayFatGray"})
        QCOMPARE(QImage(QStringLiteral(":/Icons/") + image).size(), QSize(16, 16));
}

void TestMySharedWidgets::clickableLabel_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("clickable");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << true << true << int(Qt::LeftButton) << 1;
    // The label does not look at which button was pressed.
    QTest::newRow("right counts too") << true << true << int(Qt::RightButton) << 1;
    QTest::newRow("not clickable") << true << false << int(Qt::LeftButton) << 0;
    QTest::newRow("disabled") << false << true << int(Qt::LeftButton) << 0;
}

void TestMySharedWidgets::clickableLabel()
{
    QFETCH(bool, enabled);
    QFETCH(bool, clickable);
    QFETCH(int, button);
    QFETCH(int, clicks);
    MyClickableLabel label("reg 12");
    label.setEnabled(enabled);
    label.setClickable(clickable);
    QSignalSpy spy(&label, &MyClickableLabel::clicked);
    // Just a press, without a release: the signal is expected on the press already.
    QTest::mousePress(&label, Qt::MouseButton(button));
    QCOMPARE(spy.count(), clicks);
}

void TestMySharedWidgets::elidedLabel()
{
    MyElidedLabel label;
    const QString text = QStringLiteral("A rather long door-station name that does not fit");
    label.setText(text);
    label.resize(80, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Paints at once instead of at some later event, so the elided text read below belongs to the
    // present width.
    label.repaint();
    QCOMPARE(label.text(), text);
    // U+2026 is the single ellipsis character, not three dots. text() goes on returning the full
    // text; the shortened one has its own getter.
    QVERIFY(label.getElidedText().endsWith(QChar(0x2026)));
    QVERIFY(label.getElidedText().size() < text.size());
    const QString narrow = label.getElidedText();

    label.resize(200, 20);
    label.repaint();
    QVERIFY(label.getElidedText().size() > narrow.size());  // recomputed after the resize
    QCOMPARE(label.text(), text);
    QVERIFY(label.minimumWidth() > 0);

    label.setElideMode(Qt::ElideNone);
    label.repaint();
    QCOMPARE(label.text(), text);
}

void TestMySharedWidgets::integerEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("value");
    QTest::newRow("65535") << "65535" << true << 65535u;
    QTest::newRow("0xFFFF") << "0xFFFF" << true << 65535u;
    QTest::newRow("0x12") << "0x12" << true << 18u;
    QTest::newRow("0") << "0" << true << 0u;
    // A number out of range is invalid but still reported as read, 65536 here. A text that is no
    // number gives 0, so 0 alone does not tell whether the entry is valid.
    QTest::newRow("65536") << "65536" << false << 65536u;
    QTest::newRow("0x10000") << "0x10000" << false << 65536u;
    QTest::newRow("12a") << "12a" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("negative") << "-1" << false << 0u;
    // the prefix once, as the box's own, in the case it shows
    QTest::newRow("doubled prefix") << "0x0x10" << false << 0u;
    QTest::newRow("doubled prefix, more digits") << "0x0xe17" << false << 0u;
    QTest::newRow("prefix, then upper case") << "0x0X10" << false << 0u;
    QTest::newRow("upper case prefix") << "0X10" << false << 0u;
    QTest::newRow("plus before the prefix") << "+0x10" << false << 0u;
    QTest::newRow("minus before the prefix") << "-0x10" << false << 0u;
    QTest::newRow("sign after the prefix") << "0x-10" << false << 0u;
}

void TestMySharedWidgets::integerEntry()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(uint, value);
    // As every user of the program sets it up.
    MyIntegerValidatorLineEdit edit;
    edit.setDecimalAllowed(true);
    edit.setHexAllowed(true, "0x");
    edit.setSigned(false);
    edit.setMinimum(0);
    edit.setMaximum(65535);
    edit.setEditingColor(QString());
    QCOMPARE(edit.placeholderText(), QStringLiteral("1234 or 0xC35F"));
    QSignalSpy spy(&edit, &MyIntegerValidatorLineEdit::valueChanged);
    edit.setText(text);
    // Setting an empty text on an empty box changes nothing and sends no textChanged. The direct
    // call makes sure that row is evaluated and signalled too.
    edit.cb_textChanged(edit.text());
    QCOMPARE(edit.isValid(), valid);
    QCOMPARE(edit.getValue(), value);
    QVERIFY(!spy.isEmpty());
    // The signal carries the same value as getValue(), for invalid entries too, so a receiver has
    // to ask isValid() itself.
    QCOMPARE(spy.last().at(0).toUInt(), value);
    QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit {background-color:%1}").arg(valid ? "#FFFFFF" : "#FFA07A"));
}

void TestMySharedWidgets::integerEntryForcedInvalidAndColours()
{
    MyIntegerValidatorLineEdit edit("42");
    edit.setEditingColor(QString());
    edit.cb_textChanged(edit.text());
    QVERIFY(edit.isValid());
    // Forcing changes the verdict and the colour at once but leaves the value: 42 is still
    // returned.
    edit.setForcedInvalid(true);
    QVERIFY(!edit.isValid());
    QCOMPARE(edit.getValue(), 42u);
    QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A}"));
    QSignalSpy spy(&edit, &MyIntegerValidatorLineEdit::valueChanged);
    edit.cb_textChanged(edit.text());
    QCOMPARE(spy.count(), 1);  // emitted also when the value did not change
}

void TestMySharedWidgets::integerEntryEditingState()
{
    QWidget window;
    auto *edit = new MyIntegerValidatorLineEdit("7", &window);
    window.show();
    window.activateWindow();
    // A widget gets the keyboard focus only in an active window, and the editing state depends on
    // that focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText("8");
    // While the box has the focus even a good number is Intermediate, has the editing colour and
    // does not count as valid. Losing the focus settles it: 8 becomes Acceptable.
    QCOMPARE(edit->getState(), QValidator::Intermediate);
    QCOMPARE(edit->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFEFD5}"));
    QVERIFY(!edit->isValid());
    edit->clearFocus();
    QCOMPARE(edit->getState(), QValidator::Acceptable);
    QCOMPARE(edit->getValue(), 8u);
}

void TestMySharedWidgets::integerEntryEmptyPrefixReadsHex()
{
    MyIntegerValidatorLineEdit edit;
    edit.setEditingColor(QString());
    edit.setHexAllowed(true, QString());
    edit.setText("1234");
    // Digits that fit both bases count as hexadecimal here: 1234 gives 4660.
    QCOMPARE(edit.getValue(), 0x1234u);
    QVERIFY(edit.isValid());
    QCOMPARE(edit.placeholderText(), QStringLiteral("1234 or C35F"));
}

void TestMySharedWidgets::integerEntrySigned()
{
    MyIntegerValidatorLineEdit edit;
    edit.setEditingColor(QString());
    edit.setSigned(true);
    // The limits are passed as quint32, so -10 goes in as 4294967286, which is above the maximum
    // of 10 when compared unsigned. Signed mode has to read both as qint32, giving -10 to 10: -5
    // is inside, -11 outside.
    edit.setMinimum(quint32(-10));
    edit.setMaximum(10);
    edit.setText("-5");
    QVERIFY(edit.isValid());
    // The value comes back as quint32 as well, and the cast restores the sign.
    QCOMPARE(qint32(edit.getValue()), -5);
    edit.setText("-11");
    QVERIFY(!edit.isValid());
}

void TestMySharedWidgets::listDragStartsAfterDistanceFromAnItem()
{
    RecordingListWidget list;
    list.resize(200, 200);
    list.addItem("Kitchen light");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QWidget *vp = list.viewport();
    const QPoint onItem = list.visualItemRect(list.item(0)).center();
    // The platform sets this distance, so the moves are measured from it and not from a fixed
    // number of pixels.
    const int distance = QApplication::startDragDistance();
    LogCapture log;

    sendMouse(vp, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, onItem);
    sendMouse(vp, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, onItem + QPoint(distance - 1, 0));
    QCOMPARE(list.drags, 0);  // not far enough
    sendMouse(vp, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, onItem + QPoint(distance + 5, 0));
    QCOMPARE(list.drags, 0);  // button not held
    // Exactly the drag distance is enough; one pixel less was not. The distance counts from the
    // press, not from the previous move.
    sendMouse(vp, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, onItem + QPoint(distance, 0));
    QCOMPARE(list.drags, 1);
    QCOMPARE(list.formats, QStringList{"application/x-listwidget"});
    QCOMPARE(list.pictureSize, QSize(186, 20));
    QVERIFY(log.contains("Kitchen light"));
    sendMouse(vp, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, onItem);

    // Far below the single row of the list, so the press hits no item. The move then goes upwards
    // to stay inside the 200 pixel high widget.
    const QPoint empty(100, 180);
    sendMouse(vp, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, empty);
    sendMouse(vp, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, empty + QPoint(0, -distance - 5));
    QCOMPARE(list.drags, 1);  // no item where the press was
}

void TestMySharedWidgets::listKeyPressGoesToReceiver()
{
    MyListWidget list;
    list.addItem("a");
    list.addItem("b");
    list.setCurrentRow(0);
    // The same key press has two outcomes: the view handles it as long as nothing is connected to
    // keyPressSignal, and leaves it to the receiver afterwards.
    QTest::keyClick(&list, Qt::Key_Down);  // no receiver: the view moves on
    QCOMPARE(list.currentRow(), 1);
    QList<QListWidgetItem *> seen;
    connect(&list, &MyListWidget::keyPressSignal, this,
            [&seen](QKeyEvent *, QListWidgetItem *item) { seen.append(item); });
    QTest::keyClick(&list, Qt::Key_Up);
    // The signal brings the item that was current at the press, b in row 1. Had the view also
    // handled Key_Up, the current row would now be 0.
    QCOMPARE(seen, QList<QListWidgetItem *>{list.item(1)});
    QCOMPARE(list.currentRow(), 1);  // handled by the receiver only
}

QTEST_MAIN(TestMySharedWidgets)
#include "tst_mysharedwidgets.moc"
