#include "mydocshelper.h"

#include "qinisettings.h"
#include "ui_mydocwindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QSettings>
#include <QUrl>

namespace {

QString &docsPathOverride()
{
    static QString path;
    return path;
}

std::function<void(const QString &)> &fileOpener()
{
    static std::function<void(const QString &)> opener;
    return opener;
}

// The key of each topic in "doclist.ini", by topic value.
const char *const kDocKeys[] = {
    nullptr,      "taginput",   "cameraip",  "webradio",     "daligroup",  "cloud",     "cloudnotif",
    "cloudvoice", "odoorbird",  "ozw23201",  "modbustest",   "modbusdevice", "modbusjson", "modbuslua",
};

QString docKey(quint32 topic)
{
    if (topic == 0 || topic >= sizeof(kDocKeys) / sizeof(kDocKeys[0]))
        return QString();
    return QLatin1String(kDocKeys[topic]);
}

// The list is a plain file beside the program, not part of it: a value that
// climbs out of the documents directory, or names an absolute path, would
// hand the desktop any file of the machine, so it counts as no document.
bool staysInDocs(const QString &value) // a cleaned path
{
    if (value.isEmpty() || value == QLatin1String(".") || QDir::isAbsolutePath(value))
        return false;
    return value != QLatin1String("..") && !value.startsWith(QLatin1String("../"));
}

QString docFilePath(quint32 topic)
{
    const QString key = docKey(topic);
    if (key.isEmpty())
        return QString();
    const QString docs = MyDocsHelper::getDocsPath();
    const QString listPath = docs + QDir::separator() + QStringLiteral("doclist.ini");
    // The list names files, nothing else: one holding values that QSettings
    // would rebuild with Qt's stream readers is damaged and read as no list.
    QFile listFile(listPath);
    bool streamed = false;
    if (listFile.open(QIODevice::ReadOnly))
        QIniSettings::withoutStreamedValues(listFile.readAll(), &streamed);
    if (streamed) {
        qWarning().noquote() << listPath + " holds values that are not file names; no help document is opened";
        return QString();
    }
    const QSettings list(listPath, QSettings::IniFormat);
    if (!list.contains(key))
        return QString();
    const QString value = QDir::cleanPath(QDir::fromNativeSeparators(list.value(key).toString()));
    if (!staysInDocs(value))
        return QString();
    return docs + QDir::separator() + QDir::toNativeSeparators(value);
}

// The window of a document the desktop could not open: the help pages are
// plain HTML with one style sheet, which a text browser shows as they are,
// links between them included.
class MyDocWindow : public QDialog {
public:
    MyDocWindow(const QString &path, QWidget *parent) : QDialog(parent)
    {
        m_ui.setupUi(this);
        setAttribute(Qt::WA_DeleteOnClose);
        m_ui.textBrowser->setSource(QUrl::fromLocalFile(path));
        const QString title = m_ui.textBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? QFileInfo(path).fileName() : title);
    }

private:
    Ui::MyDocWindow m_ui;
};

QWidget *helpParent()
{
    // A window of a modal dialog's own is not blocked by it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// Without a program of the desktop for the file: an HTML page in a window
// of the program's own, any other document in a box that says where it is.
void showWithoutTheDesktop(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    const bool page = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    QWidget *window = nullptr;
    if (page && info.isFile() && info.isReadable()) {
        window = new MyDocWindow(path, helpParent());
    } else {
        auto *box = new QMessageBox(QMessageBox::Information, MyDocsHelper::tr("Help"),
                                    info.isFile() ? MyDocsHelper::tr("No program of this desktop opens the help "
                                                                     "document. It is:\n%1")
                                                        .arg(QDir::toNativeSeparators(path))
                                                  : MyDocsHelper::tr("The help document is missing. It belongs "
                                                                     "here:\n%1")
                                                        .arg(QDir::toNativeSeparators(path)),
                                    QMessageBox::Ok, helpParent());
        box->setObjectName(QStringLiteral("helpDocumentBox"));
        box->setTextInteractionFlags(Qt::TextSelectableByMouse);
        box->setAttribute(Qt::WA_DeleteOnClose);
        window = box;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// The desktop's launcher tells by its exit status whether it found a program
// for the file (xdg-open ends with 3 or 4 when it finds none); it may also run
// that program until it is closed, so it is not waited for. Its output goes
// nowhere, so a program it leaves running after this one ends writes into
// no closed pipe.
void launchOrShow(const QString &launcher, const QString &path)
{
    auto *process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto showInstead = [path](const QString &why) {
        qWarning().noquote() << "The desktop opens no " + path + " (" + why + "), the program shows it itself";
        showWithoutTheDesktop(path);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [process, showInstead](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        showInstead(process->errorString());
        process->deleteLater();
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, showInstead, path](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             showInstead(QStringLiteral("the launcher ended with %1").arg(code));
                         else
                             qDebug().noquote() << "The desktop opened " + path;
                         process->deleteLater();
                     });
    process->start(launcher, {QUrl::fromLocalFile(path).toString()});
}

QString &launcherOverride()
{
    static QString program;
    return program;
}

} // namespace

QString MyDocsHelper::getDocsPath()
{
    if (!docsPathOverride().isEmpty())
        return docsPathOverride();
    return QIniSettings::getDocsPath();
}

QString MyDocsHelper::getDocFilePath(const DocType &topic)
{
    return docFilePath(topic);
}

void MyDocsHelper::openFile(const QString &path)
{
    if (fileOpener()) {
        fileOpener()(path);
        return;
    }
    const QString launcher = launcherOverride().isEmpty()
                                 ? QStandardPaths::findExecutable(QStringLiteral("xdg-open"))
                                 : launcherOverride();
    if (!launcher.isEmpty()) {
        launchOrShow(launcher, path);
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    qWarning().noquote() << "The desktop opens no " + path + ", the program shows it itself";
    showWithoutTheDesktop(path);
}

void MyDocsHelper::setLauncher(const QString &program)
{
    launcherOverride() = program;
}

void MyDocsHelper::openDoc(const DocType &topic)
{
    const QString path = getDocFilePath(topic);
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

void MyDocsHelper::setDocsPathOverride(const QString &path)
{
    docsPathOverride() = path;
}

void MyDocsHelper::setFileOpener(std::function<void(const QString &)> opener)
{
    fileOpener() = std::move(opener);
}

void MyDocsHelper::cb_requestDoc_actionTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // a listed document missing from disk is still handed to the desktop,
    // which tells the user it cannot open it
    const QString path = docFilePath(action->data().toUInt());
    if (!path.isEmpty())
        openFile(path);
}
