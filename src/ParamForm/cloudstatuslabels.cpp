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
    return text.isEmpty() ? QStringLiteral("-") : QString::fromUtf8(text);
}

// What the module sends is shown as it stands: never taken for markup, and
// never escaped into entities that a plain label would show.
void showText(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}
} // namespace

void CloudStatusLabels::show(const MyCloudStatus &status) const
{
    initParamFormResources();
    showCloudState(enabled, status.getAllowed() == 1);
    showCloudState(registered, status.isRegistered());
    showCloudState(connected, status.isConnected());
    showText(name, QString::fromUtf8(MyCloudStatus::getServerType(status.getServer())));
    showText(uid, cloudTextOrDash(status.getOifUid()));
    showText(installId, cloudTextOrDash(status.getInstallId()));
    int code = 0;
    const QByteArray error = status.getError(code);
    showText(info, error.isEmpty() ? QStringLiteral("-")
                                   : QStringLiteral("%1 (Error code : %2)").arg(cloudTextOrDash(error)).arg(code));
}
