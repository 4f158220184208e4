#include "cloudstatuslabels.h"

#include <QIcon>
#include <QLabel>

#include "paramformresources.h"
#include "status/mycloudstatus.h"

namespace {
void showCloudState(QLabel *label, bool on)
{
    label->setPixmap(QIcon(on ? StateIcon::yes() : StateIcon::no()).pixmap(16, 16));
}

QString cloudTextOrDash(const QByteArray &text)
{
    return text.isEmpty() ? QStringLiteral("-") : QString::fromUtf8(text).toHtmlEscaped();
}
} // namespace

void CloudStatusLabels::show(const MyCloudStatus &status) const
{
    initParamFormResources();
    showCloudState(enabled, status.getAllowed() == 1);
    showCloudState(registered, status.isRegistered());
    showCloudState(connected, status.isConnected());
    name->setText(QString::fromUtf8(MyCloudStatus::getServerType(status.getServer())).toHtmlEscaped());
    uid->setText(cloudTextOrDash(status.getOifUid()));
    installId->setText(cloudTextOrDash(status.getInstallId()));
    int code = 0;
    const QByteArray error = status.getError(code);
    info->setText(error.isEmpty() ? QStringLiteral("-")
                                  : QStringLiteral("%1 (Error code : %2)").arg(cloudTextOrDash(error)).arg(code));
}
