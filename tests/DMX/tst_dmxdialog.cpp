#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVersionNumber>

#include "IoObj/qdmxio.h"
#include "IoObj/qmemoobj.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qdmxmodule.h"
#include "dmxchannelsmodel.h"
#include "dmxdialog.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"
#include "paramformprompts.h"

using Layout = QList<QPair<int, int>>;

namespace {

void setChannelCount(QDmxIo *io, int count)
{
    MyOifManagerTestAccess::removeLastChannels(*io, QDmxIo::kMaxChannels);
    for (int i = 0; i < count; ++i) {
        QDmxIo::DmxChannel c;
        c.name = QStringLiteral("c%1").arg(i + 1);
        MyOifManagerTestAccess::addChannel(*io, c);
    }
}

class Prompts : public ParamFormPrompts
{
public:
    Prompts() { install(this); }
    ~Prompts() override { install(nullptr); }
    QStringList titles;
    QStringList texts;
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        titles << title;
        texts << text;
    }
};

// A DMX module of the first model with outputs at the given bases and
// channel counts.
struct Site {
    MyOifManager oif;
    QDmxModule *module = nullptr;
    QList<QDmxIo *> outputs;

    explicit Site(const QList<QPair<int, int>> &layout)
    {
        module = QBaseModule::make<QDmxModule>(0x34000001, QVersionNumber(2, 0));
        module->setName(QStringLiteral("Stage"));
        oif.addModule(module);
        for (const auto &place : layout) {
            auto *io = QBaseIo::make<QDmxIo>(module, quint8(outputs.size()));
            MyOifManagerTestAccess::addDmxIo(*module, io);
            io->setBaseAddress(quint16(place.first));
            setChannelCount(io, place.second);
            outputs << io;
        }
    }
};

} // namespace

template <typename T> T *child(QDialog &d, const char *name)
{
    T *w = d.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QWidget *editor(QDialog &d, int row, int column)
{
    auto *view = child<QTableView>(d, "viewChannels");
    return view->indexWidget(view->model()->index(row, column));
}

// Hands an editor's value to the scratch channels as a focus change would.
void commit(QDialog &d, QWidget *edited)
{
    auto *view = child<QTableView>(d, "viewChannels");
    QVERIFY(QMetaObject::invokeMethod(view->itemDelegate(), "commitData", Q_ARG(QWidget *, edited)));
}

void pressOk(QDialog &d)
{
    child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

class TestDmxDialog : public QObject
{
    Q_OBJECT
private slots:
    void endAddressIsChecked_data();
    void endAddressIsChecked();
    void overlapWithOtherOutputs_data();
    void overlapWithOtherOutputs();
    void storedValuesBeyondTheBoxesKept_data();
    void storedValuesBeyondTheBoxesKept();
    void opensOnTheOutput();
    void hiddenChannelsComeBackAndOnlyTheAmountIsWritten();
    void editorsWriteEveryField();
    void outputInUseKeepsItsChannelAmount();
    void cancelLeavesEverything();
    void usedOutputKeepsItsLayout_data();
    void usedOutputKeepsItsLayout();
    void scratchModelTable();
};

void TestDmxDialog::endAddressIsChecked_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("message");
    QTest::newRow("505 x 8 ends at 512")
        << 505 << 8
        << "You can't use the base address '505' with that number of channels (8). The resulting end address (512) "
           "is higher than the maximum authorized value (511).";
    QTest::newRow("504 x 8 ends at 511") << 504 << 8 << QString();
    QTest::newRow("511 x 1") << 511 << 1 << QString();
    QTest::newRow("511 x 2")
        << 511 << 2
        << "You can't use the base address '511' with that number of channels (2). The resulting end address (512) "
           "is higher than the maximum authorized value (511).";
}

void TestDmxDialog::endAddressIsChecked()
{
    QFETCH(int, base);
    QFETCH(int, amount);
    QFETCH(QString, message);
    Prompts prompts;
    Site site({{1, 1}});
    DmxDialog d(&site.oif, site.outputs[0], nullptr);
    child<QSpinBox>(d, "sbChannelAmount")->setValue(amount);
    child<QSpinBox>(d, "sbDmxAddress")->setValue(base);
    pressOk(d);
    if (message.isEmpty()) {
        QVERIFY(prompts.texts.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(site.outputs[0]->getBaseAddress()), base);
        QCOMPARE(site.outputs[0]->getNumberOfActiveChannel(), amount);
    } else {
        QCOMPARE(prompts.titles, QStringList{"Overflowing max address"});
        QCOMPARE(prompts.texts, QStringList{message});
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(int(site.outputs[0]->getBaseAddress()), 1);
        QCOMPARE(site.outputs[0]->getNumberOfActiveChannel(), 1);
    }
}

void TestDmxDialog::storedValuesBeyondTheBoxesKept_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("typed");   // 0: the address box untouched
    QTest::addColumn<int>("written");
    QTest::newRow("base 0, untouched") << 0 << 0 << 0;
    QTest::newRow("base 512, untouched") << 512 << 0 << 512;
    QTest::newRow("base 512, 300 set") << 512 << 300 << 300;
}

