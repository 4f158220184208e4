#include "imgimporterprompts.h"

#include <QLayout>
#include <QMenu>
#include <QMessageBox>

#include "imgfiledialog.h"

void ImgImporterDefaultPrompts::warning(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, nullptr);
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    box.exec();
}

QStringList ImgImporterDefaultPrompts::chooseImages(QWidget *parent, const QString &directory)
{
    ImgFileDialog dialog(parent, directory);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

void ImgImporterDefaultPrompts::showMenu(QMenu *menu, const QPoint &globalPosition)
{
    menu->exec(globalPosition);
}
