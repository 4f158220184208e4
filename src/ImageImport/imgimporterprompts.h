#ifndef IMGIMPORTERPROMPTS_H
#define IMGIMPORTERPROMPTS_H

#include <QPoint>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// What the import dialog asks of the user goes through this, so a test can
// answer instead of a modal box, file dialog or menu.
class ImgImporterPrompts {
public:
    virtual ~ImgImporterPrompts() = default;
    virtual void warning(const QString &title, const QString &text) = 0;
    // The image files chosen, empty when the dialog was cancelled.
    virtual QStringList chooseImages(QWidget *parent, const QString &directory) = 0;
    virtual void showMenu(QMenu *menu, const QPoint &globalPosition) = 0;
};

// The real boxes and dialogs.
class ImgImporterDefaultPrompts : public ImgImporterPrompts {
public:
    void warning(const QString &title, const QString &text) override;
    QStringList chooseImages(QWidget *parent, const QString &directory) override;
    void showMenu(QMenu *menu, const QPoint &globalPosition) override;
};

#endif // IMGIMPORTERPROMPTS_H
