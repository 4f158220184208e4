#ifndef TREEFIXTURE_H
#define TREEFIXTURE_H

// A window with a small installation for the tests of edits made from the
// trees: a master, a relay module, a four-button push-button panel, a DMX
// module, a GSM module; boxes and questions answered by the test.

#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "LinkObj/qbaselink.h"
#include "logcapture.h"
#include "ModuleObj/qbasemodule.h"
#include "mainwindow.h"
#include "mainwindow_objecteditors.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "mytreewidget.h"
#include "ovclock.h"
#include "ui_mainwindow.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <QtTest>

class TreeDialogs : public MainWindowDialogs {
public:
    QStringList shown;
    QStringList texts; // answers of getText, in order; none left: Cancel
    QList<int> serials; // answers of getInt; none left: Cancel
    QList<int> proposed; // the values getInt proposed
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << "ask|" + title;
        return QMessageBox::No;
    }
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int choose(QWidget *, const QString &, const QString &, const QStringList &) override { return -1; }
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    int getInt(QWidget *, const QString &, const QString &, int value, int min, int max, bool *ok) override
    {
        proposed << value;
        *ok = !serials.isEmpty();
        const int answer = serials.isEmpty() ? value : serials.takeFirst();
        if (answer < min || answer > max)
            *ok = false;
        return answer;
    }
    QString getText(QWidget *, const QString &title, const QString &, const QString &text, bool *ok) override
    {
        shown << "text|" + title + '|' + text;
        *ok = !texts.isEmpty();
        return texts.isEmpty() ? QString() : texts.takeFirst();
    }
    bool checkAnswer = true; // the check box as getTextWithCheck leaves it
    QString getTextWithCheck(QWidget *, const QString &title, const QString &, const QString &text,
                             const QString &checkText, bool *checked, bool *ok) override
    {
        shown << "check|" + title + '|' + text + '|' + checkText + (*checked ? "|ticked" : "|not ticked");
        *checked = checkAnswer;
        *ok = !texts.isEmpty();
        return texts.isEmpty() ? QString() : texts.takeFirst();
    }
};

// Deletions are answered yes, so that what follows them shows.
class YesDialogs : public TreeDialogs {
public:
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << "ask|" + title;
        return QMessageBox::Yes;
    }
};

// Points the program's settings at a fresh home; the window's status group
// joins on loopback only.
inline void prepareTreeHome(QTemporaryDir &home)
{
    MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toLocal8Bit());
    const QString cfg = home.path() + "/Documents/Orvanta2/cfg";
    QDir().mkpath(cfg);
    QSettings ini(cfg + "/dozevez.ini", QSettings::IniFormat);
    ini.setValue("communication/searchFlags", 0);
    ini.setValue("dontshow/DialogPcActive", true);
    ini.sync();
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
}

struct TreeFixture {
    QBaseModule *master = nullptr;
    QBaseModule *relay = nullptr;  // OKUJ01: relay outputs
    QBaseModule *buttons = nullptr; // four push buttons
    QBaseModule *dmx = nullptr;    // first-model DMX
    QBaseModule *gsm = nullptr;

    static QBaseModule *make(MyOifManager *oif, int type, quint32 number, const QVersionNumber &version)
    {
        if (!oif->CreateModuleItem(QBaseModuleDefs::ModuleType(type), number, version, 0))
            return nullptr;
        return oif->getModuleList().last();
    }

    bool build(MainWindow &window)
    {
        MyOifManager *oif = window.installation();
        master = make(oif, QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0));
        relay = make(oif, QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0));
        buttons = make(oif, QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0));
        dmx = make(oif, 52, 0x501, QVersionNumber(1, 0));
        gsm = make(oif, 20, 0x601, QVersionNumber(1, 0));
        oif->createSystemClocks(true);
        oif->setModified(false);
        window.drawTrees();
        return master && relay && buttons && dmx && gsm;
    }

    // The first IO of `module` of the given IO type.
    static QBaseIo *io(QBaseModule *module, int ioType, int nth = 0)
    {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *each = module->getIo(i);
            if (each && int(each->getTypeIo()) == ioType && nth-- == 0)
                return each;
        }
        return nullptr;
    }
    QBaseIo *relayOutput(int nth = 0) const { return io(relay, 1, nth); }
    QInputIo *button(int nth = 0) const { return dynamic_cast<QInputIo *>(io(buttons, 2, nth)); }

    static QBaseLink *link(MainWindow &window, QBaseIo *input, QBaseIo *output)
    {
        QBaseLink *l = window.installation()->CreateNewLinkItem(input, output);
        if (l)
            input->addLink(l, false);
        return l;
    }
};

// The start of most tree tests: a window over the fixture's installation,
// its boxes answered by TreeDialogs and its log captured.
struct FixtureWindow {
    LogCapture log;
    TreeDialogs dialogs;
    MainWindow window{nullptr, &dialogs};
    TreeFixture f;
    const bool built = f.build(window);
    Ui::MainWindow *const ui = window.form();
};

// The texts of a menu's entries, each with "-" when it is greyed out.
inline QStringList menuTexts(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isEnabled() ? a->text() : a->text() + "-");
    return out;
}

// Opens the context menu of `item` through the window's menu seam; the
// entry `choose` (a text) is triggered as the real menu would.
inline QStringList openMenu(MainWindow &window, MyTreeWidget *tree, QTreeWidgetItem *item,
                            const QString &choose = QString())
{
    QStringList texts{"(no menu)"};
    window.treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
        texts = menuTexts(menu);
        for (QAction *a : menu->actions()) {
            if (!choose.isEmpty() && a->text() == choose && a->isEnabled()) {
                a->trigger();
                return a;
            }
        }
        return nullptr;
    };
    QPoint pos(1, 1);
    if (item) {
        tree->scrollToItem(item);
        pos = tree->visualItemRect(item).center();
    } else {
        pos = QPoint(5, tree->viewport()->height() - 2);
    }
    QMetaObject::invokeMethod(&window,
                              qPrintable("on_" + tree->objectName() + "_customContextMenuRequested"),
                              Qt::DirectConnection, Q_ARG(QPoint, pos));
    window.treeEditors.execMenu = nullptr;
    return texts;
}

// Stands for the user of an object editor the window opens: `prepare` runs
// on the dialog, then `button` of its button box is pressed; the dialog's
// class is recorded in `opened`. A dialog that refuses and stays open counts
// as cancelled.
inline std::function<int(QDialog *)> answerEditor(QStringList *opened, QDialogButtonBox::StandardButton button,
                                                  std::function<void(QDialog *)> prepare = {})
{
    return [=](QDialog *dialog) {
        if (opened)
            *opened << QString::fromLatin1(dialog->metaObject()->className());
        if (prepare)
            prepare(dialog);
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (box && box->button(button))
            box->button(button)->click();
        return dialog->result();
    };
}

// In a group editor: the first candidate of the outputs tab goes in.
inline void insertFirstCandidate(QDialog *dialog)
{
    auto *outputs = dialog->findChild<MyTreeWidget *>(QStringLiteral("outputTree"));
    if (!outputs || outputs->topLevelItemCount() == 0)
        return;
    outputs->clearSelection();
    outputs->setCurrentItem(outputs->topLevelItem(0));
    QTest::keyClick(outputs, Qt::Key_Insert);
}

#endif // TREEFIXTURE_H
