/*
 * Drives the amplifier settings dialog through its child widgets, found by object name, and
 * compares what it shows and stores with the module itself. Each test sets up a Site, changes the
 * model where needed, opens the dialog on one output, works the widgets and presses a button of
 * the box. The values are then read back from the outputs, the sound parameters and the module
 * name. Widget names count rows from 1 while outputs and inputs count from 0, so row n stands for
 * index n - 1 throughout.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVersionNumber>

#include "IoObj/qiremitio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamsound.h"
#include "myamplidialog.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

// Lets an emitter pointer be read back from the QVariant of a combo box entry with value<QIrEmitIo
// *>().
Q_DECLARE_METATYPE(QIrEmitIo *)

#include "referencesite.h"

namespace {

// An amplifier and two IR emitter modules in one installation.
struct Site {
    MyOifManager oif;
    QAmpliModule *ampli = nullptr;
    QList<QIrEmitIo *> emitters;

    Site()
    {
        oif.CreateModuleItem(QBaseModuleDefs::TypeOfolkaz01, 1, QVersionNumber(1), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeOvorux01, 2, QVersionNumber(1), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeOfolkaz01, 3, QVersionNumber(1), 0);
        // Emitters are gathered module by module and then in IO order;
        // emittersOfTheWholeInstallation expects the combo boxes to list them in this same order.
        for (QBaseModule *m : oif.getModuleList()) {
            if (auto *a = dynamic_cast<QAmpliModule *>(m))
                ampli = a;
            for (int i = 0; i < m->getIoCount(); ++i)
                if (auto *e = dynamic_cast<QIrEmitIo *>(m->getIo(i)))
                    emitters << e;
        }
    }
    // The cast is unchecked: ampli must have been found and i must be the index of one of its
    // sound outputs, 0 to 3.
    QSoundIo *out(int i) const { return static_cast<QSoundIo *>(ampli->getIo(i)); }
    QParamSound *param() const { return ampli->getParamSound(); }
};

// A missing child ends the run with its name in the message, instead of a null pointer being used
// further on.
template <typename T> T *child(QDialog &d, const QString &name)
{
    T *w = d.findChild<T *>(name);
    if (!w)
        qFatal("no child %s", qPrintable(name));
    return w;
}

void press(QDialog &d, QDialogButtonBox::StandardButton which)
{
    // A real click goes through the dialog's own connections. The box must hold the asked button,
    // as button() returns null otherwise.
    child<QDialogButtonBox>(d, "buttonBox")->button(which)->click();
}

QStringList texts(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

class TestMyAmpliDialog : public QObject
{
    Q_OBJECT
private slots:
    void showsTheModule();
    void stationGroups();
    void emittersOfTheWholeInstallation();
    void auxiliaryEnableFollowsTheClick();
    void okWritesEveryRowAndCancelNothing();
};

void TestMyAmpliDialog::showsTheModule()
{
    Site site;
    QVERIFY(site.ampli);
    QCOMPARE(site.ampli->getIoCount(), 4);
    site.ampli->setName(QStringLiteral("Living"));
    // The dialog describes the whole module, so opening it from the first or the third output must
    // show the same rows.
    MyAmpliDialog fromFirst(site.out(0), &site.oif);
    MyAmpliDialog fromThird(site.out(2), &site.oif);
    for (MyAmpliDialog *d : {&fromFirst, &fromThird}) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Settings of %1").arg(site.ampli->getReferenceName()));
        QCOMPARE(child<QLineEdit>(*d, "editModuleName")->text(), QStringLiteral("Living"));
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(child<QLineEdit>(*d, QStringLiteral("editNameHp%1").arg(n))->text(), site.out(n - 1)->getName());
            QCOMPARE(child<QLineEdit>(*d, QStringLiteral("editAux%1").arg(n))->text(),
                     site.param()->getSourceName(n - 1));
        }
    }
    // the title keeps the reference name while the name is edited
    child<QLineEdit>(fromFirst, "editModuleName")->setText(QStringLiteral("x"));
    QCOMPARE(fromFirst.windowTitle(), QStringLiteral("Settings of %1").arg(site.ampli->getReferenceName()));
}

void TestMyAmpliDialog::stationGroups()
{
    {
        Site site;
        MyAmpliDialog d(site.out(0), &site.oif);
        // Without any group the list still has its fixed first entry, and an output with no group
        // set selects it.
        auto *list = child<QComboBox>(d, "cbStation1");
        QCOMPARE(texts(list), QStringList{"All the stations"});
        QCOMPARE(list->currentIndex(), 0);
    }
    Site site;
    const int radio = site.oif.getGlobalData()->addStationGroup(QStringLiteral("Radio"));
    const int news = site.oif.getGlobalData()->addStationGroup(QStringLiteral("News"));
    site.out(0)->setStationGroup(quint16(news));
    site.out(1)->setStationGroup(quint16(news + radio + 50)); // no such group
    MyAmpliDialog d(site.out(0), &site.oif);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(texts(child<QComboBox>(d, QStringLiteral("cbStation%1").arg(n))),
                 (QStringList{"All the stations", "Radio", "News"}));
    QCOMPARE(child<QComboBox>(d, "cbStation1")->currentText(), QStringLiteral("News"));
    // A stored group that matches no entry leaves the box without a selection, unlike an output
    // with no group, which selects entry 0.
    QCOMPARE(child<QComboBox>(d, "cbStation2")->currentIndex(), -1);
    press(d, QDialogButtonBox::Ok);
    QCOMPARE(int(site.out(0)->getStationGroup()), news);
    // an unknown group is stored as all the stations
    QCOMPARE(int(site.out(1)->getStationGroup()), 0);
}

void TestMyAmpliDialog::emittersOfTheWholeInstallation()
{
    Site site;
    QVERIFY(site.emitters.size() >= 2);
    // The emitters are assigned crosswise, last to input 0 and first to input 1, so a row that
    // merely followed the list order would show the wrong one.
    site.param()->setEmitter(0, site.emitters.last());
    site.param()->setEmitter(1, site.emitters.first());
    // Declared after site, so it is destroyed first. Pressing OK below replaces the pointer stored
    // for input 2 with null before that happens.
    LocalIo<QIrEmitIo> strangerHeld(nullptr, 0); // not in the installation
    QIrEmitIo &stranger = *strangerHeld;
    site.param()->setEmitter(2, &stranger);
    MyAmpliDialog d(site.out(0), &site.oif);
    // "None" takes entry 0, which shifts the emitters by one: entry 1 is emitters.first().
    QStringList expected{"None"};
    for (QIrEmitIo *e : site.emitters)
        expected << e->getIoText(false, false, false);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(texts(child<QComboBox>(d, QStringLiteral("cbIrAux%1").arg(n))), expected);
    // The pointers behind the entries are compared, not the texts, since texts alone would not
    // prove which emitter is meant.
    QCOMPARE(child<QComboBox>(d, "cbIrAux1")->currentData().value<QIrEmitIo *>(), site.emitters.last());
    QCOMPARE(child<QComboBox>(d, "cbIrAux2")->currentData().value<QIrEmitIo *>(), site.emitters.first());
    // An emitter from outside the installation is shown as "None", the same as an input that has
    // no emitter.
    QCOMPARE(child<QComboBox>(d, "cbIrAux3")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(d, "cbIrAux4")->currentIndex(), 0);
    // the same emitter for two inputs; None takes the first one's away
    child<QComboBox>(d, "cbIrAux4")->setCurrentIndex(1);
    child<QComboBox>(d, "cbIrAux1")->setCurrentIndex(0);
    press(d, QDialogButtonBox::Ok);
    QCOMPARE(site.param()->getEmitter(0), nullptr);
    QCOMPARE(site.param()->getEmitter(1), site.emitters.first());
    QCOMPARE(site.param()->getEmitter(2), nullptr);
    QCOMPARE(site.param()->getEmitter(3), site.emitters.first());
}

void TestMyAmpliDialog::auxiliaryEnableFollowsTheClick()
{
    Site site;
    site.param()->setSourceEnabled(1, true);
    site.param()->setSourceEnabled(2, false);
    site.param()->setEmitter(1, site.emitters.first());
    MyAmpliDialog d(site.out(0), &site.oif);
    QVERIFY(child<QLineEdit>(d, "editAux2")->isEnabled());
    QVERIFY(!child<QLineEdit>(d, "editAux3")->isEnabled());
    QVERIFY(!child<QComboBox>(d, "cbIrAux3")->isEnabled());
    // click() emits clicked() as a user's click does; setChecked() would only emit toggled(). The
    // row's name and emitter boxes must follow at once, before OK.
    child<QCheckBox>(d, "cbAux2")->click();
    QVERIFY(!child<QLineEdit>(d, "editAux2")->isEnabled());
    QVERIFY(!child<QComboBox>(d, "cbIrAux2")->isEnabled());
    // A click in row 2 must leave row 1 alone: its name box still agrees with its own check box.
    QVERIFY(child<QLineEdit>(d, "editAux1")->isEnabled() == child<QCheckBox>(d, "cbAux1")->isChecked());
    child<QCheckBox>(d, "cbAux3")->click();
    QVERIFY(child<QComboBox>(d, "cbIrAux3")->isEnabled());
    const QString name = child<QLineEdit>(d, "editAux2")->text();
    press(d, QDialogButtonBox::Ok);
    // a disabled input keeps its name and emitter
    QVERIFY(!site.param()->isSourceEnabled(1));
    QCOMPARE(site.param()->getSourceName(1), name);
    QCOMPARE(site.param()->getEmitter(1), site.emitters.first());
    QVERIFY(site.param()->isSourceEnabled(2));
}

void TestMyAmpliDialog::okWritesEveryRowAndCancelNothing()
{
    Site site;
    const int group = site.oif.getGlobalData()->addStationGroup(QStringLiteral("Jazz"));
    site.out(3)->setBalance(30);
    // Fills all four rows with values that differ by row, such as volumes 10 to 40 and balances 20
    // to 80, so that swapped rows would show. Station entry 1 is the new group, and each auxiliary
    // box is flipped from whatever state it had.
    auto fill = [&](QDialog &d) {
        child<QLineEdit>(d, "editModuleName")->setText(QStringLiteral(" Hall "));
        for (int n = 1; n <= 4; ++n) {
            child<QLineEdit>(d, QStringLiteral("editNameHp%1").arg(n))->setText(QStringLiteral("Room %1").arg(n));
            child<QSpinBox>(d, QStringLiteral("sbMaxVol%1").arg(n))->setValue(10 * n);
            child<QComboBox>(d, QStringLiteral("cbStation%1").arg(n))->setCurrentIndex(1);
            child<QSlider>(d, QStringLiteral("sliderBalance%1").arg(n))->setValue(20 * n);
            child<QLineEdit>(d, QStringLiteral("editAux%1").arg(n))->setText(QStringLiteral("In %1").arg(n));
            child<QCheckBox>(d, QStringLiteral("cbAux%1").arg(n))->click();
        }
    };
    // Noted before any dialog opens, to prove that Cancel leaves them as they were.
    const QString moduleName = site.ampli->getName();
    const QString outName = site.out(2)->getName();
    const bool aux1 = site.param()->isSourceEnabled(0);
    {
        MyAmpliDialog d(site.out(2), &site.oif);
        // the slider holds what the output stores
        QCOMPARE(child<QSlider>(d, "sliderBalance4")->value(), 30);
        QCOMPARE(child<QSlider>(d, "sliderBalance4")->maximum(), 100);
        fill(d);
        press(d, QDialogButtonBox::Cancel);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(site.ampli->getName(), moduleName);
    QCOMPARE(site.out(2)->getName(), outName);
    QCOMPARE(int(site.out(3)->getBalance()), 30);
    QCOMPARE(int(site.out(0)->getStationGroup()), 0);
    QCOMPARE(site.param()->isSourceEnabled(0), aux1);

    // This dialog starts from the untouched stored values, so flipping the boxes again gives the
    // opposite of aux1, not aux1 itself.
    MyAmpliDialog d(site.out(2), &site.oif);
    fill(d);
    press(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The module name is stored as typed, with its outer spaces.
    QCOMPARE(site.ampli->getName(), QStringLiteral(" Hall "));
    // The dialog was opened from output 2, yet all four outputs and inputs must be written; for i
    // = 3 that means volume 40 and balance 80.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(site.out(i)->getName(), QStringLiteral("Room %1").arg(i + 1));
        QCOMPARE(int(site.out(i)->getMaxVolume()), 10 * (i + 1));
        QCOMPARE(int(site.out(i)->getStationGroup()), group);
        QCOMPARE(int(site.out(i)->getBalance()), 20 * (i + 1));
        QCOMPARE(site.param()->getSourceName(i), QStringLiteral("In %1").arg(i + 1));
    }
    QCOMPARE(site.param()->isSourceEnabled(0), !aux1);    VERIFY_NO_DANGLING_REFERENCES(site.oif);
}

QTEST_MAIN(TestMyAmpliDialog)
#include "tst_myamplidialog.moc"
