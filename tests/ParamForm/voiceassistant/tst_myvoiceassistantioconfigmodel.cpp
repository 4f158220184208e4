/*
 * Checks a table model that holds which IOs are offered to a voice assistant, and the combo
 * delegate that edits its type column. Before each test, init() takes two IOs from the fixture's
 * modules and loads the model with one enabled and one disabled row. The tests then write cells
 * through setData() and read them back by role. They address these rows through cell(), which
 * searches by uid, so no result depends on row order. cleanup() drops the model and the fixture,
 * so a change made in one test cannot reach the next.
 */
#include <QtTest>

#include "../paramformfixture.h"
#include "myvoiceassistantioconfigmodel.h"

#include "IoObj/qbaseio.h"
#include "Tools/myovenum.h"

#include <QComboBox>
#include <QFont>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

using Model = MyVoiceAssistantIoConfigModel;

namespace {
MyParamVoiceControl settings(bool enabled, int type, const QString &name)
{
    MyParamVoiceControl p;
    p.setEnabled(enabled);
    p.setType(type);
    p.setName(name);
    return p;
}
} // namespace

// Rows of a small installation: a relay output and a dimmer of a dimmer
// module, the relay offered as "Lamp", the dimmer never named.
class TestMyVoiceAssistantIoConfigModel : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before and cleanup() after every test function and every data row, so
    // each row of typeValues() starts again from a relay stored as VA_LIGHT.
    void init();
    void cleanup();
    void columns();
    void sameValueDoesNothing();
    void clearingTheNameDisables();
    void enablingFillsTheNameOnlyForRowsNeverNamed();
    void enablingAnIoWithoutName();
    void typeValues_data();
    void typeValues();
    void modifiedRowsAreBoldUntilChangedBack();
    void typeEditorOffersTheRowsTypes();

private:
    // The first argument picks the IO, 0 for the relay and any other value for the dimmer; it is
    // neither a row nor a uid.
    QModelIndex cell(int id, int column) const;
    // init() creates the fixture and the model and cleanup() deletes them. The two IOs come from
    // the fixture's modules and are not deleted here.
    ParamFormFixture *m_f = nullptr;
    QBaseIo *m_relay = nullptr;
    QBaseIo *m_dimmer = nullptr;
    Model *m_model = nullptr;
};

// Scans the id column for the uid of the chosen IO and returns the wanted column of that row.
// Without a match the index is invalid, so a caller never gets a cell of another row.
QModelIndex TestMyVoiceAssistantIoConfigModel::cell(int which, int column) const
{
    QBaseIo *io = which == 0 ? m_relay : m_dimmer;
    const qint64 id = MyAbstractObject(io).getUid(true);
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->data(m_model->index(r, Model::ColumnId)).toULongLong() == quint64(id))
            return m_model->index(r, column);
    return {};
}

void TestMyVoiceAssistantIoConfigModel::init()
{
    m_f = new ParamFormFixture;
    QBaseModule *module = m_f->addModule(QBaseModuleDefs::TypeOfoy01, 5, QVersionNumber(1));
    QBaseModule *dim = m_f->addModule(QBaseModuleDefs::ModuleType(9), 6, QVersionNumber(1));
    // A failed QVERIFY in init() makes QtTest skip the test function, so no test body runs with
    // null modules or IOs.
    QVERIFY(module && dim);
    m_relay = module->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
    m_dimmer = dim->getIoOfKind(QBaseIoDefs::TypeDimIo, 0);
    QVERIFY(m_relay && m_dimmer);
    // This is the IO's own name, not the one for the voice assistant; enabling the dimmer's row
    // later takes it over.
    m_dimmer->setName(QStringLiteral("ceiling"));
    const QList<MyVoiceAssistantIoConfig> rows{
        MyVoiceAssistantIoConfig(MyAbstractObject(m_relay), settings(true, MyOvEnum::VA_LIGHT, QStringLiteral("Lamp"))),
        MyVoiceAssistantIoConfig(MyAbstractObject(m_dimmer), settings(false, 0, QString()))};
    m_model = new Model(nullptr, rows);
}