// A base address the box (1 to 511) cannot show is painted as kept and an
// untouched OK keeps it, with no refusal; so is a channel name of the 8
// bytes the record holds, whose box takes 7.
void TestDmxDialog::storedValuesBeyondTheBoxesKept()
{
    QFETCH(int, stored);
    QFETCH(int, typed);
    QFETCH(int, written);
    Prompts prompts;
    Site site({{1, 1}});
    QDmxIo *output = site.outputs[0];
    output->setBaseAddress(quint16(stored));
    output->setChannelName(0, QStringLiteral("spot8chr"));
    DmxDialog d(&site.oif, output, nullptr);
    auto *box = child<QSpinBox>(d, "sbDmxAddress");
    QVERIFY(box->toolTip().contains(QStringLiteral("%1, kept").arg(stored)));
    if (typed)
        box->setValue(typed);
    pressOk(d);
    QVERIFY2(prompts.texts.isEmpty(), qPrintable(prompts.texts.join('\n')));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(output->getBaseAddress()), written);
    QCOMPARE(output->getChannelList().at(0).name, QStringLiteral("spot8chr"));
}

void TestDmxDialog::overlapWithOtherOutputs_data()
{
    QTest::addColumn<Layout>("others");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("conflict"); // name of the conflicting output, empty: accepted
    using L = Layout;
    QTest::newRow("12 inside 10..12") << L{{10, 3}} << 12 << 1 << "DMX output 2";
    QTest::newRow("13 after 10..12") << L{{10, 3}} << 13 << 1 << QString();
    QTest::newRow("8..10 reaches 10") << L{{10, 3}} << 8 << 3 << "DMX output 2";
    QTest::newRow("7..9 stops before 10") << L{{10, 3}} << 7 << 3 << QString();
    QTest::newRow("an output without channels never conflicts") << L{{10, 0}} << 10 << 4 << QString();
    QTest::newRow("the first of two conflicts is named") << L{{14, 2}, {10, 4}} << 9 << 8 << "DMX output 2";
}

void TestDmxDialog::overlapWithOtherOutputs()
{
    QFETCH(Layout, others);
    QFETCH(int, base);
    QFETCH(int, amount);
    QFETCH(QString, conflict);
    Prompts prompts;
    // the edited output comes first, at an address of its own: it is never
    // compared with itself
    QList<QPair<int, int>> layout{{base, amount}};
    layout << others;
    Site site(layout);
    DmxDialog d(&site.oif, site.outputs[0], nullptr);
    pressOk(d);
    if (conflict.isEmpty()) {
        QVERIFY2(prompts.texts.isEmpty(), qPrintable(prompts.texts.join('\n')));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(prompts.titles, QStringList{"Overlapping addresses"});
        QCOMPARE(prompts.texts, QStringList{QStringLiteral("You can't use these addresses because there is an "
                                                           "address conflict with the output named '%1'.")
                                                .arg(conflict)});
        QVERIFY(d.result() != QDialog::Accepted);
    }
}

