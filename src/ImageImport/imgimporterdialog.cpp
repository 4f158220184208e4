/*
 * Lets the user collect images, name them and see which sizes they fit, then hands the list to a
 * background import job. The table's selection drives the fields: loadSelectedImageProperties
 * shows a row, and typing in the name field writes straight back to the list item. m_shownRow
 * remembers which row the fields describe, since an image can be shown with no row selected. The
 * context menu adds and removes images. accept checks the name field and looks for duplicates,
 * detaches the list model from the views and gives it to the job, after which m_listModel is null.
 */
#include "imgimporterdialog.h"

#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QThreadPool>

#include "imgimportjob.h"
#include "imglistmodel.h"
#include "imglistmodelexception.h"
#include "imgsizecheckermodel.h"
#include "qinisettings.h"
#include "ui_imgimporterdialog.h"

// Outside any namespace: the resource initialisers are global functions.
static void initImageImportResources()
{
    Q_INIT_RESOURCE(imageimport);
    Q_INIT_RESOURCE(utilswidgets);
}

// The null prompts make the other constructor create and own the default ones.
ImgImporterDialog::ImgImporterDialog(QWidget *parent, bool installationEmpty)
    : ImgImporterDialog(parent, installationEmpty, QIniSettings::getUserImagesPath(), nullptr)
{
}

ImgImporterDialog::ImgImporterDialog(QWidget *parent, bool installationEmpty, const QString &userImagesPath,
                                     ImgImporterPrompts *prompts)
    : QDialog(parent)
    , m_ui(new Ui::ImgImporterDialog)
    , m_installationEmpty(installationEmpty)
    , m_prompts(prompts)
{
    initImageImportResources();
    // Prompts passed in stay the caller's and must outlive the dialog's use of them; m_ownPrompts
    // holds only the default ones.
    if (!m_prompts) {
        m_ownPrompts.reset(new ImgImporterDefaultPrompts);
        m_prompts = m_ownPrompts.get();
    }
    m_ui->setupUi(this);
    m_ui->editWidth->setReadOnly(true);
    m_ui->editHeight->setReadOnly(true);

    m_listModel = new ImgListModel(userImagesPath, this);
    m_ui->tableViewImageList->setModel(m_listModel);
    m_sizeModel = new ImgSizeCheckerModel(this);
    m_ui->listViewSizeChecker->setModel(m_sizeModel);

    connect(m_ui->tableViewImageList, &TableViewSelectedChanged::onItemSelectedChanged, this,
            &ImgImporterDialog::loadSelectedImageProperties);
    connect(m_ui->tableViewImageList, &QWidget::customContextMenuRequested, this,
            &ImgImporterDialog::displayImageContextMenu);
    // textEdited comes from typing only, so the setText calls that fill the field do not write
    // back to the list.
    connect(m_ui->editName, &QLineEdit::textEdited, this, &ImgImporterDialog::onTextEditedChangeDisplayName);

    // Shows the first image without selecting it. An empty list gives an invalid index, row -1,
    // and the call returns at once.
    loadSelectedImageProperties(m_listModel->index(0, 0), QModelIndex());
    m_ui->tableViewImageList->resizeColumnsToContents();
    adjustSize();
}

ImgImporterDialog::~ImgImporterDialog() = default;

int ImgImporterDialog::selectedRow() const
{
    const QItemSelectionModel *selection = m_ui->tableViewImageList->selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty() || rows.first().row() >= m_listModel->rowCount())
        return -1;
    return rows.first().row();
}

// Tests the field, not the list items, so it speaks for the shown image only; an empty or released
// list passes.
void ImgImporterDialog::checkDisplayName() const
{
    if (m_listModel && m_listModel->rowCount() > 0 && m_ui->editName->text().isEmpty())
        throw EmptyDisplayName;
}

void ImgImporterDialog::loadSelectedImageProperties(const QModelIndex &current, const QModelIndex &previous)
{
    if (!m_listModel || current.row() < 0 || current.column() < 0)
        return;
    ImgListModelItem *item = m_listModel->item(current.row());
    if (!item)
        return;
    // The name field still holds the text of the row being left, so this has to come before the
    // field is refilled. Leaving row 2 without a name calls it UserImage_2.
    if (previous.isValid() && m_listModel->item(previous.row())) {
        try {
            checkDisplayName();
        } catch (ImgListModelException) {
            m_listModel->item(previous.row())->setDisplayName(QStringLiteral("UserImage_%1").arg(previous.row()));
            m_listModel->itemChanged(previous.row());
        }
    } else if (m_shownRow >= 0 && m_shownRow != current.row()) {
        // the image shown without being current was named in the fields:
        // leaving it without a name gives it one, as for the current row
        ImgListModelItem *left = m_listModel->item(m_shownRow);
        if (left && left->isPending() && left->displayName().isEmpty()) {
            left->setDisplayName(QStringLiteral("UserImage_%1").arg(m_shownRow));
            m_listModel->itemChanged(m_shownRow);
        }
    }
    QString tooLarge;
    // A null pixmap can come with a reason in tooLarge, which is then shown in place of the
    // picture.
    const QPixmap thumbnail = item->thumbnail(&tooLarge);
    if (!thumbnail.isNull())
        m_ui->previewImage->setPixmap(thumbnail);
    else if (!tooLarge.isEmpty())
        m_ui->previewImage->setText(tooLarge);

    const QSize size = item->imageSize();
    if (!size.isValid())
        return;
    m_ui->editWidth->setText(QString::number(size.width()));
    m_ui->editHeight->setText(QString::number(size.height()));
    m_ui->editName->setText(item->displayName());
    // Set only after the fields are filled, so it keeps naming the row they describe when the size
    // test above returns early.
    m_shownRow = current.row();
    m_ui->groupboxImageProperties->setEnabled(true);
    m_sizeModel->checkSize(size);
    if (m_sizeModel->fitsNone()) {
        item->markInvalid();
        m_listModel->itemChanged(current.row());
    }
}