void TestMyVoiceAssistantIoConfigModel::cleanup()
{
    // The model goes first because its rows were built from IOs that come from the fixture.
    delete m_model;
    delete m_f;
}

void TestMyVoiceAssistantIoConfigModel::columns()
{
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->columnCount(), 5);
    // A valid parent must report no children, since the rows of a table have none.
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 0);
    QCOMPARE(m_model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Orvanta"));
    QCOMPARE(m_model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Name for voice assistant"));
    QVERIFY(!m_model->headerData(1, Qt::Vertical).isValid());
    QCOMPARE(m_model->data(cell(0, Model::ColumnEnabled)).toString(), QStringLiteral("Enabled"));
    QCOMPARE(m_model->data(cell(1, Model::ColumnEnabled)).toString(), QStringLiteral("Disabled"));
    // the dimmer had no type: it shows its default
    QCOMPARE(m_model->data(cell(1, Model::ColumnType)).toString(), QStringLiteral("Dimmable light"));
    // The same cell answers by role: the display text is the voice type, Qt::UserRole gives the
    // kind of the IO.
    QCOMPARE(m_model->data(cell(1, Model::ColumnType), Qt::UserRole).toInt(), int(QBaseIoDefs::TypeDimIo));
    QCOMPARE(m_model->data(cell(0, Model::ColumnName)).toString(), QStringLiteral("Lamp"));
    QVERIFY(!(m_model->flags(cell(0, Model::ColumnObject)) & Qt::ItemIsEditable));
    QVERIFY(m_model->flags(cell(0, Model::ColumnName)) & Qt::ItemIsEditable);
    // Row 5 is past the two loaded rows and must give an invalid variant.
    QVERIFY(!m_model->data(m_model->index(5, 1)).isValid());
}

// setData() returns false and emits nothing when the value equals the stored one. The third call
// does bring a new value, but Qt::DisplayRole does not write.
void TestMyVoiceAssistantIoConfigModel::sameValueDoesNothing()
{
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QVERIFY(!m_model->setData(cell(0, Model::ColumnName), QStringLiteral("Lamp")));
    QVERIFY(!m_model->setData(cell(0, Model::ColumnEnabled), true));
    QVERIFY(!m_model->setData(cell(0, Model::ColumnName), QStringLiteral("x"), Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
}

// Clearing the name of an enabled row also switches it off, though only the name column is
// written. An empty name does not forbid the enabled state, as enablingAnIoWithoutName() shows.
void TestMyVoiceAssistantIoConfigModel::clearingTheNameDisables()
{
    QVERIFY(m_model->setData(cell(0, Model::ColumnName), QString()));
    QCOMPARE(m_model->data(cell(0, Model::ColumnEnabled), Qt::EditRole).toBool(), false);
    // on a disabled row only the name changes
    QVERIFY(m_model->setData(cell(1, Model::ColumnName), QStringLiteral("spot")));
    QVERIFY(m_model->setData(cell(1, Model::ColumnName), QString()));
    QCOMPARE(m_model->data(cell(1, Model::ColumnEnabled), Qt::EditRole).toBool(), false);
}

// What counts is the name a row had when it was loaded, not the one it has now. The dimmer was
// loaded without one, so enabling it takes over "ceiling" from the IO.
void TestMyVoiceAssistantIoConfigModel::enablingFillsTheNameOnlyForRowsNeverNamed()
{
    QVERIFY(m_model->setData(cell(1, Model::ColumnEnabled), true));
    QCOMPARE(m_model->data(cell(1, Model::ColumnName)).toString(), QStringLiteral("ceiling"));
    // the relay had a name when loaded: clearing it and enabling again leaves it empty
    QVERIFY(m_model->setData(cell(0, Model::ColumnName), QString()));
    QVERIFY(m_model->setData(cell(0, Model::ColumnEnabled), true));
    QCOMPARE(m_model->data(cell(0, Model::ColumnName)).toString(), QString());
    QCOMPARE(m_model->data(cell(0, Model::ColumnEnabled), Qt::EditRole).toBool(), true);
}

// init() built the model while the IO was still called "ceiling", so the empty result requires the
// model to read the IO's name at the moment of enabling, not to keep a copy from loading.
void TestMyVoiceAssistantIoConfigModel::enablingAnIoWithoutName()
{
    m_dimmer->setName(QString());
    QVERIFY(m_model->setData(cell(1, Model::ColumnEnabled), true));
    QCOMPARE(m_model->data(cell(1, Model::ColumnName)).toString(), QString());
    QCOMPARE(m_model->data(cell(1, Model::ColumnEnabled), Qt::EditRole).toBool(), true);
}

// The relay starts as VA_LIGHT, so VA_OUTLET for 13 and 255 shows that the default replaces an
// unknown number and that the old type is not simply kept. 268 is 256 + 12, so its low byte 12 is
// what gets stored.
void TestMyVoiceAssistantIoConfigModel::typeValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("outlet") << int(MyOvEnum::VA_OUTLET) << int(MyOvEnum::VA_OUTLET);
    QTest::newRow("13 is no type: the relay's default") << 13 << int(MyOvEnum::VA_OUTLET);
    QTest::newRow("255 likewise") << 255 << int(MyOvEnum::VA_OUTLET);
    QTest::newRow("268 keeps its low byte") << 268 << int(MyOvEnum::VA_DOORBELL);
}

void TestMyVoiceAssistantIoConfigModel::typeValues()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    m_model->setData(cell(0, Model::ColumnType), value);
    QCOMPARE(m_model->data(cell(0, Model::ColumnType), Qt::EditRole).toInt(), stored);
}

void TestMyVoiceAssistantIoConfigModel::modifiedRowsAreBoldUntilChangedBack()
{
    // Reads the font from the object column although the tests edit the name column, because the
    // mark belongs to the whole row.
    const auto bold = [&](int which) {
        return m_model->data(cell(which, Model::ColumnObject), Qt::FontRole).value<QFont>().bold();
    };
    QVERIFY(!bold(0) && !bold(1));
    QVERIFY(m_model->setData(cell(0, Model::ColumnName), QStringLiteral("Desk")));
    QVERIFY(bold(0) && !bold(1));
    // Modified means different from the loaded value, not touched: writing "Lamp" back removes the
    // mark after two successful edits.
    QVERIFY(m_model->setData(cell(0, Model::ColumnName), QStringLiteral("Lamp")));
    QVERIFY(!bold(0));
    QVERIFY(!m_model->isRowModified(QModelIndex()));
}

void TestMyVoiceAssistantIoConfigModel::typeEditorOffersTheRowsTypes()
{
    MyComboVaTypeDelegate delegate;
    QWidget parent;
    QStyleOptionViewItem option;
    // Declared after its parent widget, the editor is destroyed first and leaves the parent's
    // child list, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, cell(0, Model::ColumnType)));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Light"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Outlet"));
    // Follows the steps of a view: create the editor, fill it from the model, choose an entry,
    // write it back.
    delegate.setEditorData(combo, cell(0, Model::ColumnType));
    QCOMPARE(combo->currentText(), QStringLiteral("Light"));
    combo->setCurrentIndex(1);
    delegate.setModelData(combo, m_model, cell(0, Model::ColumnType));
    QCOMPARE(m_model->data(cell(0, Model::ColumnType), Qt::EditRole).toInt(), int(MyOvEnum::VA_OUTLET));

    // a stored type that is not offered opens with nothing selected
    m_model->setData(cell(0, Model::ColumnType), int(MyOvEnum::VA_THERMOSTAT));
    // The combo still stands on "Outlet" from the step before, so -1 requires setEditorData() to
    // clear the selection.
    delegate.setEditorData(combo, cell(0, Model::ColumnType));
    QCOMPARE(combo->currentIndex(), -1);
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMyVoiceAssistantIoConfigModel)
#include "tst_myvoiceassistantioconfigmodel.moc"
