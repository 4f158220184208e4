#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <ctime>

#include "../OHOVIZ/hovizimagedb.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"
#include "Prismo/MainWindow/ojemvotthemetable.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mastersimulator.h"
#include "myhovizfontcheckerwidget.h"
#include "myoifmanager.h"
#include "ohovizgrid.h"
#include "ohoviztile.h"
#include "ovclock.h"
#include "paramformwindow.h"
#include "qinisettings.h"
#include "silentdialogs.h"
#include "simcertificates.h"
#include "simlcdmodule.h"
#include "windowmasterlink.h"
#include "windowtesthome.h"

namespace {

class SavingDialogs : public SilentDialogs {
public:
    QString savePath;
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return savePath; }
};

bool treeShows(const MainWindow &window, const QString &text)
{
    for (QTreeWidget *tree : window.findChildren<QTreeWidget *>())
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).contains(text))
                return true;
    return false;
}

QHovizOutIo *lcdOutput(QBaseModule *module, int i)
{
    return dynamic_cast<QHovizOutIo *>(module->getOutputIo(i));
}

} // namespace

// The LCD push-button editors opened from the window's trees: on the tile of
// the node, writing tiles, screen and picture list on OK, with the pictures
// found again by name after the file is reopened, and the font checker
// talking to the simulated module through the connected window.
class TestMainWindowLcdForms : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void outputNodeOpensItsEditor_data();
    void outputNodeOpensItsEditor();
    void picturesResolveByNameAfterReopening();
    void colourThemeComesBackAfterReopening_data();
    void colourThemeComesBackAfterReopening();
    void fontFlashThroughTheConnectedWindow();
    void eraseOutlastsTheEnd_data();
    void eraseOutlastsTheEnd();

private:
    QBaseModule *addLcd(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version);
    // The window connected to `master`, with an OHOVIZ01 behind it; null when either failed.
    SimLcdModule *connectedLcd(MasterSimulator &master, SimCertificates &certs, QBaseModule *&module);

    QScopedPointer<QTemporaryDir> m_home;
    SavingDialogs m_dialogs;
    MainWindow *m_window = nullptr;
};

void TestMainWindowLcdForms::init()
{
    qputenv("TZ", "Europe/Brussels");
    tzset();
    m_home.reset(new QTemporaryDir);
    useWindowTestHome(m_home->path());
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    m_dialogs.savePath = m_home->path() + QStringLiteral("/site.oif");
    m_window = new MainWindow(nullptr, &m_dialogs);
}

void TestMainWindowLcdForms::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QIniSettings::setBundledDataPathOverride(QString());
}

QBaseModule *TestMainWindowLcdForms::addLcd(QBaseModuleDefs::ModuleType type, quint32 number,
                                            const QVersionNumber &version)
{
    MyOifManager *oif = m_window->installation();
    if (!oif->CreateModuleItem(type, number, version, 0))
        return nullptr;
    return oif->getModuleBySerial(quint32(type) << 24 | number);
}

SimLcdModule *TestMainWindowLcdForms::connectedLcd(MasterSimulator &master, SimCertificates &certs,
                                                   QBaseModule *&module)
{
    if (!certs.generate())
        return nullptr;
    MyOvFtdi::setCaCertificates({certs.caCertificate()});
    if (!connectWindowToMaster(*m_window, master, certs, 0x52000052))
        return nullptr;
    module = addLcd(QBaseModuleDefs::TypeOhoviz01, 0x23, QVersionNumber(67, 0));
    if (!module)
        return nullptr;
    auto *sim = new SimLcdModule(module->getSerial(), 38);
    master.addModule(sim);
    return sim;
}

void TestMainWindowLcdForms::outputNodeOpensItsEditor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("monochrome") << int(QBaseModuleDefs::TypeOhoviz01) << "OhovizDialog";
    QTest::newRow("colour") << int(QBaseModuleDefs::TypeOjemvot02) << "OjemvotDialog";
}

