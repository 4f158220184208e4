#ifndef MAINWINDOW_TREE_UTIL_H
#define MAINWINDOW_TREE_UTIL_H

#include <QList>

class MyOifManager;
class QBaseIo;
class QBaseLink;
class QRegulationLink;

// Walks over the links of an installation for the tree edits: every link of
// every IO of every module, of the variables and system variables (their
// on-change links), of the clocks and of the periodic events.
namespace TreeLinks {

QList<QBaseLink *> all(const MyOifManager *oif);
// Whether some link outputs to `object` (an IO, group, variable, scene,
// zone, system variable or notification).
bool reach(const MyOifManager *oif, const void *object);
// Whether some link outputs to the IO or has it in a condition.
bool useIo(const MyOifManager *oif, QBaseIo *io);
bool contains(const MyOifManager *oif, const QBaseLink *link);
bool containsRegulation(const MyOifManager *oif, const QRegulationLink *link);
// Whether the IO (any kind, variables included) is still in the installation.
bool containsIo(const MyOifManager *oif, const QBaseIo *io);

} // namespace TreeLinks

#endif // MAINWINDOW_TREE_UTIL_H
