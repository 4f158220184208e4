#include "outputmoduleframe.h"

#include <QVersionNumber>

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "myframedec.h"
#include "myframedecenum.h"
#include "myvoiceassistantioconfigform.h"
#include "paramformprompts.h"

namespace OutputModuleFrame {

namespace {
constexpr int kTimesOffset = 2;
constexpr int kBytesPerOutput = 3;
} // namespace

void fillModuleBox(const ModuleBox &box, const QBaseModule *module)
{
    box.name->setText(module->getName());
    if (box.model)
        box.model->setText(module->getReferenceName());
    box.version->setText(module->getVersionInString());
    box.address->setText(module->getAddressInString(false));
}

void appendVoiceRow(QList<MyVoiceAssistantIoConfig> &rows, QBaseIo *io)
{
    if (MyVoiceAssistantIoConfig::isIoTypeCompatible(io->getTypeIo(), io->getTypeModuleOfParent()))
        rows.append(MyVoiceAssistantIoConfig(MyAbstractObject(io), *io->getParamVoiceControl()));
}

void embedInPage(QWidget *page, QWidget *widget)
{
    QLayout *layout = page->layout();
    if (!layout)
        layout = new QHBoxLayout(page);
    layout->addWidget(widget);
    layout->setContentsMargins(0, 0, 0, 0);
}

MyVoiceAssistantIoConfigForm *embedVoiceForm(QDialog *owner, QWidget *page, MyTreatComPc *engine,
                                             const QList<MyVoiceAssistantIoConfig> &rows)
{
    auto *form = new MyVoiceAssistantIoConfigForm(owner, engine ? engine->getOif() : nullptr, rows,
                                                  Qt::WindowFlags());
    embedInPage(page, form);
    return form;
}

void closeWithMessage(QDialog *dialog)
{
    ParamFormPrompts::current().critical(dialog, QCoreApplication::translate("OutputModuleFrame", "Error with module"),
                                         QCoreApplication::translate("OutputModuleFrame", "Please contact the support"));
    QMetaObject::invokeMethod(dialog, "close", Qt::QueuedConnection);
}

bool closeOnFirstMissing(QDialog *dialog, const QList<QPair<bool, QString>> &checks)
{
    for (const auto &check : checks) {
        if (check.first)
            continue;
        ParamFormPrompts::current().critical(dialog, QCoreApplication::translate("OutputModuleFrame", "Error"),
                                             check.second);
        QMetaObject::invokeMethod(dialog, "close", Qt::QueuedConnection);
        return true;
    }
    return false;
}

void rejectWithLog(QDialog *dialog, const char *warning)
{
    qWarning() << warning;
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
}

QList<quint32> decodeOperatingTimes(const QByteArray &data, int outputs, bool *complete)
{
    QList<quint32> minutes;
    *complete = true;
    for (int i = 0; i < outputs; ++i) {
        const int at = kTimesOffset + kBytesPerOutput * i;
        if (data.size() - at < kBytesPerOutput) {
            *complete = false;
            break;
        }
        minutes.append(quint32(quint8(data.at(at))) | quint32(quint8(data.at(at + 1))) << 8
                       | quint32(quint8(data.at(at + 2))) << 16);
    }
    return minutes;
}

QString applyHelloVersion(const char *context, QBaseModule *module, const QByteArray &data)
{
    if (data.endsWith("LDR")) {
        module->setVersion(QVersionNumber(0));
        return QString();
    }
    if (data.size() < 4) {
        qWarning() << "Hello answer too short for a version:" << data.size() << "bytes";
        return QString();
    }
    const int newMajor = quint8(data.at(3));
    const QVersionNumber stored = module->getVersion();
    if (newMajor == (stored.segmentCount() ? stored.majorVersion() : 0))
        return QString();
    module->setVersion(QVersionNumber(newMajor));
    return QCoreApplication::translate(context, "%1Version changed:%2 %3 to %4")
        .arg(QStringLiteral("<font color = 'red'>"), QStringLiteral("</font>"), stored.toString(),
             QString::number(newMajor));
}

QString operatingTimeText(const char *context, quint32 minutes)
{
    const qint64 seconds = qint64(minutes) * 60;
    const int days = int(seconds / 86400);
    const int rest = int(seconds - qint64(days) * 86400);
    return QCoreApplication::translate(context, "%n days %2", "", days)
        .arg(QTime(0, 0).addSecs(rest).toString(Qt::TextDate));
}

bool isOperatingTimeAnswer(const MyFrameDec &frame)
{
    if (frame.getCommand() == MyFrameDecEnum::CONACK) {
        qDebug() << "NACK received, drop this frame";
        return false;
    }
    return frame.getCommand() == MyFrameDecEnum::COTIMEOUTPUT;
}

quint32 serialOf(const QBaseModule *module) { return module->getSerial(); }

bool askOperatingTimes(MyTreatComPc *engine, QBaseModule *module)
{
    if (!engine || !module || module->isVirtualModule())
        return false;
    engine->askTimeOutput(module);
    return true;
}

} // namespace OutputModuleFrame
