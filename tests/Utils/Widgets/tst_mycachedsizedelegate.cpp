// A list drawn with the size-keeping delegate lays its rows out exactly as
// with the standard one, after each change that alters a row's size, whether
// the delegate reads the whole look of a row or its text and icon alone.
#include <QListWidget>
#include <QtTest>

#include "Widgets/mycachedsizedelegate.h"

namespace {

QIcon squareIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

// The same rows in a list with the standard delegate and in one with the
// size-keeping delegate.
struct TwinLists {
    QListWidget plain;
    QListWidget kept;
    explicit TwinLists(MyCachedSizeDelegate::Items items)
    {
        kept.setItemDelegate(new MyCachedSizeDelegate(&kept, items));
        for (QListWidget *list : {&plain, &kept}) {
            list->resize(300, 200);
            list->setIconSize(QSize(32, 32));
        }
    }
    void add(const QString &text, const QIcon &icon = QIcon())
    {
        for (QListWidget *list : {&plain, &kept})
            list->addItem(new QListWidgetItem(icon, text));
    }
    template<typename F>
    void change(int row, F edit)
    {
        edit(plain.item(row));
        edit(kept.item(row));
    }
    // Where each row lies once the lists are laid out again, as adding a
    // row and scrolling to it does.
    static QList<QRect> rects(QListWidget &list)
    {
        list.addItem(QStringLiteral("next"));
        list.scrollToBottom();
        QList<QRect> out;
        for (int i = 0; i < list.count(); ++i)
            out << list.visualItemRect(list.item(i));
        delete list.takeItem(list.count() - 1);
        return out;
    }
};

} // namespace

class TestMyCachedSizeDelegate : public QObject {
    Q_OBJECT
private slots:
    void rowsLieAsWithTheStandardDelegate_data();
    void rowsLieAsWithTheStandardDelegate();
};

enum Change { None, TextGrowsToTwoLines, TextShrinksToOneLine, IconGiven, IconTaken, BiggerViewFont };
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(MyCachedSizeDelegate::Items)

void TestMyCachedSizeDelegate::rowsLieAsWithTheStandardDelegate_data()
{
    QTest::addColumn<MyCachedSizeDelegate::Items>("items");
    QTest::addColumn<Change>("change");
    const QList<QPair<QString, Change>> changes = {
        {"rows as added", None},
        {"a measured row takes a second line", TextGrowsToTwoLines},
        {"a two-line row becomes one line", TextShrinksToOneLine},
        {"a measured row gets a tall icon", IconGiven},
        {"a row loses its tall icon", IconTaken},
        {"the list's font grows", BiggerViewFont},
    };
    for (const auto &c : changes) {
        QTest::addRow("whole look, %s", qPrintable(c.first)) << MyCachedSizeDelegate::Items::AnyRoles << c.second;
        QTest::addRow("text and icon, %s", qPrintable(c.first))
            << MyCachedSizeDelegate::Items::TextAndIconOnly << c.second;
    }
}

void TestMyCachedSizeDelegate::rowsLieAsWithTheStandardDelegate()
{
    QFETCH(MyCachedSizeDelegate::Items, items);
    QFETCH(Change, change);
    TwinLists lists(items);
    const QIcon tall = squareIcon(48);
    lists.add(QStringLiteral("Ask version to Master..."));
    lists.add(QStringLiteral("    first line\n    second line\n    third line"));
    lists.add(QStringLiteral("Checking DHCP server of Master"), tall);
    lists.add(QStringLiteral("Ask version to Master..."));
    lists.add(QStringLiteral("one\ntwo"));
    // Both measured once, as a growing status list does.
    const QList<QRect> before = TwinLists::rects(lists.plain);
    QCOMPARE(TwinLists::rects(lists.kept), before);
    switch (change) {
    case None:
        break;
    case TextGrowsToTwoLines:
        lists.change(0, [](QListWidgetItem *row) { row->setText(row->text() + QStringLiteral(" 14.0.1\nWarnings")); });
        break;
    case TextShrinksToOneLine:
        lists.change(4, [](QListWidgetItem *row) { row->setText(QStringLiteral("one")); });
        break;
    case IconGiven:
        lists.change(3, [&](QListWidgetItem *row) { row->setIcon(tall); });
        break;
    case IconTaken:
        lists.change(2, [](QListWidgetItem *row) { row->setIcon(QIcon()); });
        break;
    case BiggerViewFont:
        for (QListWidget *list : {&lists.plain, &lists.kept}) {
            QFont font = list->font();
            font.setPointSizeF(font.pointSizeF() * 2);
            list->setFont(font);
        }
        break;
    }
    const QList<QRect> plain = TwinLists::rects(lists.plain);
    QCOMPARE(TwinLists::rects(lists.kept), plain);
    // The three-line row stays three lines high.
    QVERIFY(plain.at(1).height() > before.at(0).height() * 2);
}

QTEST_MAIN(TestMyCachedSizeDelegate)
#include "tst_mycachedsizedelegate.moc"
