/*
 * Checks which objects MyFollowerForm offers to be followed by a given output or group, and what
 * it hands back as the choice. The tests build a Site with real modules, set followers on it, open
 * the form without showing it and compare its list, row by row, with expectedRows().
 * setFollowedIo() and setFollowedMemo() are called on the object that is followed and are given
 * the follower. The label, list and buttons are found by the object names of the form's child
 * widgets, so those names have to stay in step with this code.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "ModuleObj/qbasemodule.h"
#include "myfollowerform.h"
#include "myoifmanager.h"

namespace {

// Eight relay outputs (they can be followed), a push-button module (its
// LEDs can, its inputs cannot) and two variables.
struct Site {
    // The lists below hold plain pointers and delete nothing, so they are of use only while this
    // manager lives.
    MyOifManager oif;
    QList<QBaseIo *> relays;
    QList<QVarObj *> variables;

    Site()
    {
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0);
        // The relay module was created first, so it is entry 0. value(0) gives null for an empty
        // list, which leaves relays empty; the size check in candidatesForAnOutput() then reports
        // it.
        QBaseModule *module = oif.getModuleList().value(0);
        for (int i = 0; module && i < module->getIoCount(); ++i)
            relays << module->getIo(i);
        for (int i = 0; i < 2; ++i) {
            auto *variable = QBaseIo::make<QVarObj>();
            variable->setName(QStringLiteral("Var %1").arg(i));
            oif.appendVariable(variable);
            variables << variable;
        }
    }
};

QStringList rows(const MyFollowerForm &form)
{
    QStringList out;
    const auto *list = form.findChild<QListWidget *>(QStringLiteral("listWidget"));
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QString textOf(QBaseIo *io)
{
    return MyAbstractObject(io).getNodeText();
}

QString textOf(QVarObj *variable)
{
    return MyAbstractObject(variable).getNodeText();
}

// IOs in installation order, then system variables, then variables; all
// of the site's but those left out.
QStringList expectedRows(Site &site, const QList<const void *> &leftOut)
{
    // Objects are matched by bare address, so a pointer should go into leftOut with the type it
    // has here: QBaseIo for an IO, QVarObj for a variable. Another base class could give another
    // address.
    QStringList out;
    // the push buttons' LEDs can be followed too
    for (QBaseModule *module : site.oif.getModuleList())
        for (int i = 0; i < module->getIoCount(); ++i)
            if (module->getIo(i)->canFollow() && !leftOut.contains(module->getIo(i)))
                out << textOf(module->getIo(i));
    for (QVarSysObj *varSys : site.oif.getVarSysList())
        if (!leftOut.contains(varSys))
            out << MyAbstractObject(varSys).getNodeText();
    for (QVarObj *variable : site.variables)
        if (!leftOut.contains(variable))
            out << textOf(variable);
    return out;
}

void press(MyFollowerForm &form, QDialogButtonBox::StandardButton which)
{
    // click() runs the connected slots before it returns, so the result can be read right after.
    form.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which)->click();
}

} // namespace

class TestMyFollowerForm : public QObject {
    Q_OBJECT
private slots:
    void candidatesForAnOutput();
    void noLoopOfFollowers();
    void candidatesForAGroup();
    void choice();
};

void TestMyFollowerForm::candidatesForAnOutput()
{
    Site site;
    QCOMPARE(site.relays.size(), 8);
    site.relays.at(2)->setFollowedIo(site.relays.at(3)); // relay 2 already has a follower
    site.variables.at(1)->setFollowedIo(site.relays.at(3));
    MyFollowerForm form(nullptr, &site.oif, site.relays.at(0));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("labelFollowed"))->text(),
             QStringLiteral("Select the output followed by the output '%1':").arg(site.relays.at(0)->getName()));
    // Relay 3 stays in the list although it follows two objects: following rules nothing out,
    // having a follower does. Six of the eight relays remain, and Var 0 of the two variables.
    QCOMPARE(rows(form), expectedRows(site, {site.relays.at(0), site.relays.at(2), site.variables.at(1)}));
}

// Following an object that already follows the output, directly or along a
// chain, would make a loop.
void TestMyFollowerForm::noLoopOfFollowers()
{
    Site site;
    site.relays.at(0)->setFollowedIo(site.relays.at(1)); // relay 1 follows relay 0
    site.relays.at(1)->setFollowedIo(site.relays.at(2)); // relay 2 follows relay 1
    MyFollowerForm form(nullptr, &site.oif, site.relays.at(0));
    // Nothing follows relay 2, so it is left out for the chain alone: 2 follows 1, which follows
    // 0.
    QCOMPARE(rows(form), expectedRows(site, {site.relays.at(0), site.relays.at(1), site.relays.at(2)}));

    // a group that follows passes it on to its members
    QMemoObj group(QMemoObj::MemoMixed);
    group.addIo(site.relays.at(5));
    site.relays.at(3)->setFollowedMemo(&group); // the group of relay 5 follows relay 3
    MyFollowerForm fromRelay3(nullptr, &site.oif, site.relays.at(3));
    QVERIFY(!rows(fromRelay3).contains(textOf(site.relays.at(5))));
    QVERIFY(rows(fromRelay3).contains(textOf(site.relays.at(4))));
    // group was declared after site and is destroyed before it, so the relation is dropped while
    // both still exist.
    site.relays.at(3)->clearFollowedObject();
}

void TestMyFollowerForm::candidatesForAGroup()
{
    Site site;
    QMemoObj group(QMemoObj::MemoMixed);
    group.setName(QStringLiteral("Hall"));
    group.addIo(site.relays.at(0));
    group.addIo(site.relays.at(2));
    MyFollowerForm form(nullptr, &site.oif, &group);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("labelFollowed"))->text(),
             QStringLiteral("Select the output followed by the group 'Hall':"));
    // A group cannot follow its own members; the other relays, the LEDs and both variables stay on
    // offer.
    QCOMPARE(rows(form), expectedRows(site, {site.relays.at(0), site.relays.at(2)}));
}

void TestMyFollowerForm::choice()
{
    Site site;
    {
        MyFollowerForm form(nullptr, &site.oif, site.relays.at(0));
        // OK with no row chosen still closes the form and yields an object of no kind.
        press(form, QDialogButtonBox::Ok);
        QCOMPARE(form.getSelectedObject().getType(), int(MyAbstractObject::KindNone));
    }
    MyFollowerForm form(nullptr, &site.oif, site.relays.at(0));
    auto *list = form.findChild<QListWidget *>(QStringLiteral("listWidget"));
    const int variableRow = rows(form).indexOf(textOf(site.variables.at(1)));
    // indexOf() gives -1 for a missing text. Row 0 is ruled out too, as it serves below as the
    // different row.
    QVERIFY(variableRow > 0);
    list->setCurrentRow(variableRow);
    // Choosing a row is not yet a choice: the selected object is taken over at OK.
    QCOMPARE(form.getSelectedObject().getType(), int(MyAbstractObject::KindNone));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.getSelectedObject(), MyAbstractObject(site.variables.at(1)));
    list->setCurrentRow(0);
    // Moving to another row after OK leaves the accepted object as it was.
    QCOMPARE(form.getSelectedObject(), MyAbstractObject(site.variables.at(1)));

    MyOifManager empty;
    MyFollowerForm none(nullptr, &empty, site.relays.at(0));
    // With no modules and no variables in the manager, just its system variables can be listed.
    QCOMPARE(rows(none).size(), empty.getVarSysList().size());
}

QTEST_MAIN(TestMyFollowerForm)
#include "tst_myfollowerform.moc"
