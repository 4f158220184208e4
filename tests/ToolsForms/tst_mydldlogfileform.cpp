// The log download against the master simulator: the master serves its log
// with its file manager, then reports its start-up.
#include <QProgressBar>
#include <QtTest>

#include "logcapture.h"
#include "mastertoolfixture.h"
#include "mydldlogfileform.h"
#include "mytaskbarbutton.h"
#include "scriptedprompts.h"

using E = MyFrameDecEnum;

class TestMyDldLogFileForm : public QObject {
    Q_OBJECT

    MasterToolFixture f;
    const QByteArray m_log = QByteArray("SQLite format 3\0", 16) + QByteArray(70000, 'L');

    MyDldLogFileForm *makeDialog(ScriptedPrompts &prompts)
    {
        auto *dialog = new MyDldLogFileForm(nullptr, f.engine.data(), f.file, &prompts);
        dialog->setFileServerPort(f.dataPort);
        return dialog;
    }
    // A download whose every transfer frame fails with that error, once it
    // has ended; null when it does not end.
    MyDldLogFileForm *runWithFailingTransfer(MyTreatComPc::ComError error, ScriptedPrompts &prompts)
    {
        f.engine->failingCommand = E::COASKDATA;
        f.engine->failure = error;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        dialog->show();
        return MasterToolFixture::waitEnd(dialog.data(), 10000) ? dialog.take() : nullptr;
    }
    // The dialog closes itself after a download that went well.
    static bool waitClosed(QWidget *d, int ms = 30000)
    {
        return QTest::qWaitFor([d] { return !d->isVisible(); }, ms);
    }

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init()
    {
        QVERIFY(f.setUp());
        QFile log(f.masterData->filePath(QStringLiteral("logstatus.db")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(m_log);
    }
    void cleanup() { f.tearDown(); }

    void fetchesTheLogAndClosesItself()
    {
        LogCapture log;
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        dialog->show();
        QVERIFY(waitClosed(dialog.data()));
        QFile fetched(MyDldLogFileForm::logFilePath());
        QVERIFY(fetched.open(QIODevice::ReadOnly));
        QCOMPARE(fetched.readAll(), m_log);
        const QStringList shown = MasterToolFixture::rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral("    Done.")), qPrintable(shown.join('\n')));
        QCOMPARE(shown.last(), QStringLiteral("File transfered with success."));
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(!dialog->taskbarProgress()->isVisible());
        // the transfer's progress is in the log, as a support reader expects
        QVERIFY(log.containsPart(QStringLiteral(" read :")));
        QVERIFY(log.containsPart(QStringLiteral(" on :  %1").arg(m_log.size())));
        // Nothing is asked of the master but the file.
        QVERIFY(f.framesOf(E::COSETDATA).isEmpty());
    }

    // The end report's warnings and the refusal of an unreadable
    // application belong to the send: here only the end counts.
    void startupReportsOfTheDownload()
    {
        LogCapture log;
        using R = SimMasterModule::Report;
        QByteArray end(1, char(35));
        end += QByteArray(7, '\0') + QByteArray("\x00\x00\x00\x04" "abc\0", 8) + QByteArray(4, 'x');
        f.masterModule->startupReports = {R{E::CONACK, QByteArray(1, char(E::ERRBADAPP)) + QByteArray(8, 'z')},
                                          R{E::COSENDTASK, QByteArray(1, char(13))}, R{E::COSENDTASK, end}};
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        dialog->show();
        QVERIFY(waitClosed(dialog.data()));
        const QStringList shown = MasterToolFixture::rows(dialog.data());
        const int wait = shown.indexOf(QStringLiteral("Waiting end of initialization..."));
        QVERIFY2(wait >= 0, qPrintable(shown.join('\n')));
        QCOMPARE(shown.mid(wait + 1, 2),
                 (QStringList{"    Send application to Ethernet modules...", "    Done."}));
    }

