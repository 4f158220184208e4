#ifndef MODULECONVERSION_H
#define MODULECONVERSION_H

#include <QList>
#include <QPair>
#include <QStringList>

class MyOifManager;
class QBaseIo;
class QBaseModule;
class QTempIo;

// Replaces modules of the installation by modules of another model: every IO
// of the sources that takes part in something moves onto a free IO of the
// same legacy type on the destinations, with its links, groups, zones,
// regulation links, followers and screen-layout places; the sources then
// leave the installation. The whole pairing is planned before anything is
// touched, so a conversion that would leave a used IO behind changes nothing.
class ModuleConversion {
public:
    // What else an IO carries over besides name, room, follower and references.
    enum class Carry { Nothing, InputOptions, Consumption };
    using Pair = QPair<QBaseIo *, QBaseIo *>;   // source IO, destination IO

    ModuleConversion(MyOifManager *oif, const QList<QBaseModule *> &sources,
                     const QList<QBaseModule *> &destinations);

    void setCarry(Carry carry) { m_carry = carry; }
    // Only the IOs that take part in something move, closing the gaps
    // between them; otherwise every IO takes a place and the gaps stay.
    void setCompact(bool on) { m_compact = on; }

    // A source that a use the IOs' move does not carry keeps in the
    // installation (a module built into it, the modules under a master
    // replaced by no master...): the source's description and the users,
    // from the installation's changes.
    struct Kept {
        QString source;
        QStringList users;
    };

    // The pairs, in source order, and the used source IOs that found no place.
    QList<Pair> plan(QList<QBaseIo *> *leftBehind) const;
    // Moves the IOs and removes the sources. False, with nothing changed,
    // when a used IO would be left behind or there is nothing to convert. A
    // master's modules go under the first master among the destinations. A
    // source the installation's changes keep after the move (a master with
    // modules under it and no master to take them) stays, named in `kept`
    // with its users.
    bool run(QList<QBaseIo *> *leftBehind = nullptr, QList<Kept> *kept = nullptr);
    // One line for each kept source and its users, for the installer.
    static QString describe(const QList<Kept> &kept);

private:
    bool mustMove(QBaseIo *io) const;
    void transfer(QBaseIo *source, QBaseIo *destination) const;
    void turnSlaveSensor(QTempIo *source, QTempIo *destination) const;
    void turnFollowers(QBaseIo *source, QBaseIo *destination) const;
    void turnScreenReferences(QBaseIo *source, QBaseIo *destination) const;
    void takeOverScreenSettings(QBaseModule *source, QBaseModule *destination) const;
    static QBaseModule *firstMaster(const QList<QBaseModule *> &modules);
    void handModulesOver(QBaseModule *master, QBaseModule *successor) const;

    MyOifManager *m_oif;
    QList<QBaseModule *> m_sources;
    QList<QBaseModule *> m_destinations;
    Carry m_carry = Carry::Nothing;
    bool m_compact = false;
};

#endif // MODULECONVERSION_H
