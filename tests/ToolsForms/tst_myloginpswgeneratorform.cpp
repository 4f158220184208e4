// The master login answer worked out by hand: the salt reply's parsing, the
// two hashes (checked against digests computed outside the program) and the
// secret fields masked and emptied on close.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "myloginpswgeneratorform.h"

class TestMyLoginPswGeneratorForm : public QObject {
    Q_OBJECT

    static QLineEdit *field(QWidget *form, const char *name) { return form->findChild<QLineEdit *>(name); }
    static QString text(QWidget *form, const char *name) { return field(form, name)->text(); }

private slots:
    void replyFillsTheFields_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("nonce");
        QTest::addColumn<QString>("salt");
        const QString kept = QStringLiteral("kept");
        QTest::newRow("complete") << "INFO:REQUESTSALT:USERNAME=user:NONCE=1204519286034217650:SALT=402117396:INFO"
                                  << "user" << "1204519286034217650" << "402117396";
        QTest::newRow("five parts") << "INFO:REQUESTSALT:USERNAME=user:NONCE=1:INFO" << kept << kept << kept;
        QTest::newRow("lower-case first") << "info:REQUESTSALT:USERNAME=u:NONCE=1:SALT=2:INFO" << kept << kept << kept;
        QTest::newRow("lower-case last") << "INFO:REQUESTSALT:USERNAME=u:NONCE=1:SALT=2:info" << kept << kept << kept;
        QTest::newRow("empty salt, no name part") << "INFO:REQUESTSALT:USERNAME:NONCE=5:SALT=:INFO" << kept << "5" << "";
        QTest::newRow("salt without equals, later key wins")
            << "INFO:REQUESTSALT:SALT:NONCE=1:NONCE=2=3:INFO" << kept << "2" << kept;
    }
    void replyFillsTheFields()
    {
        QFETCH(QString, reply);
        QFETCH(QString, user);
        QFETCH(QString, nonce);
        QFETCH(QString, salt);
        MyLoginPswGeneratorForm form;
        form.show();
        for (const char *name : {"lineEditUsername", "lineEditNonce", "lineEditSalt"})
            field(&form, name)->setText(QStringLiteral("kept"));
        field(&form, "lineEditRequestSalt")->setText(reply);
        QCOMPARE(text(&form, "lineEditUsername"), user);
        QCOMPARE(text(&form, "lineEditNonce"), nonce);
        QCOMPARE(text(&form, "lineEditSalt"), salt);
    }

    void passwordTakesTheFocusAfterAReply()
    {
        MyLoginPswGeneratorForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        field(&form, "lineEditRequestSalt")->setFocus();
        field(&form, "lineEditRequestSalt")
            ->setText(QStringLiteral("INFO:REQUESTSALT:USERNAME=user:NONCE=1:SALT=2:INFO"));
        QTRY_VERIFY(field(&form, "lineEditPassword")->hasFocus());
    }

    // Expected digests from Python's hashlib.
    void answerMatchesAnOutsideDigest_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("nonce");
        QTest::addColumn<QString>("stage1");
        QTest::addColumn<QString>("stage2");
        QTest::newRow("example") << "user" << "secret" << "402117396" << "1204519286034217650"
                                 << "" // not compared: only its length and case
                                 << "8fad6e6d0b69a787f887e79636d517990cee4179711f70656d340a2f52b7456c"
                                    "cd7cb721be0886d4f5be8155a0f8121ccc85764a78d3fec787c0d80dd45bb77c";
        QTest::newRow("all empty, percent in name")
            << "a%1b" << "" << "" << ""
            << "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
               "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"
            << "";
    }
    void answerMatchesAnOutsideDigest()
    {
        QFETCH(QString, user);
        QFETCH(QString, stage1);
        QFETCH(QString, stage2);
        QFETCH(QString, password);
        QFETCH(QString, salt);
        QFETCH(QString, nonce);
        MyLoginPswGeneratorForm form;
        field(&form, "lineEditUsername")->setText(user);
        field(&form, "lineEditPassword")->setText(password);
        field(&form, "lineEditSalt")->setText(salt);
        field(&form, "lineEditNonce")->setText(nonce);
        QTest::mouseClick(form.findChild<QPushButton *>("pushButtonGenLoginPsw"), Qt::LeftButton);

        const QRegularExpression hex(QStringLiteral("^[0-9a-f]{128}$"));
        QVERIFY(hex.match(text(&form, "lineEditShaStage1")).hasMatch());
        QVERIFY(hex.match(text(&form, "lineEditShaStage2")).hasMatch());
        if (!stage1.isEmpty())
            QCOMPARE(text(&form, "lineEditShaStage1"), stage1);
        if (!stage2.isEmpty())
            QCOMPARE(text(&form, "lineEditShaStage2"), stage2);
        QCOMPARE(text(&form, "lineEditLoginPsw"),
                 QStringLiteral("LOGINPSW@") + user + QLatin1Char(':') + text(&form, "lineEditShaStage2"));
        QCOMPARE(field(&form, "lineEditLoginPsw")->cursorPosition(), 1);
    }

    void returnInAFieldGenerates()
    {
        MyLoginPswGeneratorForm form;
        form.show();
        field(&form, "lineEditUsername")->setText(QStringLiteral("u"));
        QTest::keyClick(field(&form, "lineEditSalt"), Qt::Key_Return);
        QVERIFY(text(&form, "lineEditLoginPsw").startsWith(QLatin1String("LOGINPSW@u:")));
    }

    void copyPutsTheAnswerOnTheClipboard()
    {
        MyLoginPswGeneratorForm form;
        field(&form, "lineEditUsername")->setText(QStringLiteral("u"));
        QTest::mouseClick(form.findChild<QPushButton *>("pushButtonGenLoginPsw"), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton *>("pushButtonCopyCliplboard"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), text(&form, "lineEditLoginPsw"));
    }

    // The first hash answers any later nonce: masked, and every secret
    // field empty once the dialog has closed.
    void secretsAreMaskedAndClearedOnClose()
    {
        MyLoginPswGeneratorForm form;
        form.show();
        QCOMPARE(field(&form, "lineEditShaStage1")->echoMode(), QLineEdit::Password);
        QCOMPARE(field(&form, "lineEditPassword")->echoMode(), QLineEdit::Password);
        field(&form, "lineEditPassword")->setText(QStringLiteral("secret"));
        QTest::mouseClick(form.findChild<QPushButton *>("pushButtonGenLoginPsw"), Qt::LeftButton);
        QVERIFY(!text(&form, "lineEditShaStage1").isEmpty());
        form.reject();
        for (const char *name : {"lineEditPassword", "lineEditShaStage1", "lineEditShaStage2", "lineEditLoginPsw"})
            QVERIFY2(text(&form, name).isEmpty(), name);
    }
};

QTEST_MAIN(TestMyLoginPswGeneratorForm)
#include "tst_myloginpswgeneratorform.moc"
