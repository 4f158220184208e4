/*
 * Runs the voice assistant dialog on a small installation and checks which rows it shows, when Ok
 * can be used and what reaches the stored settings. Before each test init() builds the
 * installation and clears its modified flag, so isModified() later tells whether a form wrote
 * something; cleanup() deletes it again. Tests that need a usable form call allowCloud() first,
 * since without an OJYW02 module and cloud access Ok and the table are disabled. Rows are read
 * through the proxy model of the view, in the order shown, whereas edits go through sourceCell()
 * to the model beneath it.
 */
#include <QtTest>

#include <algorithm>

#include "../paramformfixture.h"
#include "myvoiceassistantioconfigform.h"
#include "myvoiceassistantioconfigtable.h"

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/myovenum.h"
#include "mydocshelper.h"
#include "referencesite.h"

#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QSortFilterProxyModel>
#include <QTableView>

using Model = MyVoiceAssistantIoConfigModel;

namespace {
// When both conditions fail the form shows both texts, this one first, with a line break between
// them.
const QString kNoOjyw = QStringLiteral("The application does not contain any OJYW02 module !");
const QString kNoCloud =
    QStringLiteral("The access to the Orvanta cloud must be enabled in the regional settings dialog !");

// This is the sorting and filtering proxy, not the model that holds the rows. Its row numbers
// follow the shown order, rows hidden by the search are missing, and an index has to be mapped
// before it is used on the source model.
QAbstractItemModel *viewModel(const QWidget &form)
{
    return child<QTableView>(form, "tableView")->model();
}

// The object column of the rows the table shows, top to bottom.
QStringList shownObjects(const QWidget &form)
{
    QAbstractItemModel *model = viewModel(form);
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, Model::ColumnObject).data().toString();
    return names;
}
} // namespace

// A small installation: a relay and a dimmer that may be offered, the
// inputs of a push-button module that may not, and one scene.
class TestMyVoiceAssistantIoConfigForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refusedWithoutOjywOrCloud_data();
    void refusedWithoutOjywOrCloud();
    void acceptWritesDefaultTypesOnce();
    void editsReachTheObjectsOnlyOnOk();
    void embeddedHasNoButtonsAndIgnoresEscape();
    void standAloneEscapeWritesNothing();
    void wholeInstallationRowsAndGroupOrder();
    void rowsNameOnlyObjectsOfTheInstallation();
    void ioListKeepsOfferedIosOnly();
    void searchEverywhereAndByColumn();
    void helpOpensTheVoiceDocument();
    void columnsFollowWhatTheyShow();
    void leavingACellChangesNothing_data();
    void leavingACellChangesNothing();

private:
    void allowCloud();
    QModelIndex sourceCell(MyVoiceAssistantIoConfigForm &form, const QString &object, int column);

    // Created by init() and deleted by cleanup(). The four pointers below lead into its
    // installation and are valid only between those two calls.
    ParamFormFixture *m_f = nullptr;
    QBaseIo *m_relay = nullptr;
    QBaseIo *m_dimmer = nullptr;
    QBaseIo *m_input = nullptr;
    QAmbScene *m_scene = nullptr;
};

void TestMyVoiceAssistantIoConfigForm::init()
{
    m_f = new ParamFormFixture;
    QBaseModule *relays = m_f->addModule(QBaseModuleDefs::TypeOfoy01, 5, QVersionNumber(1));
    QBaseModule *dimmers = m_f->addModule(QBaseModuleDefs::TypeOjoq01, 6, QVersionNumber(1));
    QBaseModule *buttons = m_f->addModule(QBaseModuleDefs::TypeB4, 7, QVersionNumber(1));
    QVERIFY(relays && dimmers && buttons);
    m_relay = relays->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
    m_dimmer = dimmers->getIoOfKind(QBaseIoDefs::TypeDimIo, 0);
    m_input = buttons->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QVERIFY(m_relay && m_dimmer && m_input);
    m_relay->setName(QStringLiteral("relay"));
    m_dimmer->setName(QStringLiteral("ceiling"));
    m_input->setName(QStringLiteral("button"));
    // The group is handed to the installation on the next line and is not deleted by the test.
    auto *group = new QAmbGroupObj;
    m_f->oif().appendAmbGroup(group);
    m_scene = group->addNewScene();
    m_scene->setName(QStringLiteral("evening"));
    // Cleared last, after the modules, names and scene are in place, so that from here on the flag
    // reports only what happens in the test itself.
    m_f->oif().setModified(false);
}

