#ifndef MYOIFCHANGES_H
#define MYOIFCHANGES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "IoObj/qdmxio.h"
#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/qin10vmodule.h"
#include "Tools/myovenum.h"
#include "myreferencecheck.h"

class MyOifManager;
class MyKyb02Module;
class QBaseIo;
class QBaseModule;
class QDaliIo;
class QDmxIo;
class QGsmInput;
class QGsmModule;
class QGsmOutput;
class QIntDaliModule;
struct sContactItem;

// The one way a module or an IO leaves the installation, a module takes
// another number or an IO gives its place to one of another kind.
// Every reference the reference check walks is asked here: a use kept by
// another object refuses the change (the result names the users), a
// reference the change can carry along moves with it, and what is cleared
// instead is listed, so that the caller tells the installer which objects
// lost what. The dialogs decide what to show; the installation stays whole
// whatever the caller.
class MyOifChanges
{
public:
    struct Result {
        bool done = false;
        // The uses that keep the object, one per reference, when refused.
        QList<MyReferenceCheck::Finding> refusedBy;
        // The touch screens whose own layouts lost the module's IOs.
        QList<QBaseModule *> clearedFrom;
        // What lost the object, one per reference, when done.
        QList<MyReferenceCheck::Finding> cleared;
        QString why;   // a refusal other than a use, for the log and the caller
        QStringList users() const { return holdersOf(refusedBy); }
    };

    // What a module's deletion clears rather than refuses (the layouts: the
    // installation's own ones are made again from the IOs, a touch screen's
    // are listed in clearedFrom).
    static bool clearedWithTheModule(const QString &kind);
    // What forgets a module as it goes: the registry and the parent that lists it.
    static bool forgetsTheModule(const QString &kind);

    // The holders of the references, each once, in their order.
    static QStringList holdersOf(const QList<MyReferenceCheck::Finding> &references);

    // What the changes decided, in order, while a witness is alive: the
    // change ("uses" for a question, "delete", "renumber"; for an IO "uses
    // io", "delete io", "switch io", "replace io"), the module's serial
    // before it, the IO's address (none for a module's change), whether it
    // was done and who refused it. Lets a caller that follows the
    // installation (a check of every path that changes modules or IOs) see
    // that a path was decided here.
    struct Decision {
        QString change;
        quint32 serial = 0;
        bool done = false;
        QStringList users;
        quintptr io = 0;
    };
    class Witness
    {
    public:
        Witness();
        ~Witness();
        Witness(const Witness &) = delete;
        Witness &operator=(const Witness &) = delete;
        const QList<Decision> &decisions() const { return m_decisions; }
        // The serials, before the change, of the modules the change was done to.
        QList<quint32> done(const QString &change) const;
        // The IOs, by address, the change of that kind was asked about
        // (done or not).
        QList<quintptr> asked(const QString &change) const;

    private:
        friend class MyOifChanges;
        QList<Decision> m_decisions;
        Witness *m_outer = nullptr;
    };

    explicit MyOifChanges(MyOifManager &oif) : m_oif(oif) {}

    // The references other objects keep to the module or to one of its IOs,
    // those the module's deletion would clear (the layouts) left out.
    QList<MyReferenceCheck::Finding> usesOf(const QBaseModule *module) const;
    // The references the module's own IOs keep (their links, regulation
    // links and follow), which go with it: the installation still keeps the
    // module while it has them, and these name what keeps it.
    QList<MyReferenceCheck::Finding> ownUsesOf(const QBaseModule *module) const;
    // Frees the module when nothing but layouts names it or its IOs: the
    // default layouts forget them, a touch screen's own layouts lose them
    // and are listed. whileTaken runs once the installation no longer lists
    // the module and before it is freed (a view that shows it forgets it).
    Result removeModule(QBaseModule *module, const std::function<void()> &whileTaken = {});
    // The module takes the serial; the Modbus devices of an interface carry
    // its number in theirs and take the new one. Refused when another module
    // has the serial.
    Result renumberModule(QBaseModule *module, quint32 serial);

