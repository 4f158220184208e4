#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include "Widgets/mycheckboxdelegate.h"
#include "Widgets/mycheckboxredgreen.h"

class TestMyCheckBoxDelegate : public QObject {
    Q_OBJECT
private slots:
    void openAndLeave_data();
    void openAndLeave();
    void editorShowsStateText();
    void foreignEditorIgnored();
    void editorFillsCell();
};

void TestMyCheckBoxDelegate::openAndLeave_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("written");
    QTest::newRow("off, true kept") << QVariant(true) << false << false << true << true;
    QTest::newRow("off, false kept") << QVariant(false) << false << false << false << false;
    QTest::newRow("off, one click sets") << QVariant(false) << false << true << false << true;
    QTest::newRow("flip, true inverted") << QVariant(true) << true << false << false << false;
    QTest::newRow("flip, false inverted") << QVariant(false) << true << false << true << true;
    QTest::newRow("flip, one click keeps") << QVariant(true) << true << true << false << true;
    QTest::newRow("empty reads false") << QVariant() << false << false << false << false;
    QTest::newRow("text \"true\" reads true") << QVariant(QStringLiteral("true")) << false << false << true << true;
    QTest::newRow("empty, flip") << QVariant() << true << false << true << true;
}

// A double click opens the editor and leaving the cell writes it back: the
// flip flag turns that into a toggle.
void TestMyCheckBoxDelegate::openAndLeave()
{
    QFETCH(QVariant, cell);
    QFETCH(bool, flip);
    QFETCH(bool, clicked);
    QFETCH(bool, shown);
    QFETCH(bool, written);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), cell, Qt::EditRole);
    MyCheckBoxDelegate delegate(nullptr, flip);
    QWidget parent;
    QStyleOptionViewItem option;
    QWidget *editor = delegate.createEditor(&parent, option, model.index(0, 0));
    delegate.setEditorData(editor, model.index(0, 0));
    MyCheckBoxRedGreen *box = MyCheckBoxDelegate::getEditorCheckBox(editor);
    QVERIFY(box);
    QCOMPARE(box->isChecked(), shown);
    if (clicked)
        box->click();
    delegate.setModelData(editor, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).type(), QVariant::Bool);
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toBool(), written);
}

void TestMyCheckBoxDelegate::editorShowsStateText()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), true, Qt::EditRole);
    MyCheckBoxDelegate delegate(nullptr, false);
    QWidget parent;
    QWidget *editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
    delegate.setEditorData(editor, model.index(0, 0));
    MyCheckBoxRedGreen *box = MyCheckBoxDelegate::getEditorCheckBox(editor);
    QCOMPARE(box->objectName(), QStringLiteral("editorCheckbox"));
    QCOMPARE(box->text(), QStringLiteral("Enabled"));
    box->click();
    QCOMPARE(box->text(), QStringLiteral("Disabled"));
    QCOMPARE(MyCheckBoxDelegate::getEditorCheckBox(box), box);
}

// An editor made by another delegate has no such check box: the cell is
// left alone.
void TestMyCheckBoxDelegate::foreignEditorIgnored()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("kept"), Qt::EditRole);
    MyCheckBoxDelegate delegate(nullptr, true);
    QWidget editor;
    auto *layout = new QHBoxLayout(&editor);
    auto *otherName = new MyCheckBoxRedGreen(&editor);
    otherName->setObjectName(QStringLiteral("someBox"));
    layout->addWidget(otherName);
    QVERIFY(!MyCheckBoxDelegate::getEditorCheckBox(&editor));
    QVERIFY(!MyCheckBoxDelegate::getEditorCheckBox(nullptr));
    delegate.setEditorData(&editor, model.index(0, 0));
    QVERIFY(!otherName->isChecked());
    delegate.setModelData(&editor, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), QStringLiteral("kept"));
}

// In a real view the open editor covers the whole cell, and the cell's own
// painting does not show through it.
void TestMyCheckBoxDelegate::editorFillsCell()
{
    QStandardItemModel model(2, 2);
    model.setData(model.index(1, 1), false, Qt::EditRole);
    QTableView view;
    MyCheckBoxDelegate delegate(&view, true);
    view.setItemDelegateForColumn(1, &delegate);
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex cell = model.index(1, 1);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto *box = view.viewport()->findChild<MyCheckBoxRedGreen *>(QStringLiteral("editorCheckbox"));
    QVERIFY(box);
    QWidget *editor = box->parentWidget();
    QVERIFY(editor);
    QVERIFY(box->isChecked());
    QCOMPARE(editor->geometry(), view.visualRect(cell));
    QVERIFY(editor->autoFillBackground());
    QVERIFY(MyCheckBoxDelegate::getEditorCheckBox(editor)->autoFillBackground());
    // leaving the editor writes the flipped value
    view.setCurrentIndex(model.index(0, 0));
    QTRY_COMPARE(model.data(cell, Qt::EditRole).toBool(), true);
}

QTEST_MAIN(TestMyCheckBoxDelegate)
#include "tst_mycheckboxdelegate.moc"