void TestMyVoiceAssistantIoConfigForm::cleanup()
{
    delete m_f;
}

void TestMyVoiceAssistantIoConfigForm::allowCloud()
{
    // A failing QVERIFY leaves only this helper, not the test that called it. That test goes on
    // with a form that is still refused.
    QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(1);
    m_f->oif().setModified(false);
}

// Finds the first shown row whose object text contains the given text and maps the cell through
// the proxy, so that setData() can be called on the source model. A row hidden by the search is
// not found; the result is then an invalid index, whose model() is null. Texts used here must
// therefore match one row only.
QModelIndex TestMyVoiceAssistantIoConfigForm::sourceCell(MyVoiceAssistantIoConfigForm &form, const QString &object,
                                                         int column)
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(viewModel(form));
    for (int r = 0; r < proxy->rowCount(); ++r) {
        if (proxy->index(r, Model::ColumnObject).data().toString().contains(object))
            return proxy->mapToSource(proxy->index(r, column));
    }
    return {};
}

void TestMyVoiceAssistantIoConfigForm::refusedWithoutOjywOrCloud_data()
{
    QTest::addColumn<bool>("ojyw");
    QTest::addColumn<int>("cloudMode");
    QTest::addColumn<QString>("message");
    // An empty message marks the one combination in which the form can be used. Of the cloud modes
    // tried, only 1 counts as enabled: -1 and 0 both lead to the cloud message.
    QTest::newRow("neither") << false << -1 << kNoOjyw + '\n' + kNoCloud;
    QTest::newRow("no OJYW02") << false << 1 << kNoOjyw;
    QTest::newRow("cloud off") << true << 0 << kNoCloud;
    QTest::newRow("both") << true << 1 << QString();
}

void TestMyVoiceAssistantIoConfigForm::refusedWithoutOjywOrCloud()
{
    QFETCH(bool, ojyw);
    QFETCH(int, cloudMode);
    QFETCH(QString, message);
    if (ojyw)
        QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(qint8(cloudMode));
    // Adding the module and setting the mode are changes made by the test. They are cleared here
    // so that the last check sees only what the form did.
    m_f->oif().setModified(false);
    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), Qt::Dialog);
    // The form has to be shown first, because isVisible() is false for a child of a hidden window
    // and the warning label could then not be told apart.
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Configuration of voice assistant"));
    QCOMPARE(form.objectName(), QStringLiteral("MyVoiceAssistantIoConfigForm"));
    auto *warn = child<QLabel>(form, "lbCloudWarn");
    auto *ok = child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok);
    auto *table = child<MyVoiceAssistantIoConfigTable>(form, "voiceAssistWidget");
    const bool refused = !message.isEmpty();
    QCOMPARE(warn->isVisible(), refused);
    QCOMPARE(ok->isEnabled(), !refused);
    QCOMPARE(table->isEnabled(), !refused);
    if (refused) {
        QCOMPARE(warn->text(), message);
        QCOMPARE(table->toolTip(), message);
        QCOMPARE(form.toolTip(), message);
    }
    // Cancel always closes, and writes nothing
    clickButton(form, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!form.isVisible());
    // Type 0 means that no device type is stored. Had Cancel written the row, the default
    // VA_DIM_LIGHT would be found here.
    QCOMPARE(m_dimmer->getParamVoiceControl()->getType(), 0);
    QVERIFY(!m_f->oif().isModified());
}

