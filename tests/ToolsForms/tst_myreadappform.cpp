// Reading the installation back from the simulated master: by file transfer
// from newer masters, by one COASKDATA answer from older ones.
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

#include "../OHOVIZ/hovizimagedb.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "logcapture.h"
#include "mastertoolfixture.h"
#include "myreadappform.h"
#include "scriptedprompts.h"
#include "simapplicationanswer.h"

using E = MyFrameDecEnum;

class TestMyReadAppForm : public QObject {
    Q_OBJECT

    MasterToolFixture f;

    QByteArray demo() const
    {
        QFile file(f.file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A master of that version holding the demo installation for a file transfer.
    bool holdsTheDemo(const QVersionNumber &version)
    {
        f.master->setMasterVersion(version);
        QFile stored(f.masterData->filePath(QStringLiteral("dudeva.oif")));
        return stored.open(QIODevice::WriteOnly) && stored.write(demo()) == demo().size();
    }
    // The serials, names and IO counts of an installation's modules, in order.
    static QStringList modulesOf(const MyOifManager &oif)
    {
        QStringList out;
        for (QBaseModule *m : oif.getModuleList())
            out << QStringLiteral("%1 %2 %3").arg(m->getSerial(), 8, 16).arg(m->getName()).arg(m->getIoCount());
        return out;
    }
    // Runs a read into `target` until the dialog closes; its result.
    int runRead(MyOifManager &target, ScriptedPrompts &prompts, int ms = 20000)
    {
        MyReadAppForm dialog(nullptr, &target, f.engine.data(), &prompts);
        dialog.setFileServerPort(f.dataPort);
        dialog.show();
        if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, ms))
            return -1;
        return dialog.result();
    }

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void readsBackByFileTransfer()
    {
        LogCapture log;
        QVERIFY(holdsTheDemo(QVersionNumber(17, 7, 0)));
        ScriptedPrompts prompts;
        MyOifManager target;
        QCOMPARE(runRead(target, prompts), int(QDialog::Accepted));
        QVERIFY(prompts.told.isEmpty());
        QCOMPARE(modulesOf(target), modulesOf(*f.oif));
        QVERIFY(f.framesOf(E::COASKDATA).size() >= 1);
        MyReadAppForm later(nullptr, &target, f.engine.data(), &prompts);
        QVERIFY(QFile::exists(later.tmpFilePath()));
        QVERIFY(later.removeTmpFile());
        QVERIFY(!later.removeTmpFile());
        QVERIFY(log.contains(QStringLiteral("No file to remove")));
    }

    // The read installation's LCD push-button tiles come with their pictures
    // found in this computer's images database.
    void readPicturesAreLinkedToTheImagesDatabase()
    {
        LogCapture log;
        HovizImageDb db;
        const quint32 on = db.add(QStringLiteral("lamp_on.bmp"), QSize(2, 2));
        const quint32 off = db.add(QStringLiteral("lamp_off.bmp"), QSize(2, 2));
        auto *lcd = dynamic_cast<QHovizModule *>(
            f.addModule(QBaseModuleDefs::TypeOhoviz01, 0x10, QVersionNumber(2)));
        QVERIFY(lcd);
        auto *button = static_cast<QHovizOutIo *>(lcd->getOutputIo(0));
        button->setHovizOutType(QHovizOutIo::OutPictures);
        button->setPictureList({});
        button->addPicture(QStringLiteral("lamp_on.bmp"));
        button->addPicture(QStringLiteral("lamp_off.bmp"));
        f.master->setMasterVersion(QVersionNumber(17, 7, 0));
        MyOifFileReader writer(f.oif.data());
        QVERIFY(writer.saveOifToDisk(f.masterData->filePath(QStringLiteral("dudeva.oif")), false, true, false));

        ScriptedPrompts prompts;
        MyOifManager target;
        QCOMPARE(runRead(target, prompts), int(QDialog::Accepted));
        auto *read = dynamic_cast<QHovizModule *>(target.getModuleBySerial(lcd->getSerial()));
        QVERIFY(read);
        const auto *readButton = static_cast<QHovizOutIo *>(read->getOutputIo(0));
        QCOMPARE(readButton->getDbImageId1(), on);
        QCOMPARE(readButton->getDbImageId2(), off);
    }

