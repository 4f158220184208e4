#include "mydocshelper.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

const char *keyOf(MyDocsHelper::DocType type)
{
    static const char *const kKeys[] = {nullptr,      "taginput",  "cameraip",   "webradio",    "daligroup",
                                        "cloud",      "cloudnotif", "cloudvoice", "odoorbird",  "ozw23201",
                                        "modbustest", "modbusdevice", "modbusjson", "modbuslua"};
    const int index = int(type);
    return index > 0 && index < int(sizeof kKeys / sizeof kKeys[0]) ? kKeys[index] : nullptr;
}

} // namespace

QString MyDocsHelper::getDocsPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("docs");
}

QString MyDocsHelper::getDocFilePath(const DocType &type)
{
    const char *key = keyOf(type);
    if (!key)
        return QString();
    const QSettings list(getDocsPath() + QDir::separator() + QStringLiteral("doclist.ini"), QSettings::IniFormat);
    const QString name = QString::fromLatin1(key);
    if (!list.contains(name))
        return QString();
    return getDocsPath() + QDir::separator() + list.value(name).toString();
}

void MyDocsHelper::openFile(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MyDocsHelper::openDoc(const DocType &type)
{
    const QString path = getDocFilePath(type);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        openFile(path);
}

MyDocsHelper::DocType MyDocsHelper::validateDocType(quint8 value, bool *ok)
{
    const bool valid = value >= DocTagInput && value <= DocModbusLua;
    if (ok)
        *ok = valid;
    return valid ? DocType(value) : DocNone;
}

void MyDocsHelper::cb_requestDoc_actionTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = getDocFilePath(DocType(quint8(action->data().toUInt())));
    if (!path.isEmpty())
        openFile(path);
}
