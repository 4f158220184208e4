#include <QtTest>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Widgets/openingnotes.h"
#include "Widgets/scrollingbody.h"

namespace {
enum class Form { Box, Grid, ScrollingBody };

// A dialog with one box and its buttons, laid out as the forms lay them.
QDialogButtonBox *build(QDialog &dialog, Form form)
{
    auto *edit = new QLineEdit(&dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    if (form == Form::Grid) {
        auto *grid = new QGridLayout(&dialog);
        grid->addWidget(edit, 0, 0, 1, 2);
        grid->addWidget(buttons, 1, 0, 1, 2);
        return buttons;
    }
    auto *box = new QVBoxLayout(&dialog);
    box->addWidget(edit);
    box->addWidget(buttons);
    if (form == Form::ScrollingBody)
        ScrollingBody::wrap(&dialog, buttons);
    return buttons;
}

int top(const QWidget *widget, const QWidget *in)
{
    return widget->mapTo(in, QPoint(0, 0)).y();
}
} // namespace

// Every dialog says what its opening changed the same way: one label named
// lblOpeningNotes above its buttons, under one heading, and a later call
// says new notes in that label.
class TestOpeningNotes : public QObject {
    Q_OBJECT
private slots:
    void notesStandAboveTheButtons_data();
    void notesStandAboveTheButtons();
};

void TestOpeningNotes::notesStandAboveTheButtons_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("box layout") << int(Form::Box);
    QTest::newRow("grid") << int(Form::Grid);
    QTest::newRow("buttons under a scrolling body") << int(Form::ScrollingBody);
}

void TestOpeningNotes::notesStandAboveTheButtons()
{
    QFETCH(int, form);
    QDialog dialog;
    QDialogButtonBox *buttons = build(dialog, Form(form));
    QLabel *label = OpeningNotes::show(&dialog, buttons, {QStringLiteral("Period: 0 s in the link, OK writes 1 s")});
    QVERIFY(label);
    QCOMPARE(dialog.findChildren<QLabel *>(QStringLiteral("lblOpeningNotes")), QList<QLabel *>{label});
    QCOMPARE(label->text(), QStringLiteral("OK changes what the file holds:\nPeriod: 0 s in the link, OK writes 1 s"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(label->isVisible());
    QVERIFY2(top(label, &dialog) + label->height() <= top(buttons, &dialog),
             qPrintable(QStringLiteral("label at %1+%2, buttons at %3")
                            .arg(top(label, &dialog))
                            .arg(label->height())
                            .arg(top(buttons, &dialog))));

    // said again: the same label, hidden while there is nothing to say
    QCOMPARE(OpeningNotes::show(&dialog, buttons, {}), label);
    QVERIFY(label->isHidden());
    QCOMPARE(OpeningNotes::show(&dialog, buttons, {QStringLiteral("a"), QStringLiteral("b")}), label);
    QCOMPARE(label->text(), QStringLiteral("OK changes what the file holds:\na\nb"));
    QVERIFY(label->isVisible());
    QCOMPARE(dialog.findChildren<QLabel *>(QStringLiteral("lblOpeningNotes")).size(), 1);
}

QTEST_MAIN(TestOpeningNotes)
#include "tst_openingnotes.moc"
