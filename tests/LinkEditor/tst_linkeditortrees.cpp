// The link editor opened from the trees, as the program runs it: a modal
// dialog that the test answers once it is on screen.
#include "ui_mainwindow.h"
#include "../MainWindow/treefixture.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QTimer>

#include "ParamObj/myparamglobal.h"
#include "containers/myntpinfo.h"
#include "filereader/myoiffilereader.h"
#include "linkform.h"
#include "logcapture.h"
#include "ui_linkform.h"

// Each test builds its own window. The editor runs modal inside the call that opens it, so an
// answer has to be armed before that call is made.
class TestLinkEditorTrees : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;
    // QDropEvent stores a pointer to its mime data without owning it, so the data is a member that
    // outlives the events built on it.
    QMimeData m_mime;

    // The installation as its file's writer puts it.
    static QByteArray savedFile(MyOifManager *oif)
    {
        MyOifFileReader writer(oif);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writer.saveOifToDisk(buffer, QStringLiteral("links.oif"), false, true, false);
        return buffer.data();
    }

    // Once the editor is on screen: `answer` with it, then close it.
    static void whenEditorOpens(const std::function<void(link_form *)> &answer)
    {
        // The zero timer fires from the nested event loop of the modal dialog, while the call that
        // opened it is still waiting. The lambda copies `answer`, because the reference handed in
        // may point to a temporary that is gone by then.
        QTimer::singleShot(0, [answer] {
            auto *editor = qobject_cast<link_form *>(QApplication::activeModalWidget());
            if (!editor) {
                qWarning() << "no link editor on screen";
                // Another modal box would hold that nested loop open, so it is closed and the test
                // fails on its own checks instead of hanging.
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            answer(editor);
            // An answer that has already closed the editor leaves nothing to reject.
            if (editor->isVisible())
                editor->reject();
        });
    }

private slots:
    void init()
    {
        // Runs before each test function; reset() also deletes the previous temporary directory.
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    void linkNodeOpensTheEditor()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.installLinkEditor();
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseModule *texts = TreeFixture::make(window.installation(), 22, 0x701, QVersionNumber(1, 0));
        QVERIFY(texts);
        QBaseLink *link = TreeFixture::link(window, f.button(), TreeFixture::io(texts, 5));
        QVERIFY(link);
        // The file carries the sun table, which needs a known time zone.
        MyNtpInfo ntp = window.installation()->getParamGlobal()->getNtpInfo();
        ntp.setTimeZone("Europe/Brussels");
        window.installation()->getParamGlobal()->setNtpInfo(ntp);
        // Building the fixture and setting the time zone may mark the installation as modified.
        // Clearing the flag makes the later checks speak of the editor alone.
        window.installation()->setModified(false);
        window.drawTrees();
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *node = ui->inputTree->findItemByNodeType(17, link);
        QVERIFY(node);
        const QByteArray before = savedFile(window.installation());
        // Guards the comparisons below: two empty or failed writes would compare equal and prove
        // nothing.
        QVERIFY2(before.size() > 100, before.constData());

        // Cancel, and OK refused then Cancel, leave the link as it was saved.
        whenEditorOpens([](link_form *editor) { editor->on_buttonBox_rejected(); });
        window.on_inputTree_itemDoubleClicked(node, 0);
        QVERIFY(!window.installation()->isModified());
        int refusals = 0;
        whenEditorOpens([&refusals](link_form *editor) {
            // Command, text and delay are all changed before OK. The text is 125 characters, one
            // past the limit, so a partial write of the others would show in the saved bytes.
            editor->handleTabs(QBaseLinkDefs::EnumCommand(18));
            editor->form()->comboBoxHandleOfText->setCurrentText(QString(125, 'x'));
            editor->form()->teDelayTime->setTime(QTime(1, 0));
            editor->on_buttonBox_accepted();
            // Counted here and checked outside, since QVERIFY in a lambda would leave just the
            // lambda. A count of 1 proves both that the editor opened and that it stayed after OK.
            refusals += editor->isVisible() ? 1 : 0;
            editor->on_buttonBox_rejected();
        });
        window.on_inputTree_itemDoubleClicked(node, 0);
        QCOMPARE(refusals, 1);
        QVERIFY(dialogs.shown.contains("Error|The text is too long. Maximum 124 characters allowed!"));
        QVERIFY(!window.installation()->isModified());
        QCOMPARE(savedFile(window.installation()), before);

        // OK marks the installation modified and redraws the node.
        whenEditorOpens([](link_form *editor) {
            editor->handleTabs(QBaseLinkDefs::EnumCommand(18));
            editor->form()->comboBoxHandleOfText->setCurrentText(QStringLiteral("Hello"));
            editor->on_buttonBox_accepted();
        });
        window.on_inputTree_itemDoubleClicked(node, 0);
        QVERIFY(window.installation()->isModified());
        QCOMPARE(int(link->getAction()), 18);
        // Reading the same node pointer relies on the redraw updating this item in place.
        QVERIFY(node->text(0).contains(link->getActionText()));
        QVERIFY(savedFile(window.installation()) != before);
    }

    void cancelledEditorTakesTheDroppedLinkAway()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.installLinkEditor();
        TreeFixture f;
        QVERIFY(f.build(window));
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *output = ui->outputTree->findItemByNodeType(4, f.relayOutput());
        QTreeWidgetItem *input = ui->inputTree->findItemByNodeType(3, f.button());
        // The drop handler is called directly, so the drag source and the current item that a real
        // drag leaves behind are set by hand.
        window.treeEditors.dragSource = ui->outputTree;
        ui->outputTree->setCurrentItem(output);
        QBaseLink *edited = nullptr;
        whenEditorOpens([&edited](link_form *editor) {
            edited = editor->getLink();
            editor->on_buttonBox_rejected();
        });
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
        window.cb_inputTreeDropDrag(&event, output, input);
        // The pointer is compared with null and not followed, since cancelling takes the new link
        // away.
        QVERIFY(edited);
        QCOMPARE(f.button()->getNumberOfLink(), 0);
        QVERIFY(!window.installation()->isModified());
    }
};

QTEST_MAIN(TestLinkEditorTrees)
#include "tst_linkeditortrees.moc"
