/*
 * Drives a color swatch widget and an input dialog with a check box, mostly through their real
 * modal calls. Such a call blocks until its window closes, so a test queues its actions first and
 * makes the call second. The queued step then runs inside the nested event loop, inspects the
 * window and closes it. What a step gathers leaves it through reference captures and is compared
 * once the call has returned.
 */
#include <QtTest>
#include <QColorDialog>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

#include "Widgets/myinputcheckdialog.h"
#include "Widgets/qcolorshape.h"
#include "logcapture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>

namespace {

// Runs `step` on the popup or dialog once it is shown by a modal call.
template <typename F>
void whenShown(F step)
{
    // A zero timer fires only when an event loop runs, so this has to be queued before the
    // blocking call. The lambda holds its own copy of `step`, because whenShown has returned by
    // the time it runs.
    QTimer::singleShot(0, [step]() {
        // A Qt::Popup window is reported here, while the color dialog is found through the modal
        // fallback below.
        QWidget *w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        QVERIFY(w);
        // A failing QVERIFY returns only from the function it stands in, so a step that gives up
        // early still comes back here and the window gets closed.
        step(w);
        // A failed check inside `step` must not leave the modal loop running.
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            d->reject();
    });
}

// The result follows the order of the popup's child list, which lets the tests pick a swatch by
// index.
QList<QColorShape *> swatchesOf(QWidget *popup)
{
    return popup->findChildren<QColorShape *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestQColorShape : public QObject {
    Q_OBJECT
private slots:
    void showsAndReadsColor();
    void editColorCancelledKeepsColor();
    void editColorAccepted();
    void basicPopupMarksCurrentAndApplies();
    void basicPopupCancel();
    void namedColoursFillColumnsOfFour();
    void emptyListReturnsAtOnce();
    void clickedCarriesTheSwatch();

    void inputCheckDialogValues();
    void inputCheckDialogSignalsOnlyOnChange();
};

void TestQColorShape::showsAndReadsColor()
{
    QColorShape shape;
    // The style sheet is compared as a whole text, so a changed border or line break fails as well
    // as a changed color.
    shape.setColor(QColor("#123456"));
    QCOMPARE(shape.styleSheet(), QStringLiteral("background-color: #123456;\nborder: 1px solid black;"));
    QCOMPARE(shape.getColor(), QColor("#123456"));
}

void TestQColorShape::editColorCancelledKeepsColor()
{
    QColorShape shape;
    shape.setColor(Qt::red);
    whenShown([](QWidget *w) {
        auto *dialog = qobject_cast<QColorDialog *>(w);
        QVERIFY(dialog);
        QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
        QCOMPARE(dialog->currentColor(), QColor(Qt::red));
        // Blue is set before the reject, so getting red back shows that the pending choice was
        // dropped and not merely never made.
        dialog->setCurrentColor(Qt::blue);
        dialog->reject();
    });
    QCOMPARE(shape.editColor(), QColor(Qt::red));
}

void TestQColorShape::editColorAccepted()
{
    QColorShape shape;
    shape.setColor(Qt::red);
    whenShown([](QWidget *w) {
        auto *dialog = qobject_cast<QColorDialog *>(w);
        QVERIFY(dialog);
        dialog->setCurrentColor(QColor("#00ff80"));
        dialog->accept();
    });
    QCOMPARE(shape.editColor(), QColor("#00ff80"));
}

void TestQColorShape::basicPopupMarksCurrentAndApplies()
{
    QWidget parent;
    auto *shape = new QColorShape(&parent);
    shape->setColor(QColor("blue"));
    QStringList borders;
    // Capturing by reference works because the test function is still blocked in editBasicColor
    // while the step runs.
    whenShown([&borders](QWidget *popup) {
        QVERIFY(popup->windowFlags() & Qt::Popup);
        const QList<QColorShape *> swatches = swatchesOf(popup);
        QCOMPARE(swatches.size(), 8);
        // The borders are read before the click, since the click ends the popup. The section call
        // keeps what follows the first "border: ", for example "3px double black".
        for (QColorShape *s : swatches)
            borders << s->styleSheet().section("border: ", 1);
        QCOMPARE(swatches.at(0)->size(), QSize(40, 20));
        QTest::mouseClick(swatches.at(6), Qt::LeftButton);  // yellow
    });
    QCOMPARE(shape->editBasicColor(), QColor("yellow"));
    // Blue is the current color and the third swatch, so index 2 alone has the 3px border.
    QCOMPARE(borders, (QStringList{"1px double black", "1px double black", "3px double black", "1px double black",
                                   "1px double black", "1px double black", "1px double black",
                                   "1px double black"}));
}

void TestQColorShape::basicPopupCancel()
{
    QWidget parent;
    auto *shape = new QColorShape(&parent);
    shape->setColor(QColor("green"));
    whenShown([](QWidget *popup) {
        auto *cancel = popup->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        cancel->click();
    });
    // The argument goes in as the current color and would come out as the chosen one; on cancel
    // the call returns false and leaves it as it was.
    QColor color("green");
    QVERIFY(!shape->selectBasicColor(color));
    QCOMPARE(color, QColor("green"));
    QCOMPARE(shape->getColor(), QColor("green"));
}

void TestQColorShape::namedColoursFillColumnsOfFour()
{
    QWidget parent;
    auto *shape = new QColorShape(&parent);
    QList<QPoint> cells;
    whenShown([&cells](QWidget *popup) {
        auto *grid = qobject_cast<QGridLayout *>(popup->layout());
        QVERIFY(grid);
        for (QColorShape *s : swatchesOf(popup)) {
            int row, col, rs, cs;
            grid->getItemPosition(grid->indexOf(s), &row, &col, &rs, &cs);
            // QPoint takes x first, so a cell is stored as column, then row.
            cells << QPoint(col, row);
        }
        int row, col, rs, cs;
        grid->getItemPosition(grid->indexOf(popup->findChild<QPushButton *>()), &row, &col, &rs, &cs);
        // Row 4, column 0, one row high and two columns wide: the Cancel button sits right below
        // the four swatch rows.
        QCOMPARE(QList<int>({row, col, rs, cs}), QList<int>({4, 0, 1, 2}));
        qobject_cast<QDialog *>(popup)->reject();
    });
    LogCapture log;
    QColor color;
    // Ten names with one unknown leave nine swatches. Swatch i stands in row i % 4 and column i /
    // 4, so 3 is at column 0, row 3, and 8 is at column 2, row 0.
    const QStringList names{"red", "green", "nosuchcolour", "blue", "white", "cyan", "magenta", "yellow", "black",
                            "orange"};
    QVERIFY(!shape->selectCustomColor(names, color));
    QVERIFY(log.contains("Unknown color nosuchcolour"));
    QCOMPARE(cells.size(), 9);
    QCOMPARE(cells.at(3), QPoint(0, 3));
    QCOMPARE(cells.at(4), QPoint(1, 0));  // no gap for the unknown name
    QCOMPARE(cells.at(8), QPoint(2, 0));
}

void TestQColorShape::emptyListReturnsAtOnce()
{
    QColorShape shape;
    QColor color(Qt::red);
    // Nothing is queued to close a popup here, so the call has to return without opening one;
    // otherwise the test would block.
    QVERIFY(!shape.selectCustomColor({}, color));
    QCOMPARE(color, QColor(Qt::red));
}

void TestQColorShape::clickedCarriesTheSwatch()
{
    QColorShape shape;
    QList<QColorShape *> seen;
    connect(&shape, &QColorShape::clicked, this, [&seen](QColorShape *s, QMouseEvent *) { seen << s; });
    // A press without a release, and with the right button, is enough for the signal.
    QTest::mousePress(&shape, Qt::RightButton);
    QCOMPARE(seen, QList<QColorShape *>{&shape});
}

void TestQColorShape::inputCheckDialogValues()
{
    MyInputCheckDialog dialog(nullptr, "Rename item", "New name:", QLineEdit::Normal, "Kitchen",
                              "Also apply to input", true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename item"));
    QCOMPARE(dialog.getLabel()->text(), QStringLiteral("New name:"));
    QCOMPARE(dialog.getLabel()->buddy(), dialog.getLineEdit());
    QCOMPARE(dialog.getButtonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    // The click is queued before exec() for the same reason as in whenShown. With the dialog as
    // context object, the timer cannot fire into a destroyed dialog.
    QTimer::singleShot(0, &dialog, [&dialog]() { dialog.getButtonBox()->button(QDialogButtonBox::Ok)->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.textValue(), QStringLiteral("Kitchen"));
    QCOMPARE(dialog.checkValue(), true);
}

void TestQColorShape::inputCheckDialogSignalsOnlyOnChange()
{
    MyInputCheckDialog dialog(nullptr, "t", "l", QLineEdit::Normal, "abc", "c", false);
    QSignalSpy text(&dialog, &MyInputCheckDialog::textValueChanged);
    QSignalSpy check(&dialog, &MyInputCheckDialog::checkValueChanged);
    // Calling the slots directly with the values the dialog already holds must emit nothing.
    dialog.cb_lineEdit_textChanged("abc");
    dialog.cb_checkBox_toggled(false);
    QCOMPARE(text.count(), 0);
    QCOMPARE(check.count(), 0);
    dialog.getLineEdit()->setText("abcd");
    dialog.getCheckBox()->setChecked(true);
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.first().at(0).toString(), QStringLiteral("abcd"));
    QCOMPARE(check.count(), 1);
    // The comparison is with the latest value, not the initial one: "abcd" is now the current
    // text, so the count stays at 1.
    dialog.cb_lineEdit_textChanged("abcd");
    QCOMPARE(text.count(), 1);
}

QTEST_MAIN(TestQColorShape)
#include "tst_qcolorshape.moc"
