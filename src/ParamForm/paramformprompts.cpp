#include "paramformprompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include "Widgets/recordtextinput.h"

namespace {
ParamFormPrompts *g_installed = nullptr;

class RealParamFormPrompts : public ParamFormPrompts
{
public:
    QMessageBox::StandardButton askWarning(QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override
    {
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    }
    QMessageBox::StandardButton askInformation(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) override
    {
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    }
    void plainMessage(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.exec();
    }
};
} // namespace

QString ParamFormPrompts::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString ParamFormPrompts::getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                                  bool *ok)
{
    return RecordTextInput::getText(parent, title, label, text, ok);
}

int ParamFormPrompts::getInt(QWidget *parent, const QString &title, const QString &label, int value, int min,
                             int max, int step, bool *ok)
{
    return QInputDialog::getInt(parent, title, label, value, min, max, step, ok);
}

ParamFormPrompts &ParamFormPrompts::current()
{
    static RealParamFormPrompts real;
    return g_installed ? *g_installed : real;
}

void ParamFormPrompts::install(ParamFormPrompts *prompts)
{
    g_installed = prompts;
}

QString ParamFormPrompts::getItem(QWidget *parent, const QString &title, const QString &label,
                                  const QStringList &items, bool *ok)
{
    return QInputDialog::getItem(parent, title, label, items, 0, false, ok);
}