void TestDmxDialog::opensOnTheOutput()
{
    Site site({{40, 0}});
    QDmxIo *io = site.outputs[0];
    io->setName(QStringLiteral("Spot"));
    DmxDialog d(&site.oif, io, nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(site.module->getReferenceName()));
    QCOMPARE(child<QLineEdit>(d, "editModuleName")->text(), QStringLiteral("Stage"));
    QVERIFY(!child<QLineEdit>(d, "editType")->isEnabled());
    QCOMPARE(child<QLineEdit>(d, "editAddress")->text(), site.module->getAddressInString(false));
    QCOMPARE(child<QSpinBox>(d, "sbDmxAddress")->value(), 40);
    QCOMPARE(child<QSpinBox>(d, "sbDmxAddress")->maximum(), 511);
    QCOMPARE(child<QSpinBox>(d, "sbDmxAddress")->minimum(), 1);
    QCOMPARE(child<QSpinBox>(d, "sbChannelAmount")->maximum(), 8);
    QCOMPARE(child<QLineEdit>(d, "editOutputName")->text(), QStringLiteral("Spot"));
    // no active channel: one channel, the first of a new output
    QCOMPARE(child<QSpinBox>(d, "sbChannelAmount")->value(), 1);
    auto *view = child<QTableView>(d, "viewChannels");
    QCOMPARE(view->model()->rowCount(), 1);
    auto *name = qobject_cast<QLineEdit *>(editor(d, 0, 0));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("Chan. 1"));
    QCOMPARE(name->maxLength(), 7);
    auto *type = qobject_cast<QComboBox *>(editor(d, 0, 1));
    QVERIFY(type);
    QCOMPARE(type->currentText(), QStringLiteral("Intensity channel"));
    QCOMPARE(type->count(), 5);
    QCOMPARE(qobject_cast<QSpinBox *>(editor(d, 0, 2))->value(), 0);
    QCOMPARE(qobject_cast<QSpinBox *>(editor(d, 0, 3))->value(), 255);
}

void TestDmxDialog::hiddenChannelsComeBackAndOnlyTheAmountIsWritten()
{
    Site site({{1, 5}});
    QDmxIo *io = site.outputs[0];
    MyOifManagerTestAccess::setChannelType(*io, 4, QDmxIo::DMX_CH_BLUE);
    io->setChannelMax(4, 77);
    DmxDialog d(&site.oif, io, nullptr);
    auto *amount = child<QSpinBox>(d, "sbChannelAmount");
    QCOMPARE(amount->value(), 5);
    amount->setValue(2);
    QCOMPARE(child<QTableView>(d, "viewChannels")->model()->rowCount(), 2);
    QVERIFY(!editor(d, 2, 0));
    amount->setValue(5);
    QCOMPARE(qobject_cast<QLineEdit *>(editor(d, 4, 0))->text(), QStringLiteral("c5"));
    QCOMPARE(qobject_cast<QComboBox *>(editor(d, 4, 1))->currentText(), QStringLiteral("Blue channel"));
    QCOMPARE(qobject_cast<QSpinBox *>(editor(d, 4, 3))->value(), 77);
    amount->setValue(2);
    pressOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(io->getChannelList().size(), 2);
    QCOMPARE(io->getNumberOfActiveChannel(), 2);
    QCOMPARE(io->getChannelName(1), QStringLiteral("c2"));
}

