#include "mainwindow.h"

#include "ToolsForms/myhousecreationform.h"
#include "ToolsForms/myscreenlayoutform.h"
#include "globalclass/qnodedata.h"
#include "mainwindow_objecteditors.h"
#include "myoifmanager.h"

namespace {

// At most this many names in a box, then how many more.
constexpr int kNamesShown = 20;

} // namespace

// The floors and rooms editor; the installation is marked modified and the
// trees redrawn only when it is accepted. New floors and rooms take the
// database pictures of their numbers, as after every other house edit. What
// was placed in a floor or room removed there is named, now in no room.
void MainWindow::cb_editRoomStage()
{
    if (!m_oif)
        return;
    auto *form = new MyHouseCreationForm(this, &m_oif->getHouseLayout(), m_oif);
    form->setModal(true);
    if (ObjectEditors::run(this, form) == QDialog::Accepted) {
        m_oif->setModified(true);
        drawRoomTree();
        drawTrees();
        ObjectEditors::matchDatabaseImages(m_oif);
        QStringList names = form->leftInNoRoom();
        if (!names.isEmpty()) {
            if (names.size() > kNamesShown) {
                const int more = names.size() - kNamesShown;
                names = names.mid(0, kNamesShown);
                names << tr("and %n more", nullptr, more);
            }
            //: %1 will be replaced by the objects that were placed in the floors and rooms removed, one a line
            m_dialogs->information(this, tr("Information"),
                                   tr("Their floor or room was removed, these are now in no room:\n%1")
                                       .arg(names.join(QLatin1Char('\n'))));
        }
    }
    form->deleteLater();
}

// What a touch screen shows; the installation counts as changed whenever the
// dialog is accepted, whatever was edited. Only the nodes that stand for a
// touch screen's own inputs, sensors and IR receivers open it.
void MainWindow::cb_screenLayout()
{
    QNodeData *node = nodeOfAction(sender());
    QBaseIo *io = nullptr;
    if (!m_oif || !node || !QList<int>{3, 11, 12}.contains(node->getNodeType()) || !node->getData(&io))
        return;
    auto *form = new MyScreenLayoutForm(this, io, m_oif, m_dialogs);
    form->setModal(true);
    if (ObjectEditors::run(this, form) == QDialog::Accepted)
        m_oif->setModified(true);
    delete form;
}
