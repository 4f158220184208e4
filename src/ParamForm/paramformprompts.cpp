#include "paramformprompts.h"

#include <QFileDialog>

namespace {
ParamFormPrompts *g_installed = nullptr;
}

QString ParamFormPrompts::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

ParamFormPrompts &ParamFormPrompts::current()
{
    static ParamFormPrompts real;
    return g_installed ? *g_installed : real;
}

void ParamFormPrompts::install(ParamFormPrompts *prompts)
{
    g_installed = prompts;
}