void TestDmxDialog::editorsWriteEveryField()
{
    Prompts prompts;
    Site site({{1, 1}});
    QDmxIo *io = site.outputs[0];
    DmxDialog d(&site.oif, io, nullptr);
    child<QSpinBox>(d, "sbChannelAmount")->setValue(2);
    auto *name = qobject_cast<QLineEdit *>(editor(d, 1, 0));
    QTest::keyClicks(name, QStringLiteral("Backlight"));
    QCOMPARE(name->text().size(), 7);
    name->setText(QStringLiteral("Back"));
    commit(d, name);
    auto *type = qobject_cast<QComboBox *>(editor(d, 1, 1));
    type->setCurrentIndex(type->findText(QStringLiteral("Red channel")));
    commit(d, type);
    // limits are not compared with each other
    auto *min = qobject_cast<QSpinBox *>(editor(d, 1, 2));
    min->setValue(200);
    commit(d, min);
    // the last edit is kept even without a commit of its own
    qobject_cast<QSpinBox *>(editor(d, 1, 3))->setValue(10);
    qobject_cast<QLineEdit *>(editor(d, 0, 0))->clear();
    child<QSpinBox>(d, "sbDmxAddress")->setValue(300);
    child<QLineEdit>(d, "editOutputName")->clear();
    child<QLineEdit>(d, "editModuleName")->setText(QStringLiteral("Hall"));
    pressOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(io->getChannelList().size(), 2);
    QCOMPARE(io->getChannelName(0), QString());
    QCOMPARE(io->getChannelName(1), QStringLiteral("Back"));
    QCOMPARE(io->getChannelType(1), QDmxIo::DMX_CH_RED);
    QCOMPARE(int(io->getChannelMin(1)), 200);
    QCOMPARE(int(io->getChannelMax(1)), 10);
    QVERIFY(io->isChannelEnabled(1));
    QCOMPARE(int(io->getBaseAddress()), 300);
    QCOMPARE(io->getName(), QString());
    QCOMPARE(site.module->getName(), QStringLiteral("Hall"));
}

void TestDmxDialog::outputInUseKeepsItsChannelAmount()
{
    Site site({{1, 2}, {50, 1}});
    QDmxIo *used = site.outputs[0];
    // a memory group of DMX outputs holding it makes it used
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoDmx);
    memo->addIo(used);
    QVERIFY(site.oif.isIoUsed(used));
    DmxDialog inUse(&site.oif, used, nullptr);
    QVERIFY(!child<QSpinBox>(inUse, "sbChannelAmount")->isEnabled());
    QVERIFY(child<QSpinBox>(inUse, "sbDmxAddress")->isEnabled());
    DmxDialog free(&site.oif, site.outputs[1], nullptr);
    QVERIFY(child<QSpinBox>(free, "sbChannelAmount")->isEnabled());
}

void TestDmxDialog::cancelLeavesEverything()
{
    Site site({{5, 3}});
    QDmxIo *io = site.outputs[0];
    io->setName(QStringLiteral("Spot"));
    DmxDialog d(&site.oif, io, nullptr);
    child<QSpinBox>(d, "sbChannelAmount")->setValue(1);
    child<QSpinBox>(d, "sbDmxAddress")->setValue(99);
    child<QLineEdit>(d, "editOutputName")->setText(QStringLiteral("x"));
    child<QLineEdit>(d, "editModuleName")->setText(QStringLiteral("y"));
    auto *name = qobject_cast<QLineEdit *>(editor(d, 0, 0));
    name->setText(QStringLiteral("zz"));
    commit(d, name);
    child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(io->getChannelList().size(), 3);
    QCOMPARE(io->getChannelName(0), QStringLiteral("c1"));
    QCOMPARE(int(io->getBaseAddress()), 5);
    QCOMPARE(io->getName(), QStringLiteral("Spot"));
    QCOMPARE(site.module->getName(), QStringLiteral("Stage"));
}

void TestDmxDialog::usedOutputKeepsItsLayout_data()
{
    QTest::addColumn<bool>("used");
    QTest::addColumn<QString>("blueBecomes");
    QTest::addColumn<bool>("written");
    QTest::newRow("used, the layout kept") << true << "Blue channel" << true;
    QTest::newRow("used, another layout") << true << "Red channel" << false;
    QTest::newRow("free, another layout") << false << "Red channel" << true;
}