// Rows without a device type got their default when they were built: the
// first Ok stores those defaults, a second one finds nothing to change.
void TestMyVoiceAssistantIoConfigForm::acceptWritesDefaultTypesOnce()
{
    allowCloud();
    {
        // The block ends the life of the first form before its results are read, so the checks see
        // what the objects hold and a second form starts from that.
        MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), Qt::Dialog);
        clickButton(form, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }
    QCOMPARE(m_dimmer->getParamVoiceControl()->getType(), int(MyOvEnum::VA_DIM_LIGHT));
    QVERIFY(m_relay->getParamVoiceControl()->getType() != 0);
    // The default fills in the type and nothing else: the dimmer stays disabled. The input has no
    // row, so its type stays 0.
    QVERIFY(!m_dimmer->getParamVoiceControl()->isEnabled());
    QCOMPARE(m_input->getParamVoiceControl()->getType(), 0);
    QVERIFY(m_f->oif().isModified());

    m_f->oif().setModified(false);
    MyVoiceAssistantIoConfigForm again(nullptr, &m_f->oif(), Qt::Dialog);
    again.accept();
    QVERIFY(!m_f->oif().isModified());

    // a refused embedded form is still accepted by its host: only defaults
    MyParamVoiceControl none;
    // Takes the stored type away again, so that the embedded form has a default to write. Without
    // this, accept() would find nothing to change and the last check would fail.
    m_dimmer->setParamVoiceControl(none);
    m_f->oif().getParamGlobal()->setCloudMode(0);
    MyVoiceAssistantIoConfigForm embedded(nullptr, &m_f->oif(), QList<QBaseIo *>{m_dimmer}, Qt::WindowFlags());
    embedded.accept();
    QCOMPARE(m_dimmer->getParamVoiceControl()->getType(), int(MyOvEnum::VA_DIM_LIGHT));
    QVERIFY(m_f->oif().isModified());
}

void TestMyVoiceAssistantIoConfigForm::editsReachTheObjectsOnlyOnOk()
{
    allowCloud();
    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), Qt::Dialog);
    // QModelIndex::model() returns a const pointer while setData() is not const, hence the cast.
    // The cells are looked up again by name for each edit, so no edit depends on a row number from
    // before the previous one.
    auto *model = const_cast<QAbstractItemModel *>(sourceCell(form, "ceiling", Model::ColumnName).model());
    QVERIFY(model->setData(sourceCell(form, "ceiling", Model::ColumnName), QStringLiteral("Ceiling light")));
    QVERIFY(model->setData(sourceCell(form, "ceiling", Model::ColumnEnabled), true));
    QVERIFY(model->setData(sourceCell(form, "evening", Model::ColumnName), QStringLiteral("Evening")));
    QVERIFY(model->setData(sourceCell(form, "evening", Model::ColumnEnabled), true));
    // Up to here the edits exist only in the rows of the form, so neither the dimmer nor the
    // modified flag may have changed.
    QVERIFY(m_dimmer->getParamVoiceControl()->getName().isEmpty());
    QVERIFY(!m_f->oif().isModified());
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(m_dimmer->getParamVoiceControl()->getName(), QStringLiteral("Ceiling light"));
    QVERIFY(m_dimmer->getParamVoiceControl()->isEnabled());
    // The scene is checked separately because it is not an IO: its settings hang on the QAmbScene
    // and have to be written there.
    QCOMPARE(m_scene->getParamVoiceControl()->getName(), QStringLiteral("Evening"));
    QVERIFY(m_scene->getParamVoiceControl()->isEnabled());
    QVERIFY(m_f->oif().isModified());
}

