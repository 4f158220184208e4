#ifndef MYIOUSAGEINDEX_H
#define MYIOUSAGEINDEX_H

#include <QSet>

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
};

#endif // MYIOUSAGEINDEX_H