    void initialisationTimeOutIsAFailure()
    {
        LogCapture log;
        f.masterModule->startupReports.clear();
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        dialog->setInitWaitMs(200);
        dialog->show();
        QVERIFY(MasterToolFixture::waitEnd(dialog.data()));
        QTest::qWait(50);
        // The dialog stays open with its rows, as after any failure.
        QVERIFY(dialog->isVisible());
        QVERIFY(MasterToolFixture::rows(dialog.data())
                    .contains(QStringLiteral("    End of initialization's step not received from Master. Please "
                                             "check Master status.")));
        QVERIFY(dialog->taskbarProgress()->isStopped());
        QCOMPARE(dialog->taskbarProgress()->value(), 100);
    }

    void aDownloadThatCannotBeginIsAnError()
    {
        LogCapture log;
        // The target cannot be created: a directory holds its name.
        QVERIFY(QDir().mkpath(MyDldLogFileForm::logFilePath()));
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        dialog->show();
        QVERIFY(MasterToolFixture::waitEnd(dialog.data(), 5000));
        const QStringList shown = MasterToolFixture::rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral("    Error while sending application.")), qPrintable(shown.join('\n')));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->taskbarProgress()->isStopped());
    }

    // A busy master refuses to serve its log: the download fails and the
    // dialog stays open with its rows.
    void aBusyMasterFailsTheDownload()
    {
        LogCapture log;
        f.master->switches().answerBusy = true;
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        dialog->show();
        QVERIFY(MasterToolFixture::waitEnd(dialog.data(), 30000));
        const QStringList shown = MasterToolFixture::rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral("    Error while sending application.")), qPrintable(shown.join('\n')));
        QVERIFY(!shown.contains(QStringLiteral("File transfered with success.")));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->taskbarProgress()->isStopped());
    }

    void aFrameThatKeepsFailingEndsTheDownload()
    {
        LogCapture log;
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(runWithFailingTransfer(MyTreatComPc::ErrorTaskData, prompts));
        QVERIFY(dialog);
        QCOMPARE(f.engine->failedSends, MyDldLogFileForm::kMaxStepAttempts);
        const QStringList shown = MasterToolFixture::rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral("    ") + f.engine->getComErrorText(MyTreatComPc::ErrorTaskData)),
                 qPrintable(shown.join('\n')));
        QVERIFY(shown.contains(QStringLiteral("    Error while sending application.")));
    }

    // A master that does not answer ends the download with the time-out
    // rows, in the installer's language.
    void aTimeOutEndsWithRowsOfferedForTranslation()
    {
        struct Marked : QTranslator {
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                return QLatin1String(context) == QLatin1String("MyTransferStepForm")
                               && QLatin1String(source) == QLatin1String("Error while sending application.")
                           ? QStringLiteral("[translated] Error while sending application.")
                           : QString();
            }
        } marked;
        QCoreApplication::installTranslator(&marked);
        LogCapture log;
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(runWithFailingTransfer(MyTreatComPc::ErrorTaskNoAnswer, prompts));
        const QStringList shown = dialog ? MasterToolFixture::rows(dialog.data()) : QStringList();
        QCoreApplication::removeTranslator(&marked);
        QVERIFY(dialog);
        QCOMPARE(shown.mid(shown.size() - 2),
                 (QStringList{"No answer from master (timeout).", "[translated] Error while sending application."}));
        QVERIFY(log.containsPart(QStringLiteral("Fail to send frame :")));
        QVERIFY(dialog->isVisible());
    }

    void progressOfUnknownSizeKeepsTheBarBusy()
    {
        LogCapture log;
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBarRead"));
        bar->setRange(0, 0);
        dialog->cb_fileManager_progress(10, 0);
        QCOMPARE(bar->maximum(), 0);
        dialog->cb_fileManager_progress(50, 50);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 100);
    }

    void cancelAsksWhileItRuns()
    {
        LogCapture log;
        f.masterModule->startupReports.clear();
        ScriptedPrompts prompts;
        QScopedPointer<MyDldLogFileForm> dialog(makeDialog(prompts));
        dialog->show();
        prompts.answers << QMessageBox::No << QMessageBox::Yes;
        dialog->reject();
        QVERIFY(dialog->isVisible());
        dialog->reject();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(prompts.asked.size(), 2);
        QVERIFY(prompts.asked.first().endsWith(QStringLiteral("Master will not work.")));
    }
};

QTEST_MAIN(TestMyDldLogFileForm)
#include "tst_mydldlogfileform.moc"
