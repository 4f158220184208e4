/*
 * Makes a link's node in the trees open link_form as a modal dialog. installLinkEditor fills the
 * window's treeEditors and registers a row for node type 17; that row calls back through
 * treeEditors.linkEditor, which leads to openLinkEditor. There the form is given a
 * WindowLinkFormPrompts, so its messages go out through m_dialogs.
 */
#include "mainwindow.h"
#include "mainwindow_objecteditors.h"

#include "LinkObj/qbaselink.h"
#include "globalclass/qnodedata.h"
#include "linkform.h"
#include "linkformprompts.h"
#include "mainwindowdialogs.h"

namespace {

// The link editor's boxes go through the window's own dialogs, so whatever
// answers the window's questions also sees the editor's refusals.
class WindowLinkFormPrompts : public LinkFormPrompts {
public:
    explicit WindowLinkFormPrompts(MainWindowDialogs *dialogs)
        : m_dialogs(dialogs)
    {
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        m_dialogs->information(parent, title, text);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        m_dialogs->warning(parent, title, text);
    }
    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        m_dialogs->critical(parent, title, text);
    }
    bool chooseColor(QColorShape *shape, bool basicOnly, QColor &color) override
    {
        return MessageBoxLinkFormPrompts::instance()->chooseColor(shape, basicOnly, color);
    }
    int exec(QDialog *dialog) override { return dialog->exec(); }

private:
    // Not owned: it must outlive this object.
    MainWindowDialogs *m_dialogs;
};

} // namespace

void MainWindow::installLinkEditor()
{
    treeEditors.linkEditor = [](MainWindow *window, QBaseLink *link) { return window->openLinkEditor(link); };
    treeEditors.regulationLinkEditor = ObjectEditors::editRegulationLink;
    EditDialogRow row;
    row.nodeType = 17;
    row.after = EditDialogRow::LinkItem;
    // Gives false, as a cancelled editor does, when the node holds no link or no link editor is
    // set.
    row.run = [](MainWindow *window, QNodeData *node) {
        QBaseLink *link = nullptr;
        return node->getData(&link) && link && window->treeEditors.linkEditor
            && window->treeEditors.linkEditor(window, link);
    };
    setEditDialog(row);
}

bool MainWindow::openLinkEditor(QBaseLink *link)
{
    // Declared before the editor and so destroyed after it, which keeps the form's pointer valid
    // throughout.
    WindowLinkFormPrompts prompts(m_dialogs);
    link_form editor(this, link, m_oif, &prompts);
    editor.setModal(true);
    return editor.exec() == QDialog::Accepted;
}
