/*
 * Turns a label into a drop target that shows a hot or cold thermometer and hands a dropped
 * profile to the day model carried in the drag payload, as heating or cooling according to the
 * frame type set beforehand.
 */
#include "mytemperaturesensorframe.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>

#include "mytemperaturemimedata.h"
#include "mytemperatureprofilemodel.h"

MyTemperatureSensorFrame::MyTemperatureSensorFrame(QWidget *parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void MyTemperatureSensorFrame::setFrameType(const FrameType &type)
{
    m_frameType = type;
    QString path;
    if (type == HeatingFrame)
        path = QStringLiteral(":/PrgIcons/ThermometerHot");
    else if (type == CoolingFrame)
        path = QStringLiteral(":/PrgIcons/ThermometerCold");
    setPixmap(QPixmap(path).scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    setAlignment(Qt::AlignCenter);
}

void MyTemperatureSensorFrame::dragEnterEvent(QDragEnterEvent *event)
{
    // The text format only lets the drag in; dropData checks the payload's real type, so plain
    // text from elsewhere is accepted here and then ignored.
    if (event->mimeData() && event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

void MyTemperatureSensorFrame::dropEvent(QDropEvent *event)
{
    dropData(event->mimeData());
}

void MyTemperatureSensorFrame::dropData(const QMimeData *data)
{
    const auto *payload = qobject_cast<const MyTemperatureMimeData *>(data);
    if (!payload || !payload->getProfileModel())
        return;
    QExplicitlySharedDataPointer<MyTempProfileItem> profile = payload->getProfile();
    if (!profile)
        return;
    if (m_frameType == HeatingFrame)
        payload->getProfileModel()->loadHeatingProfile(profile);
    else if (m_frameType == CoolingFrame)
        payload->getProfileModel()->loadCoolingProfile(profile);
}