void TestMyVoiceAssistantIoConfigForm::embeddedHasNoButtonsAndIgnoresEscape()
{
    allowCloud();
    QDialog host;
    auto *layout = new QVBoxLayout(&host);
    // Both the layout and the form become children of the host, which deletes them when the test
    // returns. Empty window flags ask for a plain embedded widget, in contrast to Qt::Dialog.
    auto *form = new MyVoiceAssistantIoConfigForm(&host, &m_f->oif(), QList<QBaseIo *>{m_dimmer}, Qt::WindowFlags());
    layout->addWidget(form);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!child<QDialogButtonBox>(*form, "buttonBox")->isVisible());
    QVERIFY(form->isVisible());
    // Escape goes to the form and then to the table inside it, since a key that a child does not
    // handle travels on to its parent. By default a QDialog answers it with reject(), which would
    // hide the form inside its host, or close the host itself.
    QTest::keyClick(form, Qt::Key_Escape);
    QTest::keyClick(child<QTableView>(*form, "tableView"), Qt::Key_Escape);
    settle();
    QVERIFY(form->isVisible());
    QVERIFY(host.isVisible());
    QCOMPARE(shownObjects(*form).size(), 1);
}

void TestMyVoiceAssistantIoConfigForm::standAloneEscapeWritesNothing()
{
    allowCloud();
    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), Qt::Dialog);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(child<QDialogButtonBox>(form, "buttonBox")->isVisible());
    // The same key as in the embedded test, but here it has to act like Cancel: the form closes as
    // rejected and the dimmer does not even receive its default type.
    QTest::keyClick(&form, Qt::Key_Escape);
    settle();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(m_dimmer->getParamVoiceControl()->getType(), 0);
    QVERIFY(!m_f->oif().isModified());
}

// Scenes (IO type 44) are listed whatever their settings; the inputs of a
// push-button module are not. In id order the rows come grouped by type.
void TestMyVoiceAssistantIoConfigForm::wholeInstallationRowsAndGroupOrder()
{
    allowCloud();
    m_scene->getParamVoiceControl()->setEnabled(false);
    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), Qt::Dialog);
    // Kept as the reference for the id order; the sort checks further down compare against it.
    const QStringList rows = shownObjects(form);
    QList<int> types;
    QAbstractItemModel *model = viewModel(form);
    // Qt::UserRole gives the type as a number, which can be compared, whereas the display text is
    // meant for reading.
    for (int r = 0; r < model->rowCount(); ++r)
        types << model->index(r, Model::ColumnType).data(Qt::UserRole).toInt();
    QVERIFY(types.contains(int(QBaseIoDefs::TypeTorIo)));
    QVERIFY(types.contains(int(QBaseIoDefs::TypeDimIo)));
    QCOMPARE(types.last(), 44); // the scene, after every IO of a lower type
    QCOMPARE(types.count(44), 1);
    // Not descending means that equal types stand together: 1, 1, 3, 44 passes, while 1, 3, 1 does
    // not.
    QVERIFY(std::is_sorted(types.cbegin(), types.cend()));
    QVERIFY(rows.last().contains("evening"));
    const auto &hash = child<MyVoiceAssistantIoConfigTable>(form, "voiceAssistWidget")->getIoConfigHash();
    for (const MyVoiceAssistantIoConfig &row : hash) {
        const QBaseIo *io = row.getAbstractObject().getIo();
        // A scene row has no IO and is let through. For the rest the parent module is compared,
        // which rules out each IO of the push-button module and not just m_input.
        QVERIFY(!io || io->getParentModule() != m_input->getParentModule());
    }

    // sorting on the object column, then back to the id order
    auto *view = child<QTableView>(form, "tableView");
    view->sortByColumn(Model::ColumnObject, Qt::DescendingOrder);
    // The order must really have changed, otherwise the check after the button click would pass
    // even if the button did nothing.
    QVERIFY(shownObjects(form) != rows);
    QTest::mouseClick(child<QPushButton>(form, "pbSortId"), Qt::LeftButton);
    QCOMPARE(shownObjects(form), rows);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(Model::ColumnId));
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // The column that defines this order stays hidden, which is why a button is needed to get back
    // to it.
    QVERIFY(view->isColumnHidden(Model::ColumnId));
}