void TestMainWindowLcdForms::outputNodeOpensItsEditor()
{
    QFETCH(int, type);
    QFETCH(QString, dialogClass);
    SilentParamPrompts prompts;
    HovizImageDb db;
    db.add(QStringLiteral("0_hoviz_default_on.bmp"), QSize(20, 20), Qt::white, {ImageFiltersPK(7)});
    QBaseModule *module = addLcd(QBaseModuleDefs::ModuleType(type), 0x21, QVersionNumber(67, 0));
    QVERIFY(module);
    lcdOutput(module, 5)->setName(QStringLiteral("sixth tile"));
    m_window->drawTrees();
    QVERIFY(!treeShows(*m_window, QStringLiteral("sixth tile")));
    m_window->installation()->setModified(false);
    QNodeData node(4, lcdOutput(module, 2), 0);

    QString opened;
    int currentTile = -1;
    QVERIFY(!edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("editName"))->setText(QStringLiteral("cancelled"));
        press(d, QDialogButtonBox::Cancel);
    }));
    QCOMPARE(opened, dialogClass);
    QVERIFY(!m_window->installation()->isModified());
    QVERIFY(module->getName() != QStringLiteral("cancelled"));

    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto *grid = d->findChild<OhovizGrid *>(QStringLiteral("ohovizGrid"));
        currentTile = grid->indexOfTile(grid->currentTile());
        auto *text = d->findChild<QLineEdit *>(QStringLiteral("editTileText"));
        text->setText(QStringLiteral("Kitchen"));
        emit text->textEdited(text->text());
        auto *layouts = d->findChild<QComboBox *>(QStringLiteral("cbGridSize"));
        layouts->setCurrentIndex(layouts->findText(QStringLiteral("6 buttons")));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(currentTile, 2);
    QVERIFY(m_window->installation()->isModified());
    QCOMPARE(lcdOutput(module, 2)->getName(), QStringLiteral("Kitchen"));
    auto *lcd = dynamic_cast<QHovizModule *>(module);
    QCOMPARE(lcd->getTileLayout(), int(OhovizDimensions::B6));
    QVERIFY(!lcd->getPictureList().isEmpty());
    // the trees are rebuilt: the six tiles show
    QTRY_VERIFY_WITH_TIMEOUT(treeShows(*m_window, QStringLiteral("sixth tile")), 10000);
}

void TestMainWindowLcdForms::picturesResolveByNameAfterReopening()
{
    SilentParamPrompts prompts;
    QScopedPointer<HovizImageDb> db(new HovizImageDb);
    const quint32 lampOn = db->add(QStringLiteral("lamp_on.bmp"), QSize(30, 30), Qt::yellow);
    const quint32 lampOff = db->add(QStringLiteral("lamp_off.bmp"), QSize(30, 30), Qt::gray);
    QBaseModule *module = addLcd(QBaseModuleDefs::TypeOhoviz01, 0x22, QVersionNumber(67, 0));
    QVERIFY(module);
    lcdOutput(module, 0)->setDbImageId1(lampOn);
    lcdOutput(module, 0)->setDbImageId2(lampOff);
    QNodeData node(4, lcdOutput(module, 0), 0);
    QString opened;
    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) { press(d, QDialogButtonBox::Ok); }));
    QVERIFY(m_window->saveAs(true, true));
    const quint32 serial = module->getSerial();

    // another PC: the same pictures under other keys
    db.reset(new HovizImageDb);
    db->add(QStringLiteral("unrelated.bmp"), QSize(4, 4));
    db->add(QStringLiteral("unrelated2.bmp"), QSize(4, 4));
    const quint32 otherOff = db->add(QStringLiteral("lamp_off.bmp"), QSize(30, 30), Qt::gray);
    const quint32 otherOn = db->add(QStringLiteral("lamp_on.bmp"), QSize(30, 30), Qt::yellow);
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    QBaseModule *reopened = m_window->installation()->getModuleBySerial(serial);
    QVERIFY(reopened);
    QCOMPARE(lcdOutput(reopened, 0)->getDbImageId1(), otherOn);
    QCOMPARE(lcdOutput(reopened, 0)->getDbImageId2(), otherOff);
}

// The file keeps the screen colours, not the theme's name: the theme is found
// again from the background and the text colour, which in flat mode are the
// theme's two colours whatever partition colour the installer chose.
void TestMainWindowLcdForms::colourThemeComesBackAfterReopening_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("partition");
    QTest::newRow("partition of the theme") << "Pool Blue" << QColor(0x1565C0);
    QTest::newRow("partition chosen apart") << "Pool Blue" << QColor(Qt::red);
    // 000000 and FFFFFF are the colours of "Pure Black"
    QTest::newRow("partition of another theme") << "Extreme Black" << QColor(Qt::white);
}

