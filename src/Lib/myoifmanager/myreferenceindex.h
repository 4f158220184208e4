#ifndef MYREFERENCEINDEX_H
#define MYREFERENCEINDEX_H

#include <QHash>
#include <QList>
#include <QVector>

#include "myreferencecheck.h"

class MyOifManager;
class QBaseIo;
class QBaseModule;

// Every reference the reference check walks (MyReferenceCheck::references),
// walked once, with where each object is named and what each IO or module
// holds, so that the questions of the installation's changes read a few
// rows instead of walking it again. Valid until the installation changes;
// the installation keeps one (MyOifManager::referenceIndex) and makes it
// again after every change.
class MyReferenceIndex
{
public:
    using Finding = MyReferenceCheck::Finding;

    explicit MyReferenceIndex(MyOifManager &oif);

    // In table order, as MyReferenceCheck::references gives them.
    const QList<Finding> &all() const { return m_all; }
    // In table order, each once: the references whose `address` is one of
    // `named`, those the IO holds (holderIo) and those the module's IOs,
    // links and records hold (holderModule). Null leaves a holder out.
    QList<Finding> select(const QVector<quintptr> &named, const QBaseIo *holderIo = nullptr,
                          const QBaseModule *holderModule = nullptr) const;

private:
    QList<Finding> m_all;
    QHash<quintptr, QVector<int>> m_byAddress;
    QHash<const QBaseIo *, QVector<int>> m_byHolderIo;
    QHash<const QBaseModule *, QVector<int>> m_byHolderModule;
};

#endif // MYREFERENCEINDEX_H