void TestMyVoiceAssistantIoConfigForm::ioListKeepsOfferedIosOnly()
{
    allowCloud();
    // Three entries lead to one row: the input is refused by its type and module, the null pointer
    // is skipped, and the dimmer remains.
    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), QList<QBaseIo *>{m_input, nullptr, m_dimmer},
                                      Qt::Dialog);
    const QStringList rows = shownObjects(form);
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].contains("ceiling"));

    // given rows are shown as they are, refused types included
    MyParamVoiceControl param;
    param.setType(MyOvEnum::VA_LIGHT);
    // Built from ready rows, the form does not apply the filter that it applies to a list of IOs:
    // the same input that was dropped above now has a row.
    MyVoiceAssistantIoConfigForm given(nullptr, &m_f->oif(),
                                       QList<MyVoiceAssistantIoConfig>{
                                           MyVoiceAssistantIoConfig(MyAbstractObject(m_input), param)},
                                       Qt::Dialog);
    QCOMPARE(shownObjects(given).size(), 1);
}

void TestMyVoiceAssistantIoConfigForm::searchEverywhereAndByColumn()
{
    allowCloud();
    // Only the relay is enabled and named. The counts below follow from this: one row for
    // "enabled", two for "Disabled" and one for "lamp".
    m_relay->getParamVoiceControl()->setEnabled(true);
    m_relay->getParamVoiceControl()->setName(QStringLiteral("Lamp"));
    const QList<MyVoiceAssistantIoConfig> rows{
        MyVoiceAssistantIoConfig(MyAbstractObject(m_relay), *m_relay->getParamVoiceControl()),
        MyVoiceAssistantIoConfig(MyAbstractObject(m_dimmer), *m_dimmer->getParamVoiceControl()),
        MyVoiceAssistantIoConfig(MyAbstractObject(m_scene), *m_scene->getParamVoiceControl())};
    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), rows, Qt::Dialog);
    auto *filter = child<QLineEdit>(form, "leFilter");
    auto *column = child<QComboBox>(form, "cbFilterType");
    QCOMPARE(filter->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(column->count(), 4);
    QCOMPARE(column->itemText(0), QStringLiteral("Everywhere"));
    // The item data carries the model column, so an index in this combo is not a column number.
    // Index 0 searches everywhere; index 3 stands for ColumnName.
    QCOMPARE(column->itemData(3).toInt(), int(Model::ColumnName));

    // The same number that the row uses as its id, so the text is found in the hidden id column.
    const QString relayId = QString::number(MyAbstractObject(m_relay).getUid(true));
    struct Case {
        int column;
        QString text;
        int rows;
    };
    const QList<Case> cases{
        {0, QStringLiteral("enabled"), 1},  // "Enabled" of the relay; case does not matter
        {0, QStringLiteral("Disabled"), 2}, // the dimmer and the scene
        {0, relayId, 1},                    // the hidden id column is searched too
        {3, relayId, 0},                    // ... but not when a column is chosen
        {3, QStringLiteral("lamp"), 1},
        {1, QStringLiteral("lamp"), 0},
        {0, QString(), 3},
    };
    // The cases run one after another on the same form, each setting both column and text. The
    // last one, with an empty text, must bring all three rows back.
    for (const Case &c : cases) {
        column->setCurrentIndex(c.column);
        filter->setText(c.text);
        QVERIFY2(shownObjects(form).size() == c.rows, qPrintable(c.text));
    }
}

