// The table of versions: cells printed as version numbers, the text order of
// the first column, the search over every cell and a table that cannot be
// opened.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "myversionsummaryform.h"
#include "scriptedprompts.h"

class TestMyVersionSummaryForm : public QObject {
    Q_OBJECT

    static QAbstractItemModel *shown(QWidget *form) { return form->findChild<QTableView *>("tvVersions")->model(); }
    static QStringList column0(QWidget *form)
    {
        QStringList out;
        for (int row = 0; row < shown(form)->rowCount(); ++row)
            out << shown(form)->index(row, 0).data().toString();
        return out;
    }

private slots:
    void builtInTableShowsVersionNumbers()
    {
        ScriptedPrompts prompts;
        MyVersionSummaryForm form(nullptr, &prompts);
        QVERIFY(prompts.told.isEmpty());
        QAbstractItemModel *model = shown(&form);
        QCOMPARE(model->columnCount(), 10);
        QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("OHUV05"));
        QCOMPARE(column0(&form), (QStringList{"1.10.2", "1.14.0", "21.3.0"}));
        QCOMPARE(model->index(1, 9).data().toString(), QStringLiteral("30.9.3")); // "30.09.03"
        QCOMPARE(model->index(0, 9).data().toString(), QStringLiteral("0"));
        QCOMPARE(model->index(0, 1).data().toString(), QString());
        QCOMPARE(model->index(2, 9).data().toString(), QString()); // the line end is not a version
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
    }

    // Rows sort as text; the search keeps rows with a matching cell and
    // never looks at the headers.
    void orderAndSearch()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modver"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Brisalto;OIF;OHUV02;OHUV04;OHUV05;OKVO05;OJYW02;OKVO02;OKVO04;OHUV01\r\n"
                   "1.10.2;;;;;;;30.9.0;30.9.0;0\r\n"
                   "2.5.0;;;;;;;;;\r\n"
                   "3.1.0;;;;;;;;;\r\n"
                   "10.0.0;x;;;;;;;;;11.1.1;extra\r\n"
                   "21.3.0;43.1.0;28.2.0;28.2.0;28.2.0;11.2.0;17.2.0;;;\r\n"
                   "1.99.0\r\n");
        file.close();
        ScriptedPrompts prompts;
        MyVersionSummaryForm form(nullptr, &prompts, path);
        QCOMPARE(column0(&form), (QStringList{"1.10.2", "1.99.0", "10.0.0", "2.5.0", "21.3.0", "3.1.0"}));
        QCOMPARE(shown(&form)->index(2, 1).data().toString(), QString()); // "x": no number

        auto *search = form.findChild<QLineEdit *>("leSearch");
        search->setText(QStringLiteral("28.2"));
        QCOMPARE(column0(&form), QStringList{"21.3.0"});
        search->setText(QStringLiteral("OHUV"));
        QCOMPARE(shown(&form)->rowCount(), 0);
        search->clear();
        QCOMPARE(shown(&form)->rowCount(), 6);
    }

    void missingTableIsToldAndLeavesItEmpty()
    {
        ScriptedPrompts prompts;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to open")));
        MyVersionSummaryForm form(nullptr, &prompts, QStringLiteral("/nonexistent/modver"));
        QCOMPARE(prompts.told.size(), 1);
        QVERIFY(prompts.told.first().startsWith(QLatin1String("Unable to open /nonexistent/modver (")));
        QCOMPARE(prompts.toldTitles.first(), QStringLiteral("Error"));
        QCOMPARE(shown(&form)->rowCount(), 0);
    }
};

QTEST_MAIN(TestMyVersionSummaryForm)
#include "tst_myversionsummaryform.moc"
