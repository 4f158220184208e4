// The icon selection dialog: thumbnails from the images database, the
// object lists by table, the visibility column, drops writing the image
// references; only OK accepts.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <QDialogButtonBox>
#include <QPushButton>

#include "../Sql/oifdbtestdb.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ToolsForms/myiconeselectionform.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "mycustomlabel.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"

namespace {

// An installation with an OKVO02 (or none), a relay module, a group, a
// clock and floor "Ground" with room "Hall"; an images database with 13
// output pictures in the touch screens' order.
struct IconHouse {
    // The directory is removed with this member. Being declared first, it is destroyed last, so
    // the database file is there for as long as the installation is.
    QTemporaryDir dir;
    MyOifManager oif;
    QList<quint32> outputImages;
    QMemoObj *group = nullptr;
    QHorlObj *clock = nullptr;
    MyRoomObject *ground = nullptr, *hall = nullptr;

    explicit IconHouse(bool withScreen = true)
    {
        // The database has to exist before the images manager is used to insert pictures into it.
        OifDbTest::createDatabase(dir.path() + QStringLiteral("/db.db3"));
        OifDbImagesManager images;
        for (int i = 0; i < 13; ++i) {
            // Pads the number to four digits, so the pictures are named 0200.png to 0212.png and
            // the name tells the position: i = 3 gives 0203.png.
            const QString name = QStringLiteral("%1.png").arg(200 + i, 4, 10, QLatin1Char('0'));
            const quint32 id = images.insertImage(OifDbTest::writeImage(dir.path(), name, 8, 4, "PNG"), name);
            // Gives each picture its place among the outputs. outputImages is filled in the same
            // order, so at(i) is the id of the picture at place i.
            images.sortOkvo0xImage(CategoryOutputs, quint32(i), id);
            outputImages << id;
        }
        if (withScreen)
            oif.CreateModuleItem(QBaseModuleDefs::TypeOkvo02, 0x11, QVersionNumber(2, 0), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        group = oif.addMemo(QMemoObj::MemoMixed);
        group->setName("Lights");
        clock = new QHorlObj(0);
        clock->setName("Morning");
        oif.appendClock(clock);
        ground = oif.getHouseLayout().addnewFloor("Ground");
        hall = oif.getHouseLayout().addnewRoom("Hall", ground->getId());
    }
};

template <typename T>
T *child(QDialog &form, const char *name)
{
    // Needs both the object name and the type to match; otherwise the result is null.
    return form.findChild<T *>(QString::fromLatin1(name));
}

// Selects by the table type stored with the entry, not by its position. A type that is not offered
// gives index -1 and leaves the selector without a choice.
void chooseTable(MyIconeSelectionForm &form, int type)
{
    auto *selector = child<QComboBox>(form, "comboBoxTableSelect");
    selector->setCurrentIndex(selector->findData(type));
}

QStringList rowTexts(MyIconeSelectionForm &form)
{
    QStringList texts;
    MyTreeWidget *tree = child<MyTreeWidget>(form, "treeWidgetItemsList");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

QTreeWidgetItem *rowOf(MyIconeSelectionForm &form, const void *object)
{
    // Finds the row by the address of the object behind it, so it works whatever text the row
    // shows. Only top-level rows are searched, and an object that is not in the current table
    // gives null.
    MyTreeWidget *tree = child<MyTreeWidget>(form, "treeWidgetItemsList");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QNodeData *node = MyTreeWidget::nodeData(tree->topLevelItem(i));
        if (node && node->object() == object)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// Reports a finished drop as the label itself would, without a mouse drag. The file name matches
// none of the inserted pictures, so a right name seen afterwards must have been looked up by the
// id.
void dropOn(MyIconeSelectionForm &form, const char *label, quint32 imageId)
{
    auto *target = child<myCustomLabel>(form, label);
    emit target->dropDone(target, QStringLiteral("dragged.png"), int(imageId));
}

} // namespace

class TestMyIconeSelectionForm : public QObject {
    Q_OBJECT

private slots:
    // One page per image category 2 to 7 titled from the database; the
    // thumbnails six to a row in the screens' order.
    void thumbnailTables()
    {
        IconHouse h;
        MyIconeSelectionForm form(nullptr, &h.oif);
        auto *tabs = child<QTabWidget>(form, "TableWidgetIcons");
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->widget(0), child<QWidget>(form, "tab1"));
        auto *table = child<QTableWidget>(form, "tableWidget1");
        // 13 pictures at six to a row fill two rows and start a third, so the last one is in row
        // 2, column 0, and the cell beside it stays empty.
        QCOMPARE(table->rowCount(), 3);
        auto *thirteenth = qobject_cast<myCustomLabel *>(table->cellWidget(2, 0));
        QVERIFY(thirteenth);
        QCOMPARE(thirteenth->getImageName(), QStringLiteral("0212.png"));
        QCOMPARE(thirteenth->getImageDbIdx(), int(h.outputImages.last()));
        QVERIFY(thirteenth->isDragEnabled() && !thirteenth->isDropEnabled());
        // The stored picture is only 8 by 4, so the thumbnail is brought to a fixed square size
        // whatever the shape of its source.
        QCOMPARE(thirteenth->pixmap(Qt::ReturnByValue).size(), QSize(80, 80));
        QVERIFY(!table->cellWidget(2, 1));
        QVERIFY(child<QRadioButton>(form, "okvo0204RB")->isChecked());
        QVERIFY(!child<QRadioButton>(form, "okvo05RB")->isEnabled());
    }

    // The tables offered, the first one shown, rooms under their floor's
    // name, and the visibility column flipping the object's flag.
    void tablesAndVisibility()
    {
        IconHouse h;
        MyIconeSelectionForm form(nullptr, &h.oif);
        auto *selector = child<QComboBox>(form, "comboBoxTableSelect");
        QStringList offered;
        for (int i = 0; i < selector->count(); ++i)
            offered << selector->itemText(i);
        QCOMPARE(offered, QStringList({"Inputs", "Outputs", "LED indicators", "Temperature items", "Variables",
                                       "Groups", "Floors/Rooms", "Clocks"}));
        // The dialog opens on the outputs although the inputs come first in the selector.
        QCOMPARE(form.tableType(), int(MyIconeSelectionForm::TableOutputs));

        chooseTable(form, MyIconeSelectionForm::TableRooms);
        QCOMPARE(rowTexts(form), QStringList({"Ground", "Ground/Hall"}));
        QTreeWidgetItem *hall = rowOf(form, h.hall);
        // Calls the click slot directly. Column 1 is the visibility column; the same call with
        // column 0 further down must leave the flag as it is.
        form.on_treeWidgetItemsList_itemClicked(hall, 1);
        QVERIFY(h.hall->isHidden());
        // Icons cannot be compared themselves, so both are rendered at the same size and compared
        // as images.
        QCOMPARE(hall->icon(1).pixmap(16).toImage(), QIcon(":/Icons/NoXRed").pixmap(16).toImage());
        form.on_treeWidgetItemsList_itemClicked(hall, 0);
        QVERIFY(h.hall->isHidden());

        chooseTable(form, MyIconeSelectionForm::TableGroups);
        // The state is read first and its opposite expected, so the check does not rely on how a
        // new group starts out.
        const bool shown = h.group->isVisibleOnScreen();
        form.on_treeWidgetItemsList_itemClicked(rowOf(form, h.group), 1);
        QCOMPARE(h.group->isVisibleOnScreen(), !shown);
    }

    // A drop writes the image's reference into the state of the picture it
    // landed on; an index the database does not know stores no image.
    void dropsWriteReferences()
    {
        IconHouse h;
        MyIconeSelectionForm form(nullptr, &h.oif);
        MyTreeWidget *tree = child<MyTreeWidget>(form, "treeWidgetItemsList");
        chooseTable(form, MyIconeSelectionForm::TableGroups);
        // A drop goes to the object of the current row, so the row has to be made current before
        // each series of drops.
        tree->setCurrentItem(rowOf(form, h.group));
        dropOn(form, "labelPicture2", h.outputImages.at(3));
        // The labels count from 1 and the stored states from 0: labelPicture2 writes state 1 and
        // labelPicture1 writes state 0.
        QCOMPARE(h.group->getDbImageId(1), qint32(h.outputImages.at(3)));
        QCOMPARE(child<myCustomLabel>(form, "labelPicture2")->getImageName(), QStringLiteral("0203.png"));
        dropOn(form, "labelPicture1", h.outputImages.at(4));
        QCOMPARE(h.group->getDbImageId(0), qint32(h.outputImages.at(4)));

        chooseTable(form, MyIconeSelectionForm::TableRooms);
        tree->setCurrentItem(rowOf(form, h.ground));
        dropOn(form, "labelPicture1", h.outputImages.at(5));
        QCOMPARE(h.ground->getPicDbIdx(), int(h.outputImages.at(5)));
        {
            LogCapture log;
            dropOn(form, "labelPicture1", 9999);
        }
        // The unknown index replaces the picture set just before with 0; the old reference is not
        // kept.
        QCOMPARE(h.ground->getPicDbIdx(), 0);
    }

    // OK accepts; closing the window or Escape rejects, so that the opener
    // leaves the installation as it was.
    void closingRejects()
    {
        IconHouse h;
        MyIconeSelectionForm form(nullptr, &h.oif);
        form.show();
        form.close();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        form.show();
        // The result is already Rejected from the first close, so the check that the form is
        // hidden is what shows that Escape worked.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        form.show();
        form.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));

