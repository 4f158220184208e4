#ifndef LINKEDITORFIXTURE_H
#define LINKEDITORFIXTURE_H

// An installation with one module of every kind the factory builds, for the
// tests of the link and condition editors: links are made between the IOs
// a test needs, found by IO type. Boxes and nested dialogs are answered by
// the test.

#include <QtTest>
#include <functional>
#include <memory>

#include "IoObj/qbaseio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "linkformprompts.h"
#include "myoifmanager.h"

class ScriptedPrompts : public LinkFormPrompts {
public:
    QStringList shown; // "title|text" of every box
    std::function<int(QDialog *)> run; // answers nested dialogs; empty: Cancel
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    bool chooseColor(QColorShape *, bool basicOnly, QColor &color) override
    {
        colourChoices << basicOnly;
        color = QColor(10, 20, 30);
        return true;
    }
    int exec(QDialog *dialog) override { return run ? run(dialog) : int(QDialog::Rejected); }
    QList<bool> colourChoices;
};

struct LinkEditorFixture {
    std::unique_ptr<MyOifManager> oif;

    void build()
    {
        oif = std::make_unique<MyOifManager>();
        quint32 number = 0x100;
        for (int type = 0; type <= 106; ++type)
            oif->CreateModuleItem(QBaseModuleDefs::ModuleType(type), number++, QVersionNumber(9, 0), 0);
        oif->createSystemClocks(true);
        oif->setModified(false);
    }

    // The nth IO of the given IO type, over every module.
    QBaseIo *io(int ioType, int nth = 0, int moduleType = -1) const
    {
        for (QBaseModule *module : oif->getModuleList()) {
            if (moduleType >= 0 && int(module->getModuleType()) != moduleType)
                continue;
            for (int i = 0; i < module->getIoCount(); ++i) {
                QBaseIo *each = module->getIo(i);
                if (each && int(each->getTypeIo()) == ioType && nth-- == 0)
                    return each;
            }
        }
        return nullptr;
    }

    QBaseLink *link(QBaseIo *input, QBaseIo *output) const
    {
        if (!input || !output)
            return nullptr;
        QBaseLink *made = oif->CreateNewLinkItem(input, output);
        if (made)
            input->addLink(made, false);
        return made;
    }
};

#endif // LINKEDITORFIXTURE_H
