/*
 * Checks a reference object that wraps one pointer together with a kind and derives an icon, a
 * text, a serial and a 64-bit id from the two. The constructor or setter used decides the kind,
 * and the typed getters answer only for a matching kind, so one variable can be held as a variable
 * or as a plain IO with different results. The first tests cover the empty reference, the getters
 * and the list searches, and the last three pin the bit layout of the identity numbers. Each test
 * builds its own objects, so none depends on another having run.
 */
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "oiftestaccess.h"

class TestMyAbstractObject : public QObject
{
    Q_OBJECT
private slots:
    void defaultReference();
    void typedGetters();
    void memoKind();
    void listTests();
    void variableIdentity();
    void sceneIdentity();
    void ioWithoutModule();
};

void TestMyAbstractObject::defaultReference()
{
    // With nothing held, the texts and numbers still have fixed fallbacks: serial 0xFFFFFFFF, id
    // -1 and IO type 0.
    MyAbstractObject ref;
    QCOMPARE(ref.getType(), int(MyAbstractObject::KindNone));
    QVERIFY(!ref.getObject());
    QVERIFY(!ref.getIo() && !ref.getRoom() && !ref.getVariable() && !ref.getVarSys() && !ref.getMemo()
            && !ref.getScene() && !ref.getZone());
    QCOMPARE(ref.getNodeText(), QStringLiteral("???"));
    QCOMPARE(ref.getNodeIcon(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(ref.getSerial(), 0xFFFFFFFFu);
    QCOMPARE(ref.getUid(false), qint64(-1));
    QCOMPARE(ref.getTypeIo(), 0);
}

void TestMyAbstractObject::typedGetters()
{
    LocalIo<QVarSysObj> sysHeld(QVarSysObj::EnumVarSys(0));
    QVarSysObj &sys = *sysHeld;
    MyAbstractObject ref(&sys);
    QCOMPARE(ref.getType(), int(MyAbstractObject::KindVarSys));
    QVERIFY(!ref.getVariable());
    QCOMPARE(ref.getVarSys(), &sys);
    QVERIFY(!ref.getIo());
    QCOMPARE(ref.getTypeIo(), int(QBaseIoDefs::TypeVarSys));

    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    // Setting a variable replaces both pointer and kind, which is why the system variable getter
    // goes back to null.
    ref.setVariable(&var);
    QCOMPARE(ref.getVariable(), &var);
    QVERIFY(!ref.getVarSys());

    // a null pointer is kept with its kind
    MyAbstractObject nullIo(static_cast<QBaseIo *>(nullptr));
    QCOMPARE(nullIo.getType(), int(MyAbstractObject::KindIo));
    QCOMPARE(nullIo.getNodeText(), QStringLiteral("???"));
    QCOMPARE(nullIo.getTypeIo(), 0);

    ref.clear();
    QCOMPARE(ref.getType(), int(MyAbstractObject::KindNone));
}

void TestMyAbstractObject::memoKind()
{
    QMemoObj follower(QMemoObj::MemoFollower);
    // The memo's type is read once, when the reference is built. Changing plain to MemoFollower
    // afterwards leaves b at KindMemo.
    MyAbstractObject a(&follower);
    QCOMPARE(a.getType(), int(MyAbstractObject::KindFollowerMemo));
    QCOMPARE(a.getMemo(), &follower);

    QMemoObj plain(QMemoObj::MemoDimmers);
    MyAbstractObject b(&plain);
    QCOMPARE(b.getType(), int(MyAbstractObject::KindMemo));
    plain.setMemoType(QMemoObj::MemoFollower);
    QCOMPARE(b.getType(), int(MyAbstractObject::KindMemo));
    QCOMPARE(b.getMemo(), &plain);
    plain.setOv2Offset(3);
    // The top byte marks a memo and the offset fills the low end: offset 3 gives 0xFC000003.
    QCOMPARE(b.getSerial(), 0xFC000003u);
    QCOMPARE(b.getTypeIo(), 0);
}

void TestMyAbstractObject::listTests()
{
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    QList<MyAbstractObject *> list;
    QVERIFY(!MyAbstractObject::listHasIo(&io, list));
    MyAbstractObject asVariable(&var);
    list.append(&asVariable);
    // The variable is in the list, but under the variable kind, so a search for it as an IO finds
    // nothing. The kind has to match as well as the pointer.
    QVERIFY(!MyAbstractObject::listHasIo(&var, list));
    MyAbstractObject asIo(static_cast<QBaseIo *>(&io));
    list.append(&asIo);
    QVERIFY(MyAbstractObject::listHasIo(&io, list));
    QVERIFY(!MyAbstractObject::listHasZone(nullptr, list));
}

void TestMyAbstractObject::variableIdentity()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setOv2Offset(26);
    var.setName(QStringLiteral("Night"));
    MyAbstractObject ref(&var);
    QCOMPARE(ref.getSerial(), 0xFE00001Au);
    QCOMPARE(ref.getTypeIo(), 16);
    // The cast to quint64 matters: a serial starting with 0xFE makes the signed id negative, and a
    // signed right shift would drag the sign bits along.
    QCOMPARE(quint64(ref.getUid(true)) >> 48, quint64(16));
    QCOMPARE(quint64(ref.getUid(false)) >> 56, quint64(0xFE));
    QCOMPARE(ref.getNodeText(), QStringLiteral("Night"));
    QCOMPARE(ref.getNodeIcon(), QStringLiteral(":/Icons/VarIcoOff"));
}

void TestMyAbstractObject::sceneIdentity()
{
    QAmbGroupObj group;
    QAmbScene *scene = group.addNewScene();
    scene->setOv2Offset(5);
    MyAbstractObject ref(scene);
    QCOMPARE(ref.getTypeIo(), 44);
    QCOMPARE(ref.getSerial(), 0xFB000005u);
    // With true the id is the IO type shifted by 48 plus the serial shifted by 16. With false it
    // is the serial alone, shifted by 32.
    QCOMPARE(quint64(ref.getUid(true)), (quint64(44) << 48) | (quint64(0xFB000005u) << 16));
    QCOMPARE(quint64(ref.getUid(false)), quint64(0xFB000005u) << 32);
    QCOMPARE(ref.getNodeIcon(), QStringLiteral(":/Icons/SceneIco"));
}

void TestMyAbstractObject::ioWithoutModule()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    // The cast selects the IO constructor, so the 0xFE serial of a variable is not used here and
    // the identity falls back to the "none" values.
    MyAbstractObject ref(static_cast<QBaseIo *>(&var));
    QCOMPARE(ref.getSerial(), 0xFFFFFFFFu);
    QCOMPARE(ref.getUid(true), qint64(-1));
    QCOMPARE(ref.getUid(false), qint64(-1));
}

// The macro supplies main() without a GUI application. The moc include after it is needed because
// the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestMyAbstractObject)
#include "tst_myabstractobject.moc"
