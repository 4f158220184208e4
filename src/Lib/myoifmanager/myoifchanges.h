#ifndef MYOIFCHANGES_H
#define MYOIFCHANGES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "myreferencecheck.h"

class MyOifManager;
class QBaseIo;
class QBaseModule;

// The one way a module leaves the installation or takes another number.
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
    // change ("uses" for a question, "delete", "renumber"), the module's
    // serial before it, whether
    // it was done and who refused it. Lets a caller that follows the
    // installation (a check of every path that changes modules) see that a
    // path was decided here.
    struct Decision {
        QString change;
        quint32 serial = 0;
        bool done = false;
        QStringList users;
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

    private:
        friend class MyOifChanges;
        QList<Decision> m_decisions;
        Witness *m_outer = nullptr;
    };

    explicit MyOifChanges(MyOifManager &oif) : m_oif(oif) {}

    // The references other objects keep to the module or to one of its IOs,
    // those the module's deletion would clear (the layouts) left out.
    QList<MyReferenceCheck::Finding> usesOf(const QBaseModule *module) const;
    // Frees the module when nothing but layouts names it or its IOs: the
    // default layouts forget them, a touch screen's own layouts lose them
    // and are listed. whileTaken runs once the installation no longer lists
    // the module and before it is freed (a view that shows it forgets it).
    Result removeModule(QBaseModule *module, const std::function<void()> &whileTaken = {});
    // The module takes the serial; the Modbus devices of an interface carry
    // its number in theirs and take the new one. Refused when another module
    // has the serial.
    Result renumberModule(QBaseModule *module, quint32 serial);

private:
    Result remove(QBaseModule *module, const std::function<void()> &whileTaken);
    Result renumber(QBaseModule *module, quint32 serial);
    static void witness(const char *change, quint32 serial, const Result &result);

    MyOifManager &m_oif;
};

#endif // MYOIFCHANGES_H
