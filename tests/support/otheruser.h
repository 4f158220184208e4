#ifndef OTHERUSER_H
#define OTHERUSER_H

// A test row run again as a user who is not root: the suite runs as root,
// which may write where an installer may not.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <unistd.h>

namespace OtherUser {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr int kCannotDrop = 126;

// A child process that runs as "nobody", with none of our groups.
class Process : public QProcess
{
protected:
    void setupChildProcess() override
    {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
            ::_exit(kCannotDrop);
    }
};

enum class Result { Passed, Failed, Unavailable };

// Runs the current test function at the current row again in a child
// process of this test as "nobody", with a home and temporary folder of its
// own that is removed afterwards; `output` gets what the child printed.
inline Result runAgainAsNobody(QByteArray *output)
{
    QTemporaryDir home;
    if (!home.isValid() || chown(QFile::encodeName(home.path()).constData(), kNobody, kNogroup) != 0)
        return Result::Unavailable;
    Process child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    // a copy in that home: the test's own folder may be one only root can
    // enter (a clone made in a private temporary folder)
    const QString program = home.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program)
        || !QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther))
        return Result::Unavailable;
    child.start(program, {row.isEmpty() ? function : function + ':' + row});
    const bool ended = child.waitForFinished(120000);
    *output = child.readAll();
    if (!ended)
        return Result::Failed;
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kCannotDrop)
        return Result::Unavailable;
    // the row ran there, and passed
    const QRegularExpression passed(QStringLiteral("^PASS   : \\w+::%1\\(").arg(function),
                                    QRegularExpression::MultilineOption);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                   && passed.match(QString::fromUtf8(*output)).hasMatch()
               ? Result::Passed
               : Result::Failed;
}

} // namespace OtherUser

// As root: runs the row again as "nobody" and ends it with the child's
// result (skipped where no other user can be had). As another user it does
// nothing: the row goes on here.
#define RUN_AS_OTHER_USER()                                                                                      \
    do {                                                                                                         \
        if (getuid() == 0) {                                                                                     \
            QByteArray childOutput;                                                                              \
            const OtherUser::Result childResult = OtherUser::runAgainAsNobody(&childOutput);                     \
            if (childResult == OtherUser::Result::Unavailable)                                                   \
                QSKIP("no other user can be had here");                                                          \
            QVERIFY2(childResult == OtherUser::Result::Passed, childOutput.constData());                         \
            return;                                                                                              \
        }                                                                                                        \
    } while (false)

#endif // OTHERUSER_H
