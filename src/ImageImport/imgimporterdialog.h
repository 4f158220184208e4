#ifndef IMGIMPORTERDIALOG_H
#define IMGIMPORTERDIALOG_H

#include <QDialog>
#include <QModelIndex>
#include <memory>

#include "imgimporterprompts.h"

class ImgListModel;
class ImgSizeCheckerModel;
class QMenu;

namespace Ui {
class ImgImporterDialog;
}

// "Add picture to the OHOVIZ0x library": the user images of the images
// database with the files the user adds. Nothing is written before OK; on
// OK an import job writes the list on the global thread pool while the
// dialog closes.
class ImgImporterDialog : public QDialog {
    Q_OBJECT

public:
    // Images can be removed only while no installation is open.
    ImgImporterDialog(QWidget *parent, bool installationEmpty);
    // `prompts` (not owned) answers for the user; the user images live in
    // `userImagesPath`, which ends with a separator.
    ImgImporterDialog(QWidget *parent, bool installationEmpty, const QString &userImagesPath,
                      ImgImporterPrompts *prompts);
    ~ImgImporterDialog() override;

    ImgListModel *listModel() const { return m_listModel; }
    ImgSizeCheckerModel *sizeModel() const { return m_sizeModel; }
    // The context menu of the list, not yet shown; the caller deletes it.
    QMenu *buildImageContextMenu();
    // Throws EmptyDisplayName when there are images and the name is empty.
    void checkDisplayName() const;

public slots:
    void loadSelectedImageProperties(const QModelIndex &current, const QModelIndex &previous);
    void displayImageContextMenu(const QPoint &position);
    void displayImageFileDialog();
    void removeSelectedImageFromView();
    void onTextEditedChangeDisplayName(const QString &text);
    void accept() override;

private:
    int selectedRow() const;
    void clearProperties();

    std::unique_ptr<Ui::ImgImporterDialog> m_ui;
    bool m_installationEmpty;
    QString m_lastDirectory;
    // The row whose properties the fields show; it need not be the current
    // row (right after opening, the first image is shown with none current).
    int m_shownRow = -1;
    ImgListModel *m_listModel;
    ImgSizeCheckerModel *m_sizeModel;
    std::unique_ptr<ImgImporterPrompts> m_ownPrompts;
    ImgImporterPrompts *m_prompts;
};

#endif // IMGIMPORTERDIALOG_H