QMenu *ImgImporterDialog::buildImageContextMenu()
{
    auto *menu = new QMenu(this);
    QAction *import = menu->addAction(tr("Import a new image"));
    connect(import, &QAction::triggered, this, &ImgImporterDialog::displayImageFileDialog);
    // Deletion is offered only for a selected row, and greyed out with its reason when
    // m_installationEmpty is false; a QMenu shows action tooltips only when told to.
    if (selectedRow() >= 0) {
        QAction *remove = menu->addAction(tr("Delete the selected image"));
        connect(remove, &QAction::triggered, this, &ImgImporterDialog::removeSelectedImageFromView);
        if (!m_installationEmpty) {
            remove->setEnabled(false);
            remove->setToolTip(tr("Image can not be removed while an application (OIF file) is opened !"));
            menu->setToolTipsVisible(true);
            menu->setToolTipDuration(1000);
        }
    }
    return menu;
}

void ImgImporterDialog::displayImageContextMenu(const QPoint &position)
{
    // The menu is deleted when this function ends, so showMenu must not return before the user has
    // chosen.
    std::unique_ptr<QMenu> menu(buildImageContextMenu());
    m_prompts->showMenu(menu.get(), m_ui->tableViewImageList->viewport()->mapToGlobal(position));
}

void ImgImporterDialog::displayImageFileDialog()
{
    const QStringList files = m_prompts->chooseImages(this, m_lastDirectory);
    if (files.isEmpty())
        return;
    for (const QString &file : files) {
        m_listModel->addFile(file);
        // The folder of the last file chosen is where the next choice starts.
        m_lastDirectory = QFileInfo(file).absolutePath();
    }
    m_ui->tableViewImageList->selectRow(m_listModel->rowCount() - 1);
    m_ui->listViewSizeChecker->adjustSize();
    m_ui->tableViewImageList->resizeColumnsToContents();
}

void ImgImporterDialog::clearProperties()
{
    m_ui->previewImage->setPixmap(QPixmap());
    m_ui->previewImage->setText(tr("No preview available"));
    m_ui->groupboxImageProperties->setEnabled(false);
    m_ui->editWidth->clear();
    m_ui->editHeight->clear();
    m_ui->editName->clear();
    m_shownRow = -1;
}

void ImgImporterDialog::removeSelectedImageFromView()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_shownRow = -1;  // the rows below move up
    m_listModel->removeItem(row);
    if (m_listModel->rowCount() == 0) {
        clearProperties();
        return;
    }
    // Shows the row that moved up, or the new last one: removing row 2 of 3 leaves rows 0 and 1,
    // and qMin gives 1.
    loadSelectedImageProperties(m_listModel->index(qMin(row, m_listModel->rowCount() - 1), 0), QModelIndex());
}

void ImgImporterDialog::onTextEditedChangeDisplayName(const QString &text)
{
    // with no row selected the name is that of the image the fields show
    const int row = selectedRow() >= 0 ? selectedRow() : m_shownRow;
    if (row < 0 || !m_listModel->item(row))
        return;
    ImgListModelItem *item = m_listModel->item(row);
    item->setDisplayName(text);
    item->checkSize();
    m_listModel->itemChanged(row);
}

void ImgImporterDialog::accept()
{
    QPushButton *ok = m_ui->okCancelBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    // Either check throws to stop the import: the user is warned, OK is enabled again and the
    // dialog stays open.
    try {
        checkDisplayName();
        m_listModel->checkDuplicates();
    } catch (ImgListModelException error) {
        if (error == EmptyDisplayName)
            m_prompts->warning(tr("Image name not valid"),
                               tr("The image name cannot be empty. Please, choose one before submitting the "
                                  "changes."));
        else
            m_prompts->warning(tr("Duplicated image"),
                               tr("Some images in your list are present at least twice. Please remove them "
                                  "before submitting the changes."));
        ok->setEnabled(true);
        return;
    }
    // From here the job alone uses the list: the views let go of it first.
    QItemSelectionModel *selection = m_ui->tableViewImageList->selectionModel();
    m_ui->tableViewImageList->setModel(nullptr);
    // setModel does not delete the old selection model, so it is fetched before the switch and
    // deleted after.
    delete selection;
    // Without this the dialog's destructor would delete the list as its child while the job may
    // still be using it.
    m_listModel->setParent(nullptr);
    QThreadPool::globalInstance()->start(new ImgImportJob(m_listModel));
    // Null tells loadSelectedImageProperties and checkDisplayName that the list is gone.
    m_listModel = nullptr;
    ok->setEnabled(true);
    QDialog::accept();
}