void TestMyVoiceAssistantIoConfigForm::helpOpensTheVoiceDocument()
{
    QTemporaryDir docs;
    QFile list(docs.filePath("doclist.ini"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The two keys start alike and only voice.pdf is created below, so a lookup under the wrong
    // key would not end at the expected file.
    list.write("cloudvoice=voice.pdf\ncloud=cloud.pdf\n");
    list.close();
    QFile doc(docs.filePath("voice.pdf"));
    // An empty file will do, because the opener set below only records the path.
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.close();
    QStringList opened;
    MyDocsHelper::setDocsPathOverride(docs.path());
    MyDocsHelper::setFileOpener([&](const QString &path) { opened << path; });
    // The help button belongs to the table widget, so neither a form nor an installation is
    // needed.
    MyVoiceAssistantIoConfigTable table;
    child<QDialogButtonBox>(table, "buttonBoxCloudVoice")->button(QDialogButtonBox::Help)->click();
    // Both overrides are static and would outlive the test. They are reset before the checks,
    // since a failing QCOMPARE returns at once and would leave an opener behind that refers to the
    // destroyed list.
    MyDocsHelper::setDocsPathOverride(QString());
    MyDocsHelper::setFileOpener(nullptr);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].endsWith("voice.pdf"));
}

// Every row names an IO or a scene of the installation; a row kept past the
// deletion of its scene is found by the reference check.
void TestMyVoiceAssistantIoConfigForm::rowsNameOnlyObjectsOfTheInstallation()
{
    // This test works on an installation of its own and leaves the one from init() aside.
    ReferenceSite s;
    QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
    const QList<MyVoiceAssistantIoConfig> rows = MyVoiceAssistantIoConfigForm::rowsOfInstallation(s.oif);
    QVERIFY(!rows.isEmpty());
    MyReferenceCheck check(s.oif);
    bool sceneRow = false;
    for (int i = 0; i < rows.size(); ++i) {
        const MyAbstractObject &object = rows.at(i).getAbstractObject();
        sceneRow = sceneRow || object.getScene() == s.scene;
        const QList<MyReferenceCheck::Finding> found =
            check.checkObject(QStringLiteral("row %1").arg(i), QStringLiteral("voice-assistant row"), object);
        QVERIFY2(found.isEmpty(), qPrintable(MyReferenceCheck::describe(found)));
    }
    // Without a row for this scene, the check for a stale row below would have nothing to find.
    QVERIFY(sceneRow);
    // The group is taken out but not destroyed. The rows can still be examined, while the
    // installation no longer knows the scene that one of them names.
    s.oif.takeAmbGroup(s.group);
    int stale = 0;
    for (const MyVoiceAssistantIoConfig &row : rows)
        stale += check.checkObject(QStringLiteral("row"), QStringLiteral("voice-assistant row"), row.getAbstractObject())
                     .size();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the group outside the installation.
    s.oif.appendAmbGroup(s.group);
    // Exactly one finding: the row of the removed scene is reported, and the rows of the IOs must
    // stay without one.
    QCOMPARE(stale, 1);
}

namespace {
// What every offered object holds, one line each, in the installation's order.
QStringList storedSettings(const MyOifManager &oif)
{
    QStringList out;
    // The rows only supply the list and its order. The settings are then read from the object,
    // because a row built from settings without a type already carries a default and would hide
    // that nothing was stored.
    for (const MyVoiceAssistantIoConfig &row : MyVoiceAssistantIoConfigForm::rowsOfInstallation(oif)) {
        const MyAbstractObject &object = row.getAbstractObject();
        const MyParamVoiceControl *param = object.getIo()      ? object.getIo()->getParamVoiceControl()
                                           : object.getScene() ? object.getScene()->getParamVoiceControl()
                                                               : nullptr;
        if (param)
            out << QStringLiteral("%1: %2 %3 \"%4\"")
                       .arg(object.getNodeText())
                       .arg(param->isEnabled() ? "on" : "off")
                       .arg(param->getType())
                       .arg(param->getName());
    }
    return out;
}

// Keys as the installer types them: each goes where the focus is then.
void typeAtFocus(const QString &text)
{
    // The focus is asked for again before each character. If a cell editor takes the focus
    // halfway, the remaining letters go there and the search text comes out short. The text has to
    // be Latin-1, as other characters become 0.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Pending events are handled after each press, so that a focus change or a newly opened editor is
// in place before the next key is sent.
void pressAtFocus(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();
    }
}

// Returns an index of the proxy, unlike sourceCell(), because the view needs one of its own model
// for visualRect(). It is invalid if no shown row matches.
QModelIndex shownCell(QTableView *view, const QString &object, int column)
{
    QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, Model::ColumnObject).data().toString().contains(object))
            return model->index(r, column);
    return {};
}

