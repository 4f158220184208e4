/*
 * Drives the scene editor dialog ambiance_form through its widgets and checks what it writes back
 * to the scene. A test builds a Site, opens the form on its scene, reaches the widgets by object
 * name and clicks a button of the form's own box. The dialog never enters a modal loop: clicks and
 * text changes run their slots directly, so results can be compared on the next line. Message
 * boxes go to site.dialogs, which records their text.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "Tools/myovenum.h"
#include "Widgets/mycomboboxtableitem.h"
#include "ambianceform.h"
#include "myoifmanager.h"
#include "silentdialogs.h"

namespace {

// A scene group acting on two relay outputs, with one scene; the network
// module that bridges the voice assistant only when asked for.
struct Site {
    MyOifManager oif;
    QAmbGroupObj *group = new QAmbGroupObj;
    QAmbScene *scene = nullptr;
    SilentDialogs dialogs;

    // `ios` is how many outputs of the relay module join the group; 0 leaves the group empty.
    explicit Site(bool voiceBridge, int ios = 2)
    {
        // The relay module must be created first, because the loop below takes its outputs from
        // getModuleList().first().
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        if (voiceBridge)
            oif.CreateModuleItem(QBaseModuleDefs::TypeOjyw02, 0x301, QVersionNumber(2, 0), 0);
        oif.appendAmbGroup(group);
        for (int i = 0; i < ios; ++i)
            group->addIo(oif.getModuleList().first()->getOutputIo(i));
        scene = group->addNewScene();
        // The '#' matters: the tests tell from it whether a friendly name was adapted or copied as
        // it stands.
        scene->setName(QStringLiteral("Evening #1"));
    }
    // Replaces the scene's whole voice setting. Call it before constructing the form, whose
    // opening state is what the tests compare.
    void setVoice(bool enabled, const QString &name)
    {
        MyParamVoiceControl voice;
        voice.setEnabled(enabled);
        voice.setName(name);
        scene->setParamVoiceControl(voice);
    }
};

// The name must match the widget's objectName and T its class; otherwise findChild returns null,
// which most callers dereference at once.
template <typename T>
T *child(QObject &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name));
}

void press(ambiance_form &form, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(which)->click();
}

} // namespace

// Each private slot is run as a test, with friendlyNameAtOpening repeated for each row of its
// _data slot. Every test builds its own Site, so their order does not matter.
class TestAmbianceForm : public QObject {
    Q_OBJECT
private slots:
    void friendlyNameAtOpening_data();
    void friendlyNameAtOpening();
    void withoutVoiceBridge();
    void typingAndTheCheckBox();
    void emptyFriendlyNameRefused();
    void actionsWrittenOnOkOnly();
    void groupWithoutIo();
    void positionWithoutIoKeepsRowsInStep();
};

void TestAmbianceForm::friendlyNameAtOpening_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // With voice control off the stored "Old" is ignored and the scene name is used: in "Evening
    // #1" the '#' becomes a blank next to the existing one, hence two spaces in "Evening  1".
    QTest::newRow("off: '#' read as a blank") << false << QStringLiteral("Old") << QStringLiteral("Evening  1");
    QTest::newRow("on, stored name kept") << true << QStringLiteral("Dinner") << QStringLiteral("Dinner");
    QTest::newRow("on, no stored name") << true << QString() << QStringLiteral("Evening  1");
}

void TestAmbianceForm::friendlyNameAtOpening()
{
    QFETCH(bool, enabled);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Site site(true);
    site.setVoice(enabled, stored);
    ambiance_form form(nullptr, site.scene, &site.oif, &site.dialogs);
    QCOMPARE(child<QLineEdit>(form, "lineEditName")->text(), QStringLiteral("Evening #1"));
    QCOMPARE(child<QCheckBox>(form, "checkBoxAlexaEnable")->isChecked(), enabled);
    QVERIFY(child<QCheckBox>(form, "checkBoxAlexaEnable")->isEnabled());
    QCOMPARE(child<QLineEdit>(form, "lineEditFriendlyName")->text(), shown);
    QCOMPARE(child<QLineEdit>(form, "lineEditFriendlyName")->isEnabled(), enabled);
    // Ok without any edit still writes the shown name, so in the first row "Old" is replaced by
    // "Evening  1" although voice control stays off.
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(site.scene->getParamVoiceControl()->getName(), shown);
    QCOMPARE(site.scene->getParamVoiceControl()->isEnabled(), enabled);
    QCOMPARE(site.scene->getParamVoiceControl()->getType(), int(MyOvEnum::VA_SCENE));
}

void TestAmbianceForm::withoutVoiceBridge()
{
    Site site(false);
    // The scene starts with voice control on, to show that the missing module overrides the stored
    // setting.
    site.setVoice(true, QStringLiteral("Dinner"));
    ambiance_form form(nullptr, site.scene, &site.oif, &site.dialogs);
    auto *box = child<QCheckBox>(form, "checkBoxAlexaEnable");
    auto *friendly = child<QLineEdit>(form, "lineEditFriendlyName");
    QVERIFY(!box->isEnabled());
    QVERIFY(!friendly->isEnabled());
    QVERIFY(!box->isChecked());
    const QString tip = QStringLiteral("OJYW02 module is required to enable voice control");
    QCOMPARE(box->toolTip(), tip);
    QCOMPARE(friendly->toolTip(), tip);
    // Here the scene name is shown with its '#', and Ok then stores it over "Dinner" and turns
    // voice control off.
    QCOMPARE(friendly->text(), QStringLiteral("Evening #1"));
    press(form, QDialogButtonBox::Ok);
    QVERIFY(!site.scene->getParamVoiceControl()->isEnabled());
    QCOMPARE(site.scene->getParamVoiceControl()->getName(), QStringLiteral("Evening #1"));
}

void TestAmbianceForm::typingAndTheCheckBox()
{
    Site site(true);
    ambiance_form form(nullptr, site.scene, &site.oif, &site.dialogs);
    auto *name = child<QLineEdit>(form, "lineEditName");
    auto *box = child<QCheckBox>(form, "checkBoxAlexaEnable");
    auto *friendly = child<QLineEdit>(form, "lineEditFriendlyName");
    // setText emits textChanged but not textEdited, so the copying must hang on the former. The
    // '#' survives this copy, unlike at opening.
    name->setText(QStringLiteral("Night #2"));
    QCOMPARE(friendly->text(), QStringLiteral("Night #2"));
    box->click();
    QVERIFY(friendly->isEnabled());
    friendly->setText(QStringLiteral("Good night"));
    // With the box ticked and a friendly name of its own, a new scene name no longer overwrites
    // it; unticking below does not bring the copy back either.
    name->setText(QStringLiteral("Late"));
    QCOMPARE(friendly->text(), QStringLiteral("Good night"));
    box->click();
    QVERIFY(!friendly->isEnabled());
    QCOMPARE(friendly->text(), QStringLiteral("Good night"));
    QCOMPARE(name->maxLength(), 63);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(site.scene->getName(), QStringLiteral("Late"));
    QVERIFY(!site.scene->getParamVoiceControl()->isEnabled());
    QCOMPARE(site.scene->getParamVoiceControl()->getName(), QStringLiteral("Good night"));
}

void TestAmbianceForm::emptyFriendlyNameRefused()
{
    Site site(true);
    site.setVoice(true, QStringLiteral("Dinner"));
    ambiance_form form(nullptr, site.scene, &site.oif, &site.dialogs);
    // Needed for the isVisible check below, which would fail on a dialog that was never shown.
    form.show();
    child<QLineEdit>(form, "lineEditFriendlyName")->clear();
    child<QLineEdit>(form, "lineEditName")->setText(QStringLiteral("Changed"));
    // -1 is neither Accepted (1) nor Rejected (0), so finding it unchanged proves that the dialog
    // was not closed either way.
    form.setResult(-1);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(site.dialogs.shown, QStringList{QStringLiteral("Please enter a friendly name for voice control !")});
    QCOMPARE(form.result(), -1);
    QVERIFY(form.isVisible());
    // The refusal comes before anything is written: the valid new name "Changed" is not stored
    // either.
    QCOMPARE(site.scene->getName(), QStringLiteral("Evening #1"));
    QCOMPARE(site.scene->getParamVoiceControl()->getName(), QStringLiteral("Dinner"));
}

// The per-IO editors work on copies: the scene sees their actions on Ok.
void TestAmbianceForm::actionsWrittenOnOkOnly()
{
    for (const bool ok : {false, true}) {
        Site site(true);
        // A known start value, different from the 2 chosen below, so that Cancel must leave 0 and
        // Ok must give 2.
        site.scene->getSceneItemData(1)->setAction(0);
        ambiance_form form(nullptr, site.scene, &site.oif, &site.dialogs);
        auto *table = child<QTableWidget>(form, "tableAmbiance");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->verticalHeaderItem(1)->text(), site.group->getIo(1)->getName());
        auto *cell = qobject_cast<MyComboBoxTableItem *>(table->cellWidget(1, 0));
        QVERIFY(cell);
        QComboBox *actions = cell->getActionCombo();
        // Looks the action up by its item data, not its place in the list; findData gives -1 when
        // it is absent.
        const int on = actions->findData(2);
        QVERIFY(on >= 0);
        actions->setCurrentIndex(on);
        press(form, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QCOMPARE(int(site.scene->getSceneItemData(1)->getAction()), ok ? 2 : 0);
    }
}

void TestAmbianceForm::groupWithoutIo()
{
    Site site(true, 0);
    ambiance_form form(nullptr, site.scene, &site.oif, &site.dialogs);
    QCOMPARE(child<QTableWidget>(form, "tableAmbiance")->rowCount(), 0);
    QCOMPARE(child<QLineEdit>(form, "lineEditName")->text(), QStringLiteral("Evening #1"));
    // An empty scene name is accepted, since voice control was never enabled on this site.
    child<QLineEdit>(form, "lineEditName")->setText(QString());
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(site.scene->getName(), QString());
}

// A position whose IO is missing shows no editor, yet the editors after it
// still show and write the acts of their own positions, and its act stays.
void TestAmbianceForm::positionWithoutIoKeepsRowsInStep()
{
    Site site(true, 1);
    // The group now holds output 0, a null and output 1, at positions 0, 1 and 2.
    site.group->addIo(nullptr);
    site.group->addIo(site.oif.getModuleList().first()->getOutputIo(1));
    // Three different actions expose a shift: an editor for position 2 wrongly tied to position 1
    // would show 3 instead of 0.
    site.scene->getSceneItemData(0)->setAction(2);
    site.scene->getSceneItemData(1)->setAction(3);
    site.scene->getSceneItemData(2)->setAction(0);
    ambiance_form form(nullptr, site.scene, &site.oif, &site.dialogs);
    auto *table = child<QTableWidget>(form, "tableAmbiance");
    MyComboBoxTableItem *cell = nullptr;
    // The row is found by its header text, so the test holds whether the form hides the row of the
    // missing IO or leaves it out. Hidden rows are skipped before their header is read.
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row) && table->verticalHeaderItem(row)->text() == site.group->getIo(2)->getName())
            cell = qobject_cast<MyComboBoxTableItem *>(table->cellWidget(row, 0));
    QVERIFY(cell);
    QComboBox *actions = cell->getActionCombo();
    QCOMPARE(actions->currentData().toInt(), 0);
    actions->setCurrentIndex(actions->findData(2));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Only position 2 changes, from 0 to 2; the 3 at position 1, which has no editor, must survive
    // Ok.
    QCOMPARE(int(site.scene->getSceneItemData(0)->getAction()), 2);
    QCOMPARE(int(site.scene->getSceneItemData(1)->getAction()), 3);
    QCOMPARE(int(site.scene->getSceneItemData(2)->getAction()), 2);
}

// Supplies main() with the QApplication that widgets need; the moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAmbianceForm)
#include "tst_ambianceform.moc"
