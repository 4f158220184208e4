#include "mainwindow.h"

#include "ToolsForms/myhousecreationform.h"
#include "ToolsForms/myscreenlayoutform.h"
#include "globalclass/qnodedata.h"
#include "mainwindow_objecteditors.h"
#include "myoifmanager.h"

// The floors and rooms editor; the installation is marked modified and the
// trees redrawn only when it is accepted. New floors and rooms take the
// database pictures of their numbers, as after every other house edit.
void MainWindow::cb_editRoomStage()
{
    if (!m_oif)
        return;
    auto *form = new MyHouseCreationForm(this, &m_oif->getHouseLayout(), m_oif, m_dialogs);
    form->setModal(true);
    if (ObjectEditors::run(this, form) == QDialog::Accepted) {
        m_oif->setModified(true);
        drawRoomTree();
        drawTrees();
        ObjectEditors::matchDatabaseImages(m_oif);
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