    // The references other objects keep to the IO, and its own links and
    // follow, which keep it too; the touch screens' layouts, which lose it
    // with it, and its module's own records of it left out.
    QList<MyReferenceCheck::Finding> usesOf(const QBaseIo *io) const;
    // Frees an IO its module lets go (a GSM module's received and sent
    // texts, a DMX module's channels, a Modbus device's IOs, a DALI
    // interface's slaves, a light bus interface's drivers) when nothing but layouts names it: the
    // default layouts forget it, a touch screen's own ones lose it and are
    // listed. `withItsLinks`: the IO exists for its links, which go with it.
    Result removeIo(QBaseIo *io, bool withItsLinks = false);
    // The uses of `io` that keep it from giving its place to `by`: its own
    // links and follow, which stay with it, and the holders that keep an IO
    // of its kind only (a zone's sensors, an amplifier's emitters...).
    QList<MyReferenceCheck::Finding> usesKeepingKind(const QBaseIo *io, const QBaseIo *by) const;
    // A switch of kind: when nothing keeps `io` (usesKeepingKind), `change`
    // makes the module take `by` in its place (null: it has already), then
    // every reference to `io` moves to `by`; a touch screen's sensor page,
    // which shows sensors only, loses it instead and is listed.
    Result switchIo(QBaseIo *io, QBaseIo *by, const std::function<bool()> &change = {});
    // A module that gives up its IOs for others (a dimmer's outputs of
    // another mode): `change` makes it list `to` instead of `from`, then the
    // uses of from[i] move to to[i] as in switchIo, a touch screen's layouts
    // lose an IO that has no counterpart, and the IOs of `from` that the
    // module let go are freed here. Refused, with nothing changed, while a
    // use cannot move.
    Result replaceIos(const QList<QBaseIo *> &from, const QList<QBaseIo *> &to, const std::function<bool()> &change);

    // The switches of kind a module's dialog makes, each a replacement as
    // above. A 0-10 V input's use: the IO it hides gives its place to the
    // one it shows (switchIo).
    Result switchInputUse(QIn10VModule *module, In10VTypes::InType type);
    // An RGBW dimmer's outputs become `to`, in `mode` (its own outputs of
    // that mode or ones prepared for it), as replaceIos does. `heldForTheMode`
    // gets the outputs the module held for the mode it enters and `to` does
    // not keep: the caller frees them through discardUnplaced.
    Result switchDimmerMode(MyOvezk01Module *module, MyOvezk01Module::ovezk01OperatingMode mode,
                            const QList<QBaseIo *> &to, QList<QBaseIo *> *heldForTheMode = nullptr);
    // A DMX output takes the channels of another layout, its names, limits
    // and enabled flags those of the layout: what names it would name an
    // output of another kind, so any use refuses it (usesOf), naming the
    // users.
    Result switchDmxLayout(QDmxIo *output, MyOvEnum::EnumDmxIoType layout);
    // A DMX output's channels become `channels` (names, types, limits,
    // enabled flags, as its dialog leaves them). Channels of another layout
    // are a switch of layout as above: refused, naming the users and with
    // nothing changed, while anything names the output.
    Result setDmxChannels(QDmxIo *output, const QList<QDmxIo::DmxChannel> &channels);