    // The master holds a module this build does not know (the demo's third
    // module with an unknown type): a warning asks before it is dropped.
    void anUnhandledModuleIsAWarningQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("Yes: read without it") << int(QMessageBox::Yes) << int(QDialog::Accepted);
        QTest::newRow("No: no read") << int(QMessageBox::No) << int(QDialog::Rejected);
    }
    void anUnhandledModuleIsAWarningQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, result);
        LogCapture log;
        QList<QByteArray> lines = demo().split('\n');
        const int modules = lines.indexOf("Modules\r");
        QVERIFY(modules > 0);
        QByteArray &third = lines[modules + 4];
        QVERIFY2(third.endsWith("Dimmer\r"), third.constData());
        third.replace(14, 2, "c8");   // the type, byte 7 of the record
        f.master->setMasterVersion(QVersionNumber(1, 9));
        f.master->setApplicationAnswer(E::CODATA, simApplicationAnswer("demo.oif", lines.join('\n')));
        ScriptedPrompts prompts;
        prompts.answers = {QMessageBox::StandardButton(answer)};
        MyOifManager target;
        QCOMPARE(runRead(target, prompts), result);
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY2(prompts.asked.first().endsWith("\nDo you want to remove this module from your application ?"),
                 qPrintable(prompts.asked.first()));
        QCOMPARE(prompts.askedIcons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(prompts.askedButtons.first(), QMessageBox::Yes | QMessageBox::No);
        if (result == QDialog::Accepted)
            QCOMPARE(target.getModuleList().size(), f.oif->getModuleList().size() - 1);
    }

    void readsBackByOneFrame_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("17.6: compressed") << "17.6.9" << true;
        QTest::newRow("1.10: compressed") << "1.10" << true;
        QTest::newRow("1.9: the file itself") << "1.9" << false;
    }
    void readsBackByOneFrame()
    {
        QFETCH(QString, version);
        QFETCH(bool, compressed);
        LogCapture log;
        f.master->setMasterVersion(QVersionNumber::fromString(version));
        f.master->setApplicationAnswer(E::CODATA,
                                       simApplicationAnswer("demo.oif", compressed ? qCompress(demo()) : demo()));
        ScriptedPrompts prompts;
        MyOifManager target;
        QCOMPARE(runRead(target, prompts), int(QDialog::Accepted));
        QCOMPARE(modulesOf(target), modulesOf(*f.oif));
        const QList<MyFrameDec> asked = f.framesOf(E::COASKDATA);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().getData(), QByteArray::fromHex("5202"));
    }

    void refusedOrDamagedAnswers_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("told");
        QByteArray hugeSize = qCompress(QByteArray(64, 'a'));
        hugeSize[0] = char(0x7F); // declares far more than the stream can give
        QByteArray cutShort = simApplicationAnswer("demo.oif", QByteArray(400, 'x'));
        cutShort.chop(300);
        QTest::newRow("no application") << int(E::CONACK) << QByteArray(1, char(14)) << "No application in the OHUV !";
        QTest::newRow("another refusal") << int(E::CONACK) << QByteArray(1, char(5)) << "Unable to read OIF file !";
        QTest::newRow("size the data cannot give")
            << int(E::CODATA) << simApplicationAnswer("demo.oif", hugeSize) << "Unable to read OIF file !";
        QTest::newRow("content past the frame") << int(E::CODATA) << cutShort << "Unable to read OIF file !";
    }
    void refusedOrDamagedAnswers()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QString, told);
        LogCapture log;
        f.master->setMasterVersion(QVersionNumber(17, 2));
        f.master->setApplicationAnswer(command, data);
        ScriptedPrompts prompts;
        MyOifManager target;
        QCOMPARE(runRead(target, prompts), int(QDialog::Rejected));
        QCOMPARE(prompts.told, QStringList{told});
    }

    void aMasterThatNeverAnswersEndsTheRead()
    {
        LogCapture log;
        f.master->setMasterVersion(QVersionNumber(17, 2));
        ScriptedPrompts prompts;
        MyOifManager target;
        QCOMPARE(runRead(target, prompts, 60000), int(QDialog::Rejected));
        QCOMPARE(prompts.told, QStringList{"Unable to read OIF file !"});
    }

    // The refusals of a busy master are no version: the read ends when the
    // question runs out of time, without asking for the application.
    void aBusyMasterEndsTheRead()
    {
        LogCapture log;
        f.master->switches().answerBusy = true;
        ScriptedPrompts prompts;
        MyOifManager target;
        QCOMPARE(runRead(target, prompts, 30000), int(QDialog::Rejected));
        QVERIFY(f.framesOf(E::COASKDATA).isEmpty());
        QVERIFY(target.getModuleList().isEmpty());
    }

    void aTransferThatCannotBeginEndsTheRead()
    {
        LogCapture log;
        f.master->setMasterVersion(QVersionNumber(18, 0));
        // The temporary file cannot be created: a directory holds its name.
        MyOifManager target;
        ScriptedPrompts prompts;
        {
            MyReadAppForm probe(nullptr, &target, nullptr, &prompts);
            QVERIFY(QDir().mkpath(probe.tmpFilePath()));
        }
        prompts.told.clear();
        QCOMPARE(runRead(target, prompts, 10000), int(QDialog::Rejected));
        QCOMPARE(prompts.told, QStringList{"Unable to read OIF file !"});
    }

    // A data channel that opens and then stays silent: the read has no time
    // limit of its own and waits for the master or the installer; Cancel
    // ends it and nothing is read into the installation.
    void aSilentTransferWaitsForCancel()
    {
        LogCapture log;
        QVERIFY(holdsTheDemo(QVersionNumber(17, 7, 0)));
        // the module's file manager takes the connection and sends nothing
        QWebSocketServer silent(QStringLiteral("FileManager"), QWebSocketServer::NonSecureMode);
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        int connections = 0;
        connect(&silent, &QWebSocketServer::newConnection, this, [&] {
            while (QWebSocket *s = silent.nextPendingConnection()) {
                s->setParent(&silent);
                ++connections;
            }
        });
        ScriptedPrompts prompts;
        MyOifManager target;
        MyReadAppForm dialog(nullptr, &target, f.engine.data(), &prompts);
        dialog.setFileServerPort(silent.serverPort());
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(connections, 1, 20000);
        QVERIFY(dialog.isVisible());
        QVERIFY(prompts.told.isEmpty());
        dialog.reject();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(target.getModuleList().isEmpty());
    }

    void lostLinkEndsTheRead_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("cutAt"); // the bus frame the master goes away at
        QTest::newRow("at the version") << "17.7" << 1;
        QTest::newRow("in the file transfer") << "17.7" << 2;
        QTest::newRow("at the one-frame read") << "17.2" << 2;
    }
    // The master going away ends the read at once with a message that says
    // so, whatever the step; nothing is read into the installation.
    void lostLinkEndsTheRead()
    {
        QFETCH(QString, version);
        QFETCH(int, cutAt);
        LogCapture log;
        f.master->setMasterVersion(QVersionNumber::fromString(version));
        f.master->setApplicationAnswer(E::CODATA, simApplicationAnswer("demo.oif", qCompress(demo())));
        QFile stored(f.masterData->filePath(QStringLiteral("dudeva.oif")));
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write(demo());
        stored.close();
        f.master->switches().closeAtFrame = cutAt;
        ScriptedPrompts prompts;
        MyOifManager target;
        // well within the retries of a frame
        QCOMPARE(runRead(target, prompts, 3000), int(QDialog::Rejected));
        QCOMPARE(prompts.told, QStringList{"The connection to the master was lost while reading the application."});
        QVERIFY(target.getModuleList().isEmpty());
    }

    void refusesWithoutConnection()
    {
        LogCapture log;
        f.engine->getOhuvPort()->disconnectPort(QString());
        QTRY_VERIFY(!f.engine->isConnected());
        ScriptedPrompts prompts;
        MyOifManager target;
        QCOMPARE(runRead(target, prompts, 2000), int(QDialog::Rejected));
        QCOMPARE(prompts.told, QStringList{"Please open a communication port."});
    }
};

QTEST_MAIN(TestMyReadAppForm)
#include "tst_myreadappform.moc"
