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
// IO gets the installation's own answer. Valid until the installation
// changes.
class MyIoUsageIndex {
public:
    explicit MyIoUsageIndex(const MyOifManager &oif);

    bool isIoUsed(const QBaseIo *io) const;
    bool isModuleUsed(QBaseModule *module) const;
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
    // screen shows, the one a fan coil regulates on, the touch screens' own
    // house layouts and sensor pages (the IO's own module counts for none).
    QHash<const QBaseIo *, QVector<const QBaseModule *>> m_keptBy;
    // What the modules that list their own answer use (QBaseModule::listUsedIos);
    // the others are asked IO by IO.
    QSet<const QBaseIo *> m_usedByModules;
    QVector<QBaseModule *> m_asked;

    bool isKeptByOtherModule(const QBaseIo *io) const;
    bool isUsedByModule(QBaseIo *io) const;
};

#endif // MYIOUSAGEINDEX_H
