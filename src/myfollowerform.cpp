/*
 * Lets the user pick the object that an output or a group is to follow. Both constructors first
 * collect the objects whose choice would close a loop, then list the remaining ones, with
 * m_candidates in the same order as the rows. Accepting turns the current row back into an object
 * through that shared order.
 */
#include "myfollowerform.h"
#include "ui_myfollowerform.h"

#include <QIcon>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "myoifmanager.h"

namespace {

// Every object that already follows one of `start`, directly or along a
// chain of followers (a group that follows passes it on to its members).
// Offering one of them would close a loop of followers.
QSet<const void *> followersOf(const QList<QBaseIo *> &start)
{
    // Both the result and the visited mark: beyond the start list, an object is queued only when
    // first seen, so the walk ends even if the stored data already holds a loop. With A leading to
    // group G of B and C, and B leading to D, the result is G, B, C and D.
    QSet<const void *> seen;
    QList<QBaseIo *> pending = start;
    while (!pending.isEmpty()) {
        const QBaseIo *io = pending.takeFirst();
        if (!io || !io->isFollower())
            continue;
        const MyAbstractObject follower = io->getFollowedObject();
        QList<QBaseIo *> next;
        if (QMemoObj *memo = follower.getMemo()) {
            if (seen.contains(memo))
                continue;
            // Groups are not offered as candidates; this entry keeps a group from being expanded
            // twice.
            seen.insert(memo);
            next = memo->getIoList();
        } else if (QBaseIo *followerIo = follower.getIo()) {
            next << followerIo;
        } else if (QVarObj *variable = follower.getVariable()) {
            next << variable;
        } else if (QVarSysObj *varSys = follower.getVarSys()) {
            next << varSys;
        }
        for (QBaseIo *candidate : next) {
            if (candidate && !seen.contains(candidate)) {
                seen.insert(candidate);
                pending << candidate;
            }
        }
    }
    return seen;
}

} // namespace

MyFollowerForm::MyFollowerForm(QWidget *parent, MyOifManager *installation, QBaseIo *output)
    : QDialog(parent), ui(new Ui::MyFollowerForm), m_oif(installation)
{
    ui->setupUi(this);
    ui->labelFollowed->setText(
        tr("Select the output followed by the output '%1':").arg(output ? output->getName() : QString()));
    QSet<const void *> excluded = followersOf({output});
    // The walk does not add its starting point by itself, so without this line the output could be
    // offered to itself.
    excluded.insert(output);
    fillCandidates(excluded);
}

MyFollowerForm::MyFollowerForm(QWidget *parent, MyOifManager *installation, QMemoObj *group)
    : QDialog(parent), ui(new Ui::MyFollowerForm), m_oif(installation)
{
    ui->setupUi(this);
    ui->labelFollowed->setText(
        tr("Select the output followed by the group '%1':").arg(group ? group->getName() : QString()));
    const QList<QBaseIo *> members = group ? group->getIoList() : QList<QBaseIo *>();
    QSet<const void *> excluded = followersOf(members);
    for (QBaseIo *member : members)
        excluded.insert(member);
    fillCandidates(excluded);
}

MyFollowerForm::~MyFollowerForm()
{
    delete ui;
}

void MyFollowerForm::fillCandidates(const QSet<const void *> &excluded)
{
    if (!m_oif)
        return;
    for (QBaseIo *io = m_oif->GetNextBaseIo(true); io; io = m_oif->GetNextBaseIo(false)) {
        if (!io->isFollower() && io->canFollow() && !excluded.contains(io))
            m_candidates.append(MyAbstractObject(io));
    }
    for (QVarSysObj *varSys : m_oif->getVarSysList()) {
        if (!varSys->isFollower() && !excluded.contains(varSys))
            m_candidates.append(MyAbstractObject(varSys));
    }
    for (QVarObj *variable : m_oif->getVariableList()) {
        if (!variable->isFollower() && !excluded.contains(variable))
            m_candidates.append(MyAbstractObject(variable));
    }
    // Rows are appended in the order of m_candidates; sorting or filtering the list alone would
    // make a row number pick another object.
    for (const MyAbstractObject &candidate : qAsConst(m_candidates))
        ui->listWidget->addItem(new QListWidgetItem(QIcon(candidate.getNodeIcon()), candidate.getNodeText()));
}

void MyFollowerForm::on_buttonBox_accepted()
{
    const int row = ui->listWidget->currentRow();
    // currentRow() is -1 when no row is current, for example in an empty list; m_chosen then stays
    // as it was.
    if (row >= 0 && row < m_candidates.size())
        m_chosen = m_candidates.at(row);
}
