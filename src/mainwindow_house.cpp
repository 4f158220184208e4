#include "mainwindow.h"

#include "ToolsForms/myhousecreationform.h"
#include "mainwindow_objecteditors.h"
#include "myoifmanager.h"

// The floors and rooms editor; the installation is marked modified and the
// trees redrawn only when it is accepted.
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
    }
    form->deleteLater();
}