void clickCell(QTableView *view, const QModelIndex &cell)
{
    QVERIFY(cell.isValid());
    // visualRect() is given in viewport coordinates, so the click has to go to the viewport and
    // not to the view, whose origin differs by the headers.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    settle();
}
} // namespace

void TestMyVoiceAssistantIoConfigForm::leavingACellChangesNothing_data()
{
    QTest::addColumn<QString>("way");
    // Each text is both the row tag and the value that the test compares in its if chain. Change
    // it in both places: a text without a branch would only click the cell and accept the form.
    for (const char *way : {"typing in the search", "arrow keys down the Enabled column", "Tab along the row",
                            "another cell", "another widget", "another search column", "Escape"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// A cell clicked and left without an edit: OK stores nothing, whatever way
// the installer leaves it, and what was typed into the search stays there.
void TestMyVoiceAssistantIoConfigForm::leavingACellChangesNothing()
{
    QFETCH(QString, way);
    allowCloud();
    {
        // every row already holds a device type, so OK has no default to store
        MyVoiceAssistantIoConfigForm first(nullptr, &m_f->oif(), Qt::Dialog);
        first.accept();
    }
    // The relay gets values that differ from the defaults, so an editor that writes its own
    // content on closing would replace something. A relay is offered VA_LIGHT and VA_OUTLET, so
    // its editor could not write the thermostat back.
    m_relay->getParamVoiceControl()->setEnabled(true);
    m_relay->getParamVoiceControl()->setName(QStringLiteral("Lamp"));
    // a type the relay's editor does not offer
    m_relay->getParamVoiceControl()->setType(MyOvEnum::VA_THERMOSTAT);
    // The settings above were changed directly on the object. The flag is cleared and the snapshot
    // taken only after that, so both describe the state before the form is opened.
    m_f->oif().setModified(false);
    const QStringList before = storedSettings(m_f->oif());

    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), Qt::Dialog);
    form.show();
    // The key helpers send to QApplication::focusWidget(), which is null as long as no window of
    // the application is active.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *view = child<QTableView>(form, "tableView");
    auto *filter = child<QLineEdit>(form, "leFilter");
    const QString relay = m_relay->getName();
    // Common start of all the ways: the Enabled cell of the relay is clicked, and each branch then
    // leaves it differently.
    clickCell(view, shownCell(view, relay, Model::ColumnEnabled));
    if (way == "typing in the search") {
        QTest::mouseClick(filter, Qt::LeftButton);
        // Sent to the focus and not to the search field directly, so that a cell editor which
        // holds on to the focus would swallow letters and make the comparison fail.
        typeAtFocus(QStringLiteral("cosy"));
        settle();
        QCOMPARE(filter->text(), QStringLiteral("cosy"));
        filter->clear();
    } else if (way == "arrow keys down the Enabled column") {
        // As many presses as there are rows, which reaches the bottom from any start row and still
        // presses Down at the edge.
        pressAtFocus(Qt::Key_Down, view->model()->rowCount());
        pressAtFocus(Qt::Key_Up, 2);
    } else if (way == "Tab along the row") {
        // Twice the number of columns, so the walk runs past the end of the row.
        pressAtFocus(Qt::Key_Tab, 2 * Model::ColumnCount);
    } else if (way == "another cell") {
        // Three cells in different rows and columns, starting with the type cell, where the relay
        // holds a type that its editor does not offer.
        clickCell(view, shownCell(view, relay, Model::ColumnType));
        clickCell(view, shownCell(view, QStringLiteral("ceiling"), Model::ColumnName));
        clickCell(view, shownCell(view, QStringLiteral("evening"), Model::ColumnEnabled));
    } else if (way == "another widget") {
        QTest::mouseClick(child<QPushButton>(form, "pbSortId"), Qt::LeftButton);
        filter->setFocus();
    } else if (way == "another search column") {
        // Set from code, so the filter is applied again without a click on another widget.
        child<QComboBox>(form, "cbFilterType")->setCurrentIndex(1);
    } else if (way == "Escape") {
        pressAtFocus(Qt::Key_Escape, 1);
    }
    settle();
    form.accept();
    // The snapshot shows which setting changed; the flag also catches a change that the snapshot
    // does not list.
    QCOMPARE(storedSettings(m_f->oif()), before);
    QVERIFY(!m_f->oif().isModified());
}

QTEST_MAIN(TestMyVoiceAssistantIoConfigForm)
#include "tst_myvoiceassistantioconfigform.moc"

// The layout pass the view runs when its rows change.
static void relayout(QHeaderView *header)
{
    // resizeSections() is a protected slot of QHeaderView, so it is called by name through the
    // meta object. invokeMethod() returns false if no such slot is found.
    QVERIFY(QMetaObject::invokeMethod(header, "resizeSections"));
}

// The object column fits its widest cell: when that row turns bold (edited)
// the column widens at the next layout pass, and narrows back when the edit
// is undone.
void TestMyVoiceAssistantIoConfigForm::columnsFollowWhatTheyShow()
{
    allowCloud();
    // The name has to be longer than that of the dimmer, so that this row sets the width of the
    // object column.
    m_relay->setName(QStringLiteral("relay of the long corridor along the garden"));
    m_relay->getParamVoiceControl()->setEnabled(true);
    m_relay->getParamVoiceControl()->setName(QStringLiteral("Lamp"));
    MyVoiceAssistantIoConfigForm form(nullptr, &m_f->oif(), QList<QBaseIo *>{m_relay, m_dimmer}, Qt::Dialog);
    auto *view = child<QTableView>(form, "tableView");
    QHeaderView *header = view->horizontalHeader();
    relayout(header);
    const int normal = header->sectionSize(Model::ColumnObject);
    // An index of the source model, kept for both edits and for reading the neighbouring object
    // cell. Sorting in the proxy does not affect it.
    const QModelIndex enabled = sourceCell(form, "corridor", Model::ColumnEnabled);
    auto *model = const_cast<QAbstractItemModel *>(enabled.model());
    const QString text = enabled.siblingAtColumn(Model::ColumnObject).data().toString();
    // Strictly wider than the bare text, since a cell needs room for its margins too.
    QVERIFY(normal > view->fontMetrics().horizontalAdvance(text));

    // The relay was enabled before the form was built, so this value differs from the original one
    // and the row counts as edited.
    QVERIFY(model->setData(enabled, false));
    const QFont bold = enabled.siblingAtColumn(Model::ColumnObject).data(Qt::FontRole).value<QFont>();
    QVERIFY(bold.bold());
    relayout(header);
    const int edited = header->sectionSize(Model::ColumnObject);
    QVERIFY(edited > normal);
    // Measured with the bold font itself: it is not enough that the column grew, the bold text has
    // to fit.
    QVERIFY(edited > QFontMetrics(bold).horizontalAdvance(text));

    // Returning to the original value must undo the edit: the comparison is with the initial
    // settings, not with whether the cell was touched, and the width returns to exactly the first
    // value.
    QVERIFY(model->setData(enabled, true));
    relayout(header);
    QCOMPARE(header->sectionSize(Model::ColumnObject), normal);
}
