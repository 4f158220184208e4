#include "myprogramlog.h"

#include "qinisettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

const char *const kTimeFormat = "yyyyMMdd-HHmmss";

QFile &logFile()
{
    static QFile file;
    return file;
}

// Lines from worker threads must never interleave, and the file object is
// shared: one lock covers formatting targets and writes.
QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

const char *prefixFor(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "Debug: ";
    case QtInfoMsg: return "Info: ";
    case QtWarningMsg: return "Warning: ";
    case QtCriticalMsg: return "Critical: ";
    case QtFatalMsg: return "Fatal: ";
    }
    return nullptr;
}

} // namespace

QString MyProgramLog::fileNameFor(const QString &dir, const QDateTime &start)
{
    return dir + QDir::separator() + QStringLiteral("brisalto") + QStringLiteral("-log-")
        + start.toString(QLatin1String(kTimeFormat)) + QStringLiteral(".log");
}

QString MyProgramLog::defaultLogDir()
{
    return QIniSettings::getLogPath();
}

bool MyProgramLog::open(const QString &path)
{
    QMutexLocker lock(&logMutex());
    QFile &file = logFile();
    if (file.isOpen())
        file.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void MyProgramLog::close()
{
    QMutexLocker lock(&logMutex());
    QFile &file = logFile();
    if (file.isOpen()) {
        file.flush();
        file.close();
    }
}

bool MyProgramLog::isOpen()
{
    QMutexLocker lock(&logMutex());
    return logFile().isOpen();
}

QString MyProgramLog::filePath()
{
    QMutexLocker lock(&logMutex());
    return logFile().fileName();
}

QString MyProgramLog::formatLine(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message, const QDateTime &when)
{
    const char *prefix = prefixFor(type);
    if (!prefix)
        return QString();
    const QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName()
                                      : QString();
    const QString function = context.function ? QString::fromUtf8(context.function) : QString();
    const QString text = QString::fromLocal8Bit(message.toLocal8Bit());
    return QLatin1String(prefix)
        + QStringLiteral("%1: %2:%3: %4 %5\n")
              .arg(when.toString(QLatin1String(kTimeFormat)), file)
              .arg(context.line)
              .arg(function, text);
}

void MyProgramLog::messageHandler(QtMsgType type, const QMessageLogContext &context,
                                  const QString &message)
{
    const QString line = formatLine(type, context, message, QDateTime::currentDateTime());
    if (line.isEmpty())
        return;
    QMutexLocker lock(&logMutex());
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stderr);
    std::fflush(stderr);
    QFile &file = logFile();
    if (file.isOpen()) {
        QTextStream out(&file);
        out << line;
        out.flush();
    }
    if (type == QtFatalMsg) {
        if (file.isOpen()) {
            file.flush();
            file.close();
        }
        std::abort();
    }
}

void MyProgramLog::install()
{
    qSetMessagePattern(QStringLiteral("%{file}(%{line}): %{message}"));
    qInstallMessageHandler(&MyProgramLog::messageHandler);
}