        LogCapture log;
        MyIconeSelectionForm none(nullptr, nullptr);
        // exec() has to return at once without an installation; if it entered its event loop,
        // nobody would close the dialog and the test would hang.
        QCOMPARE(none.exec(), int(QDialog::Rejected));
        QVERIFY(log.contains(QStringLiteral("No Oif provided, abort opening")));
    }

    // Without OKVO02 or OKVO04 the pictures cannot be changed; the rows and
    // their visibility can.
    void withoutTouchScreens()
    {
        // The relay module is still created, so the installation has a module but no touch screen.
        IconHouse h(false);
        MyIconeSelectionForm form(nullptr, &h.oif);
        auto *okvo0204 = child<QRadioButton>(form, "okvo0204RB");
        QVERIFY(!okvo0204->isEnabled());
        QCOMPARE(okvo0204->toolTip(), QStringLiteral("No OKVO02/04 in application"));
        QCOMPARE(child<QRadioButton>(form, "okvo05RB")->toolTip(), QStringLiteral("No OKVO05 in application"));
        QCOMPARE(child<QTabWidget>(form, "TableWidgetIcons")->count(), 0);
        QCOMPARE(child<QLabel>(form, "unavailableLabel")->text(), QStringLiteral("No OKVO0x module in application !"));
        chooseTable(form, MyIconeSelectionForm::TableClocks);
        // The signal reaches the form even if the label would refuse a real drop, so the form
        // itself has to leave the clock's picture alone.
        dropOn(form, "labelPicture1", h.outputImages.at(0));
        QCOMPARE(h.clock->getDbImageId(0), 0);
        const bool shown = h.clock->isVisibleOnScreen();
        form.on_treeWidgetItemsList_itemClicked(rowOf(form, h.clock), 1);
        QCOMPARE(h.clock->isVisibleOnScreen(), !shown);
    }

    // The floors and rooms of another dialog, under their own names.
    void roomImageForm()
    {
        IconHouse h;
        // A copy stands for a room being edited in another dialog; the form works on the objects
        // passed in, not on those of the layout.
        MyRoomObject copy = *h.hall;
        MyIconeSelectionForm form(nullptr, {&copy}, &h.oif);
        // The form is not shown, so isVisible() would be false for every child. isVisibleTo()
        // tells whether the selector was hidden on purpose.
        QVERIFY(!child<QComboBox>(form, "comboBoxTableSelect")->isVisibleTo(&form));
        // The floor's name is not put in front here, unlike "Ground/Hall" in the rooms table.
        QCOMPARE(rowTexts(form), QStringList{"Hall"});
        QCOMPARE(child<QTabWidget>(form, "TableWidgetIcons")->currentIndex(), 2);
        dropOn(form, "labelPicture1", h.outputImages.at(1));
        QCOMPARE(copy.getPicDbIdx(), int(h.outputImages.at(1)));
        // The room in the layout keeps its -1, so the drop reached only the copy.
        QCOMPARE(h.hall->getPicDbIdx(), -1);
    }
};

QTEST_MAIN(TestMyIconeSelectionForm)
#include "tst_myiconeselectionform.moc"
