#ifndef MYIOUSAGEINDEX_H
#define MYIOUSAGEINDEX_H

#include <QHash>
#include <QSet>
#include <QVector>

#include <functional>

class MyOifManager;
class QBaseIo;
class QBaseModule;

// Answers MyOifManager::isIoUsed and isModuleUsed for many IOs of one
// unchanged installation after one pass over its links. IOs the links use
// as their owners' search finds them are known used at once; an IO no link,
// regulation or follower names anywhere skips every link search; any other
// IO gets the installation's own answer, walked once. Valid until the
// installation changes; the installation keeps one (MyOifManager::usageIndex)
// and makes it again after every change.
class MyIoUsageIndex {
public:
    explicit MyIoUsageIndex(const MyOifManager &oif);

    // `screenLayoutsToo` false: as MyOifManager::isIoUsedApartFromScreens.
    bool isIoUsed(const QBaseIo *io, bool screenLayoutsToo = true) const;
    bool isModuleUsed(QBaseModule *module, bool screenLayoutsToo = true) const;
    // MyOifManager::isIoUsedInLinks, the link search only for an IO a clock's
    // or a periodic event's link names.
    bool isIoUsedInLinks(const QBaseIo *io) const;
    // A module is in use when one of its IOs is, by the given answer, or when
    // modules hang under it: the one rule of the installation and the index.
    static bool isModuleUsedWhen(QBaseModule *module, const std::function<bool(QBaseIo *)> &ioUsed);

private:
    const MyOifManager &m_oif;
    // Used by a link of a module IO, variable or system variable (as input,
    // output or condition), or followed by a module IO.
    QSet<const QBaseIo *> m_usedByLinks;
    // Every IO any link or regulation names, in any role.
    QSet<const QBaseIo *> m_named;
    // IOs an atmosphere group or a memo holds.
    QSet<const QBaseIo *> m_grouped;
    // The modules that keep an IO beside their own answer: the sensor a touch
    // screen shows and the one a fan coil regulates on; apart from them, the
    // touch screens' own house layouts and sensor pages (the IO's own module
    // counts for none).
    QHash<const QBaseIo *, QVector<const QBaseModule *>> m_keptBy;
    QHash<const QBaseIo *, QVector<const QBaseModule *>> m_shownBy;
    // What the modules that list their own answer use (QBaseModule::listUsedIos);
    // the others are asked IO by IO.
    QSet<const QBaseIo *> m_usedByModules;
    QVector<QBaseModule *> m_asked;
    // The installation's own answers for the IOs links name, with the
    // screens' layouts and apart from them.
    mutable QHash<const QBaseIo *, bool> m_walked[2];

    static bool isKeptByOtherModule(const QHash<const QBaseIo *, QVector<const QBaseModule *>> &keepers,
                                    const QBaseIo *io);
    bool isUsedByModule(QBaseIo *io, bool screenLayoutsToo) const;
    bool walked(QBaseIo *io, bool screenLayoutsToo) const;
};

#endif // MYIOUSAGEINDEX_H