void TestMainWindowLcdForms::colourThemeComesBackAfterReopening()
{
    QFETCH(QString, theme);
    QFETCH(QColor, partition);
    QBaseModule *module = addLcd(QBaseModuleDefs::TypeOjemvot02, 0x23, QVersionNumber(12, 0));
    auto *lcd = dynamic_cast<QHovizModule *>(module);
    QVERIFY(lcd && lcd->getScreenParam());
    OjemvotThemeTable themes;
    themes.load();
    lcd->setCollection(QJemvotCollection::Flat);
    lcd->setColorTheme(theme);
    lcd->getScreenParam()->setBgColor(themes.background(theme));
    lcd->getScreenParam()->setTextColor(themes.foreground(theme));
    lcd->getScreenParam()->setPartitionColor(partition);
    QVERIFY(m_window->saveAs(true, true));
    const quint32 serial = module->getSerial();

    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    auto *reopened = dynamic_cast<QHovizModule *>(m_window->installation()->getModuleBySerial(serial));
    QVERIFY(reopened);
    QCOMPARE(reopened->getScreenParam()->getPartitionColor(), partition);
    QCOMPARE(reopened->getColorTheme(), theme);
}

void TestMainWindowLcdForms::fontFlashThroughTheConnectedWindow()
{
    SilentParamPrompts prompts;
    HovizImageDb db;
    SimCertificates certs;
    MasterSimulator master;
    QBaseModule *module = nullptr;
    SimLcdModule *sim = connectedLcd(master, certs, module);
    QVERIFY(sim);
    sim->program(0x170000, QByteArray(4096, char(0xFF)));

    QTemporaryDir bundled;
    QIniSettings::setBundledDataPathOverride(bundled.path());
    QDir().mkpath(bundled.filePath(QStringLiteral("font")));
    QFile file(bundled.filePath(QStringLiteral("font/S7-CP1252-WESTE.raw")));
    const QByteArray font = QByteArray("cp1252 font ") + QByteArray(3000, 'm');
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(font) == font.size());
    file.close();

    QNodeData node(4, lcdOutput(module, 0), 0);
    QString opened;
    QString status;
    QString mark;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto *checker = d->findChild<MyHovizFontCheckerWidget *>();
        if (checker) {
            checker->findChild<QRadioButton *>(QStringLiteral("radMedium"))->setChecked(true);
            checker->findChild<QPushButton *>(QStringLiteral("pbFlash"))->click();
            auto *label = checker->findChild<QLabel *>(QStringLiteral("lbComStatus"));
            static_cast<void>(QTest::qWaitFor([&] { return label->text() == QLatin1String("Checksum matches"); }, 30000));
            status = label->text();
            mark = checker->findChild<QLabel *>(QStringLiteral("lbMediumStat"))->text();
        }
        press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(opened, QStringLiteral("OhovizDialog"));
    QCOMPARE(status, QStringLiteral("Checksum matches"));
    QCOMPARE(mark, QStringLiteral("OK"));
    QCOMPARE(sim->flash().mid(0x170000, font.size()), font);
    QVERIFY(sim->unerasedWrites().isEmpty());
}

void TestMainWindowLcdForms::eraseOutlastsTheEnd_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("window closed") << "close";
}

// Erase, then the dialog ended at once, as the trees run it and delete it:
// the dialog stays, its buttons off, until the module erased every sector
// of the font, then ends as the installer chose.
void TestMainWindowLcdForms::eraseOutlastsTheEnd()
{
    QFETCH(QString, end);
    SilentParamPrompts prompts;
    HovizImageDb db;
    SimCertificates certs;
    MasterSimulator master;
    QBaseModule *module = nullptr;
    SimLcdModule *sim = connectedLcd(master, certs, module);
    QVERIFY(sim);
    const int sectors = MyFontManager::getFontSectors(module->getModuleType(), MyFontManager::Little).size();
    QVERIFY(sectors > 1);

    QNodeData node(4, lcdOutput(module, 0), 0);
    QString opened;
    bool held = false;
    edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto *checker = d->findChild<MyHovizFontCheckerWidget *>();
        QVERIFY(checker);
        checker->findChild<QPushButton *>(QStringLiteral("pbErase"))->click();
        if (end == QLatin1String("OK"))
            press(d, QDialogButtonBox::Ok);
        else if (end == QLatin1String("Cancel"))
            press(d, QDialogButtonBox::Cancel);
        else
            d->close();
        held = d->isVisible() && !d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->isEnabled();
    });
    QCOMPARE(opened, QStringLiteral("OhovizDialog"));
    QCOMPARE(sim->erases().size(), sectors);
    QVERIFY(held);
    QCOMPARE(prompts.shown, QStringList());
}

QTEST_MAIN(TestMainWindowLcdForms)
#include "tst_mainwindowlcdforms.moc"
