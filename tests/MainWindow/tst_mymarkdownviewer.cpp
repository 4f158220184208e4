// The release-notes viewer: what it renders (tables, links, raw HTML as
// text) and how it closes itself with the reason logged when a document
// cannot be shown.
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "mymarkdownviewer.h"

// Tests look at a document in two ways: html() shows what was turned into formatting, the plain
// text of the view shows what the reader sees as characters. The view and the label are found by
// object name.
class TestMyMarkdownViewer : public QObject {
    Q_OBJECT

    static QTextEdit *view(QDialog &viewer) { return viewer.findChild<QTextEdit *>("textEdit"); }

private slots:
    void rendersTablesLinksAndRawHtmlAsText()
    {
        // The address stands bare, without brackets, so a link in the result shows that such
        // addresses are recognised. The last paragraph mixes a formatting tag and a script tag.
        const QByteArray markdown = "# Notes\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
                                    "See https://example.org/notes\n\n<b>bold</b> <script>x()</script>\n";
        MyMarkdownViewer viewer(nullptr, QStringLiteral("Changelog"), QStringLiteral("Read me"), markdown);
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Changelog"));
        QCOMPARE(viewer.findChild<QLabel *>("lbInformation")->text(), QStringLiteral("Read me"));
        QTextEdit *text = view(viewer);
        QVERIFY(text->isReadOnly());
        QVERIFY(!text->isUndoRedoEnabled());
        QVERIFY(text->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        const QString html = viewer.html();
        QVERIFY(html.contains(QLatin1String("<table")));
        QVERIFY(html.contains(QLatin1String("href=\"https://example.org/notes\"")));
        // The tags stand in the text rather than acting.
        QVERIFY(text->toPlainText().contains(QLatin1String("<b>bold</b>")));
        QVERIFY(text->toPlainText().contains(QLatin1String("<script>")));

        // A viewer that closes itself may do so from the event loop, so the spy is in place before
        // show() and the wait lets pending events run.
        QSignalSpy closed(&viewer, &QDialog::finished);
        viewer.show();
        QTest::qWait(20);
        QVERIFY(closed.isEmpty()); // a shown document stays open
    }

    // Only tables and bare addresses are extensions: struck-through text and
    // task boxes keep their marks as written.
    void otherExtensionsStandAsWritten()
    {
        MyMarkdownViewer viewer(nullptr, QStringLiteral("Changelog"), QString(),
                                QByteArray("~~dropped~~ feature\n\n- [ ] to do\n- [x] done\n"));
        const QString html = viewer.html();
        // Both halves are needed: the missing style shows that the marks did not act, and the text
        // checks below show that they were not simply dropped.
        QVERIFY2(!html.contains(QLatin1String("line-through")), qPrintable(html));
        QVERIFY2(!html.contains(QLatin1String("checkbox")), qPrintable(html));
        const QString text = view(viewer)->toPlainText();
        QVERIFY2(text.contains(QLatin1String("~~dropped~~ feature")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("[ ] to do")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("[x] done")), qPrintable(text));
    }

    void imagesShowTheirDescriptionOnly_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QString>("shown");
        // %1 becomes the path of a picture that really exists, so a missing image cannot be put
        // down to a missing file. The next row has tags and an ampersand in the description, which
        // must come out as typed.
        QTest::newRow("local file") << QByteArray("Before ![the logo](file:///%1) after\n") << "Before the logo after";
        QTest::newRow("with a title") << QByteArray("![<b>x</b> & y](%1 \"t\")\n") << "<b>x</b> & y";
        QTest::newRow("inside a link") << QByteArray("[![pic](%1)](https://example.org)\n") << "pic";
    }
    // A document points at pictures anywhere, local files included: none is
    // read, the description stands in the text.
    void imagesShowTheirDescriptionOnly()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(picture.save(path));
        // The path goes in while the text is a QString, since arg() is not available on
        // QByteArray; each row has exactly one %1 for it.
        MyMarkdownViewer viewer(nullptr, QString(), QString(), QString::fromUtf8(markdown).arg(path).toUtf8());
        QVERIFY2(!viewer.html().contains(QLatin1String("<img")), qPrintable(viewer.html()));
        QCOMPARE(view(viewer)->toPlainText().trimmed(), shown);
    }

    void emptyInformationLeavesTheLabelEmpty()
    {
        MyMarkdownViewer viewer(nullptr, QString(), QString(), QByteArray("text"));
        // A null and an empty QString compare equal, so this accepts either.
        QCOMPARE(viewer.findChild<QLabel *>("lbInformation")->text(), QString());
    }

    void documentThatCannotBeShownClosesTheViewer_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // The folder is a new temporary one for each run, so the pattern fixes just the start and
        // the file name.
        QTest::newRow("missing file") << true << QByteArray() << QStringLiteral("^Unable to open \".*readme.md\"$");
        // QByteArray("") is empty but not null, while QByteArray() is null. The test creates the
        // file only for the first, which is how a missing file and an empty one are told apart.
        QTest::newRow("empty file") << true << QByteArray("") << QStringLiteral("^m_mdContent is empty !$");
        QTest::newRow("empty content") << false << QByteArray() << QStringLiteral("^m_mdContent is empty !$");
    }
    void documentThatCannotBeShownClosesTheViewer()
    {
        QFETCH(bool, fromFile);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("readme.md"));
        if (fromFile && !content.isNull()) {
            // Opening for writing creates the file with length 0, and the destructor closes it at
            // the end of this block, before the viewer reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Set up before the viewer exists, as the warnings may come from its constructor. An
        // expected message that never arrives fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
        QTest::ignoreMessage(QtWarningMsg, "Unable to render MarkDown");
        // The type of the last argument picks the constructor: a QString is a path, a QByteArray
        // is the document itself.
        auto viewer = fromFile ? std::make_unique<MyMarkdownViewer>(nullptr, QString(), QString(), path)
                               : std::make_unique<MyMarkdownViewer>(nullptr, QString(), QString(), content);
        QSignalSpy closed(viewer.get(), &QDialog::finished);
        // accept() gives another result than the one expected, so a viewer that stays open fails
        // the test after five seconds instead of blocking it.
        QTimer::singleShot(5000, viewer.get(), &QDialog::accept); // a way out if it never closes
        const int result = viewer->exec();
        QCOMPARE(result, int(QDialog::Rejected));
        // finished must come once: closing twice would count 2.
        QCOMPARE(closed.size(), 1);
    }
};

QTEST_MAIN(TestMyMarkdownViewer)
#include "tst_mymarkdownviewer.moc"