// The channel amount of an output in use is locked, but a channel's type
// changes the layout as well: what names the output would name another kind
// of output, so OK tells the installer who keeps it and writes nothing.
void TestDmxDialog::usedOutputKeepsItsLayout()
{
    QFETCH(bool, used);
    QFETCH(QString, blueBecomes);
    QFETCH(bool, written);
    Prompts prompts;
    Site site({{1, 1}});
    QDmxIo *io = site.outputs[0];
    MyOifManagerTestAccess::setChannelsForType(*io, MyOvEnum::DMX_IO_RGB);
    io->setName(QStringLiteral("Spot"));
    if (used) {
        QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoDmx);
        memo->setName(QStringLiteral("Evening"));
        QVERIFY(memo->addIo(io));
    }
    site.oif.setModified(false);
    DmxDialog d(&site.oif, io, nullptr);
    auto *type = qobject_cast<QComboBox *>(editor(d, 2, 1));
    QVERIFY(type);
    type->setCurrentIndex(type->findText(blueBecomes));
    commit(d, type);
    auto *name = qobject_cast<QLineEdit *>(editor(d, 0, 0));
    name->setText(QStringLiteral("Rouge"));
    commit(d, name);
    child<QSpinBox>(d, "sbDmxAddress")->setValue(20);
    child<QLineEdit>(d, "editOutputName")->setText(QStringLiteral("Wash"));
    child<QLineEdit>(d, "editModuleName")->setText(QStringLiteral("Hall"));
    pressOk(d);
    if (written) {
        QCOMPARE(prompts.texts, QStringList());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(io->getChannelType(2), blueBecomes == QLatin1String("Red channel") ? QDmxIo::DMX_CH_RED
                                                                                   : QDmxIo::DMX_CH_BLUE);
        QCOMPARE(io->getChannelName(0), QStringLiteral("Rouge"));
        QCOMPARE(int(io->getBaseAddress()), 20);
        QCOMPARE(io->getName(), QStringLiteral("Wash"));
        QCOMPARE(site.module->getName(), QStringLiteral("Hall"));
        QVERIFY(site.oif.isModified());
        return;
    }
    QCOMPARE(prompts.titles, QStringList{QStringLiteral("Channels not changed")});
    QCOMPARE(prompts.texts,
             QStringList{QStringLiteral("Spot keeps its channels: it is used by:\nmemo \"Evening\"\nRemove these uses first.")});
    QVERIFY(d.result() != QDialog::Accepted);
    QCOMPARE(io->getDmxLayout(), MyOvEnum::DMX_IO_RGB);
    QCOMPARE(io->getChannelName(0), QStringLiteral("Red"));
    QCOMPARE(int(io->getBaseAddress()), 1);
    QCOMPARE(io->getName(), QStringLiteral("Spot"));
    QCOMPARE(site.module->getName(), QStringLiteral("Stage"));
    QVERIFY(!site.oif.isModified());
}

void TestDmxDialog::scratchModelTable()
{
    DmxChannelsModel model;
    QCOMPARE(model.getDmxIo()->getChannelList().size(), 8);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getDmxIo()->getChannelName(7), QStringLiteral("Chan. 8"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Max"));
    QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toInt(), 3);
    QVERIFY(!model.headerData(4, Qt::Horizontal, Qt::DisplayRole).isValid());
    model.setLastUsedChannel(3);
    QCOMPARE(model.rowCount(), 4);
    // an index past the eight channels changes nothing
    model.setLastUsedChannel(8);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("Chan. 4"));
    QCOMPARE(model.data(model.index(3, 1), Qt::DisplayRole).toInt(), 3);
    QCOMPARE(model.data(model.index(3, 3), Qt::DisplayRole).toInt(), 255);
    QVERIFY(!model.data(model.index(3, 0), Qt::EditRole).isValid());
}

QTEST_MAIN(TestDmxDialog)
#include "tst_dmxdialog.moc"
