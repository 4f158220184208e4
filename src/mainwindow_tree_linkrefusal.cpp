// Links the installation file cannot give back are refused where the
// installer makes them, with the reason, rather than lost on the next open.
#include "mainwindow.h"

#include "IoObj/qbaseio.h"
#include "mainwindowdialogs.h"
#include "myoifmanager_linkfactory.h"

bool MainWindow::refuseLinkTheFileLoses(const QBaseIo *input, int outputKind)
{
    if (!input)
        return false;
    const OifLinkFactory::FileRefusal refusal =
        OifLinkFactory::fileRefusal(input->getTypeIo(), OifLinkFactory::OutputKind(outputKind));
    if (!refusal.refused)
        return false;
    m_dialogs->warning(this, tr("Error"),
                       tr("%1 can not be linked to this output: the installation file could not keep the link.")
                           .arg(input->getIoText(false, m_settings.getSerialHexa(), false)));
    return true;
}
