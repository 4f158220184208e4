#ifndef FLASHERMASTER_H
#define FLASHERMASTER_H

// What the simulated master answers to the system status scan, and the
// window's parts the updater's tests read back.
#include <QLabel>
#include <QTreeWidgetItem>

#include "../mastertoolfixture.h"
#include "containers/myntpinfo.h"
#include "globalclass/myappinformation.h"
#include "globalclass/qnodedata.h"
#include "myflasherdiagnotreewidget.h"
#include "myflasherdialog.h"
#include "myflasherformview.h"
#include "qinisettings.h"
#include "status/mycloudstatus.h"

inline QByteArray pair(char first, char second) { return QByteArray(1, first) + second; }

inline QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    write(out);
    return bytes;
}

inline QString labelText(QWidget *view, const char *name) { return view->findChild<QLabel *>(name)->text(); }

inline QTreeWidgetItem *nodeOf(QTreeWidgetItem *group, quint32 serial)
{
    for (int i = 0; i < group->childCount(); ++i) {
        const auto *data = group->child(i)->data(0, MyFlasherDiagnoTreeWidget::kDataRole).value<QNodeData *>();
        if (data && data->getModuleSerial() == serial)
            return group->child(i);
    }
    return nullptr;
}

// A firmware file of that version for an STM32 module, in the firmware
// folder where the updater looks; its bytes, empty when it cannot be written.
inline QByteArray stm32Firmware(const QBaseModule *module, int version)
{
    QByteArray image(256 + 3 * 700 + 100, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 3);
    QFile file(QIniSettings::getFirmwarePath() + "/" + module->getReferenceName()
               + QStringLiteral("-OS-STM32-v%1-x.bin").arg(version));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return QByteArray();
    return image;
}

// The scan of the window's opening has ended, well or not.
inline bool flasherScanEnded(MyFlasherDialog &dialog)
{
    return QTest::qWaitFor([&] { return dialog.view()->statusLabel()->text() == QLatin1String("Done.")
                                        || dialog.view()->statusLabel()->styleSheet() == QLatin1String("color: red"); },
                           60000);
}

// The master's application, clock and NTP, and its own version, cloud and
// address as a module; gives the master's type byte.
inline quint8 cannedFlasherMaster(MasterToolFixture &fx, const QDateTime &clock)
{
    SimCannedAnswers &canned = fx.master->cannedAnswers();
    const quint8 masterType = quint8(MyOvComDevice::MODOHUV02);
    MyAppInformation app;
    app.setName(QStringLiteral("Villa"));
    app.setVersion(QVersionNumber(3, 1));
    app.setDate(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    canned.add(0, MyFrameDecEnum::COASKDATA, pair(char(masterType), char(1)), MyFrameDecEnum::CODATA,
               pair(char(masterType), char(2)) + streamed([&](QDataStream &s) { s << app; }));
    canned.add(0, MyFrameDecEnum::COASKTIME, QByteArray(), MyFrameDecEnum::COTIME, clock.toString(QStringLiteral("yyMMddHHmmss")).toLatin1());
    MyNtpInfo ntp;
    ntp.setEnabled(true);
    ntp.setSynchronised(true);
    ntp.setTimeZone("Europe/Brussels");
    canned.add(0, MyFrameDecEnum::COASKDATA, pair(char(masterType), char(5)), MyFrameDecEnum::CODATA,
               pair(char(masterType), char(6)) + streamed([&](QDataStream &s) { s << ntp; }));
    const quint32 serial = fx.masterInOif->getSerial();
    canned.add(serial, MyFrameDecEnum::COASKVERSION, QByteArray(), MyFrameDecEnum::COVERSION, "2.5.0");
    MyCloudStatus cloud;
    cloud.setAllowed(1);
    cloud.setRegistered(true);
    cloud.setConnected(true);
    canned.add(serial, MyFrameDecEnum::COASKDATA, pair(char(82), char(19)), MyFrameDecEnum::CODATA,
               pair(char(82), char(21)) + streamed([&](QDataStream &s) { s << cloud; }));
    canned.add(serial, MyFrameDecEnum::COETH, QByteArray(1, char(4)), MyFrameDecEnum::COETH,
               QByteArray::fromHex("0301c0a8010affffff00"));
    return masterType;
}

#endif // FLASHERMASTER_H