    // A replacement by an IO of the same kind found in its place (a DALI
    // slave found again at another address): every reference to `io` moves
    // to `by`, as Modules management's Replace moves a module's; the links
    // `io` owns stay with it.
    Result replaceIo(QBaseIo *io, QBaseIo *by);
    // Frees an IO the installation never took up: one a path made for a
    // change it did not make (the SMS text of a cancelled drop, the outputs
    // a dialog prepared for a mode it did not enter). Its module lets it go
    // when it lists it; the installation is not marked modified. Refused,
    // the IO kept, while anything names it or it has links of its own.
    // An IO whose module the installation does not hold is freed as it is:
    // that module is the caller's.
    Result discardUnplaced(QBaseIo *io);
    // A module takes an IO made for it that nothing names yet: a DMX
    // module's channel, a DALI interface's or gateway's slave, a light bus
    // interface's driver. False when the module does not take it (full, the
    // IO already held, a module that lists no such IO): the IO stays the
    // caller's. The caller marks the installation modified once it keeps it.
    static bool addIo(QBaseModule *module, QBaseIo *io);
    // A GSM module makes a received or a sent SMS text that nothing names
    // yet (a link dropped on the module, or from it, makes one), and a DMX
    // module an output of that layout at that base address. Null when the
    // module makes none (a DMX module full, a layout no output has). The
    // caller marks the installation modified once it keeps the IO, or lets
    // it go through discardUnplaced.
    static QGsmInput *addSmsInput(QGsmModule *gsm, const QString &text);
    static QGsmOutput *addSmsOutput(QGsmModule *gsm, const QString &text, sContactItem *contact = nullptr);
    static QDmxIo *addDmxOutput(MyKyb02Module *dmx, MyOvEnum::EnumDmxIoType layout, quint16 baseAddress);
    // A module takes, as its dynamic IOs, the IOs a dialog or a device
    // description made for it (a Modbus device's).
    static void addDynamicIos(QBaseModule *module, const QList<QBaseIo *> &ios);
    // A module's list becomes `ios`, IOs it holds or that nothing names yet
    // (a DALI gateway's slaves as its list editor leaves them, an RGBW
    // dimmer's outputs in a change of replaceIos); what it gave up stays
    // the caller's, to free through the changes.
    static void setIos(QIntDaliModule *module, const QList<QDaliIo *> &ios);
    static void setIos(MyOvezk01Module *module, const QList<QBaseIo *> &ios);
    // Deletes a variable of the installation: refused, naming the users,
    // while anything but a screen's layout names it; else it goes off the
    // layouts, whatever names it lets it go, and it is freed.
    Result removeVariable(QVarObj *variable);

    // A reference the IO's module keeps of its own IO (a door station's
    // buttons, an LCD screen's menus of its tiles): it follows the module.
    static bool keptByItsModule(const MyReferenceCheck::Finding &reference, const QBaseIo *io);
    // A holder that keeps an IO of one kind: a switch to another refuses, a
    // screen's page of them loses the IO.
    static bool keepsOneKind(const QString &kind);
    // Whether a holder of that kind that names `io` can name `by` instead.
    static bool canHold(const QString &kind, const QBaseIo *io, const QBaseIo *by);

private:
    // The modules that let an IO go alone (a GSM module's texts, a DMX
    // module's channels, the IOs a Modbus device is given, a DALI
    // interface's slaves, a light bus interface's drivers); every other IO
    // goes with its module. With `take` false only says whether the module would.
    static bool letGo(QBaseIo *io, bool take);
    // The uses of `io` that keep it from giving its place to `by` (null: to
    // no IO), and the references of the touch screens' layouts it loses.
    void decide(const QBaseIo *io, const QBaseIo *by, Result &result, QList<MyReferenceCheck::Finding> &lost) const;
    // After the module's change: `io`'s references go to `by`, or off the
    // screens when there is none.
    void carry(QBaseIo *io, QBaseIo *by, const QList<MyReferenceCheck::Finding> &lost, Result &result);
    Result remove(QBaseModule *module, const std::function<void()> &whileTaken);
    Result renumber(QBaseModule *module, quint32 serial);
    // A DMX output's channels changed by `change` (true when it changed
    // them), refused while anything names the output when `layout`, the layout
    // they will report, is not the output's own.
    Result changeDmxChannels(QDmxIo *output, MyOvEnum::EnumDmxIoType layout, const std::function<bool()> &change);
    static void witness(const char *change, quint32 serial, const Result &result);
    // Notes the change of an IO once its result is known: made before the
    // IO may go, it keeps what it names of it.
    class IoWitness;

    MyOifManager &m_oif;
};

#endif // MYOIFCHANGES_H
