/*
 * Edits the web radios kept in the installation's global data through a list and a set of fields
 * for name, address and cover. Choosing a row runs showCurrentRow, which copies that radio into
 * the fields; nothing flows back until save runs. A null m_current means the fields describe a new
 * radio, as they do for row 0. m_modified records unsaved input, and the selection handler asks
 * about it before the fields are refilled. Saving and removing both rebuild the list, which leaves
 * no row current, so code that needs one must select it again afterwards.
 */
#include "mywebradioeditorform.h"
#include "ui_mywebradioeditorform.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QUrl>

#include "imgpicturereader.h"
#include "mainwindowdialogs.h"
#include "mydocshelper.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// Each row carries its radio under this role. The row for adding carries a null pointer, which is
// how showCurrentRow tells it from a stored radio.
constexpr int kWebradioRole = Qt::UserRole + 1;
const char *const kWebradioEditingStyle = "QLineEdit {background-color:#FFEFD5;}";
const char *const kWebradioInvalidStyle = "QLineEdit {background-color:#FFA07A;}";

// A cover is a raster picture or an SVG document, plain or compressed.
constexpr ImgPictureReader::Accepts kCoverKinds = ImgPictureReader::Accepts::RasterAndSvg;

// The format the bytes hold, whatever the file was called.
QByteArray webradioCoverFormat(const QByteArray &bytes)
{
    // save() relies on this to keep PNG bytes untouched and to render any other kind.
    return ImgPictureReader(bytes, kCoverKinds).format();
}

using WebradioPointer = QExplicitlySharedDataPointer<MyWebradioItem>;

// The PNG a screen reads for a drawing: its rendering, made smaller step by
// step until it fits the screens' bound (a small drawing of many strokes
// renders to more bytes than the file holds). Empty when even a thumbnail
// does not fit.
QByteArray pngWithin(const QImage &image, int maxBytes)
{
    // Both sides must stay at or above this, so a long, narrow picture gives up as soon as its
    // short side would fall below it.
    constexpr int kSmallestSide = 16;
    QImage scaled = image;
    for (;;) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        scaled.save(&buffer, "PNG");
        if (png.size() <= maxBytes)
            return png;
        // Each round keeps three quarters of the last size. A 64x64 picture is tried at 64, 48,
        // 36, 27 and 20 pixels; the next step would be 15, below the smallest side, so the result
        // is empty.
        const QSize smaller = scaled.size() * 3 / 4;
        if (smaller.width() < kSmallestSide || smaller.height() < kSmallestSide)
            return QByteArray();
        // Scaled from the original each time and not from the previous step, so the blur of
        // repeated smoothing does not add up.
        scaled = image.scaled(smaller, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

} // namespace

MyWebradioEditorForm::MyWebradioEditorForm(QWidget *parent, MyOifManager *installation, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::MyWebradioEditorForm), m_oifManager(installation), m_dialogs(dialogs)
{
    MyWebradioItem::registerMetaTypes();
    // Besides building the widgets, this connects the slots named on_<widget>_<signal>. No connect
    // call backs them up, so renaming a widget or such a slot silently cuts the link.
    ui->setupUi(this);
    // Only boxes created here are remembered in m_ownDialogs. Those passed in stay the caller's,
    // and the destructor then deletes a null pointer, which does nothing.
    if (!m_dialogs)
        m_dialogs = m_ownDialogs = new MessageBoxDialogs;
    ui->lvWebradio->installEventFilter(this);
    refreshWebradioList();
    // No row is current after the first fill, so there is nothing to remove until showCurrentRow
    // shows a stored radio.
    ui->pbRemove->setEnabled(false);
    // value(0) yields an empty string instead of failing when the system reports no pictures
    // folder.
    m_lastDir = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
}

MyWebradioEditorForm::~MyWebradioEditorForm()
{
    delete ui;
    delete m_ownDialogs;
}

// Rebuilt without the selection handler: nothing is asked while the rows
// change, and afterwards no row is current.
void MyWebradioEditorForm::refreshWebradioList()
{
    {
        const QSignalBlocker blocker(ui->lvWebradio);
        ui->lvWebradio->clear();
        auto *first = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("document-new"), QIcon(QStringLiteral(":/PrgIcons/NewTangoIco"))),
                                          QStringLiteral("Add new Webradio"));
        first->setData(kWebradioRole, QVariant::fromValue(WebradioPointer()));
        ui->lvWebradio->addItem(first);
        // Rows follow the order of the global list, shifted by the row for adding: entry 0 of the
        // list is row 1.
        for (const WebradioPointer &radio : m_oifManager->getGlobalData()->getWebradioList()) {
            auto *row = new QListWidgetItem(radio->getName());
            const QByteArray cover = radio->getImage(false);
            // decoded at the size of the list's icons
            if (!cover.isEmpty()) {
                ImgPictureReader picture(cover, kCoverKinds);
                row->setIcon(QIcon(QPixmap::fromImage(picture.readWithin(ui->lvWebradio->iconSize()))));
            }
            // The row shares the object with the installation's list and does not copy it, so the
            // setters called in save() through m_current change the installation directly.
            row->setData(kWebradioRole, QVariant::fromValue(radio));
            ui->lvWebradio->addItem(row);
        }
        ui->lvWebradio->setCurrentRow(-1);
    }
    // Dropped together with the selection: a pointer left here would make the next save() update a
    // radio that no row shows as current.
    m_current.reset();
}

void MyWebradioEditorForm::showCover()
{
    if (m_coverImage.isNull()) {
        ui->lbImgCover->clear();
        return;
    }
    // reduced to fit the preview, never enlarged
    const QSize box = ui->lbImgCover->minimumSize();
    // With a 100x100 box, a 300x150 cover gets the bound 100x100 and is drawn at 100x50, while a
    // 40x20 cover gets the bound 40x20 and keeps its size.
    const QSize fit(qMin(m_coverImage.width(), box.width()), qMin(m_coverImage.height(), box.height()));
    ui->lbImgCover->setPixmap(
        QPixmap::fromImage(m_coverImage).scaled(fit, Qt::KeepAspectRatio, Qt::FastTransformation));
    ui->lbImgCover->setAlignment(Qt::AlignCenter);
}

void MyWebradioEditorForm::clearCover()
{
    m_coverImage = QImage();
    ui->lbImgCover->clear();
}

bool MyWebradioEditorForm::isUrlFieldValid() const
{
    const QString text = ui->leUrl->text();
    return !text.isEmpty() && MyHostValidator::parseUrl(text).isValid();
}

// A field marked invalid shows it is being mended while typed in.
void MyWebradioEditorForm::noteTyping(QLineEdit *field)
{
    // Runs for every text change, including those made by showCurrentRow. A style sheet that is
    // not empty means the field was marked earlier; the editing colour stays until editingFinished
    // judges the text again.
    m_modified = true;
    if (!field->styleSheet().isEmpty())
        field->setStyleSheet(QLatin1String(kWebradioEditingStyle));
}

void MyWebradioEditorForm::on_leName_textChanged(const QString &text)
{
    Q_UNUSED(text)
    noteTyping(ui->leName);
}

void MyWebradioEditorForm::on_leName_editingFinished()
{
    // Judged when editing ends and not at each key, so a field that is briefly empty while being
    // retyped is not marked.
    ui->leName->setStyleSheet(ui->leName->text().isEmpty() ? QLatin1String(kWebradioInvalidStyle) : QString());
}

void MyWebradioEditorForm::on_leUrl_textChanged(const QString &text)
{
    Q_UNUSED(text)
    noteTyping(ui->leUrl);
}

void MyWebradioEditorForm::on_leUrl_editingFinished()
{
    ui->leUrl->setStyleSheet(isUrlFieldValid() ? QString() : QLatin1String(kWebradioInvalidStyle));
}

void MyWebradioEditorForm::keepLastRow()
{
    // Without the blocker, moving back would enter the selection handler again and repeat the
    // question, as m_modified is still set.
    const QSignalBlocker blocker(ui->lvWebradio);
    ui->lvWebradio->setCurrentRow(m_lastRow);
}

void MyWebradioEditorForm::on_lvWebradio_itemSelectionChanged()
{
    // The list has already moved to the new row here, while the fields, m_current and m_lastRow
    // still belong to the old one. Each way out must either load the new row or move the list
    // back.
    if (m_modified) {
        const QMessageBox::StandardButton answer =
            m_dialogs->ask(this, tr("Confirmation"), tr("Do you want to save modifications ?"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            // Read before save(), because the rebuild in there leaves the current row at -1.
            const int chosen = ui->lvWebradio->currentRow();
            switch (save()) {
            case SaveResult::Refused:
                // what was typed stays, on its own row, for the user to mend
                keepLastRow();
                return;
            // Selecting the row raises this signal again. m_modified is false by then, so the
            // nested call goes straight to showCurrentRow and this one has nothing left to do.
            case SaveResult::Saved:
                // the rows were rebuilt in the same order, the new one last
                ui->lvWebradio->setCurrentRow(chosen);
                return;
            // The second question, inside save(), was answered with No: the changes are dropped
            // and the newly chosen row is shown, as after No to the first one.
            case SaveResult::Declined:
                break;
            }
        } else if (answer != QMessageBox::No) {
            keepLastRow();
            return;
        }
    }
    showCurrentRow();
}

void MyWebradioEditorForm::showCurrentRow()
{
    // Cleared before the early return, so that without a current row no earlier radio remains the
    // target of a save or a removal.
    m_current.reset();
    QListWidgetItem *item = ui->lvWebradio->currentItem();
    if (!item)
        return;
    m_current = item->data(kWebradioRole).value<WebradioPointer>();
    if (m_current) {
        ui->pbRemove->setEnabled(true);
        ui->leUrl->setText(m_current->getUrl().toString());
        ui->leName->setText(m_current->getName());
        // The bytes are kept beside the decoded picture: the picture feeds the preview, the bytes
        // are what an update writes back.
        m_coverData = m_current->getImage(false);
        ImgPictureReader cover(m_coverData, kCoverKinds);
        m_coverImage = cover.read();
        showCover();
        if (cover.format().isEmpty()) {
            qWarning() << "Image format of current cover can not be detected !";
            clearCover();
        }
    } else {
        ui->pbRemove->setEnabled(false);
        clearCover();
        ui->leUrl->clear();
        ui->leName->clear();
        m_coverData.clear();
    }
    // filling the fields counts as typing
    m_modified = false;
    // The row the fields now belong to; keepLastRow returns to it when the user cancels or the
    // input is refused.
    m_lastRow = ui->lvWebradio->currentRow();
}

void MyWebradioEditorForm::on_pbSetCover_clicked()
{
    const QString path = m_dialogs->getOpenFileName(this, tr("Open Image"), m_lastDir,
                                                    QStringLiteral("%1 (*.png *.svg *.svgz)").arg(tr("Images")));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // one byte more than allowed tells a file that is too big, whatever
    // size the file system reports
    const QByteArray bytes = file.read(kMaxCoverBytes + 1);
    file.close();
    // A file of exactly 20480 bytes passes. One of 20481 or more fills the extra byte and is
    // refused here without being read to its end.
    if (bytes.size() > kMaxCoverBytes) {
        m_dialogs->critical(this, tr("Error"), tr("The selected file is toog big ! It should be < 20 kB"));
        return;
    }
    // a few kilobytes can claim a picture of gigabytes: refused before it is decoded
    ImgPictureReader picture(bytes, kCoverKinds);
    if (picture.isTooLarge()) {
        m_dialogs->critical(this, tr("Error"), picture.refusal());
        return;
    }
    const QByteArray format = picture.format();
    m_coverImage = picture.read();
    showCover();
    m_lastDir = QFileInfo(path).absolutePath();
    // The format found in the bytes decides, not the file name or the dialog's filter. A picture
    // of a kind missing from this table is refused even if it could be decoded.
    static const QList<QPair<QByteArray, const char *>> kStoredAsTheyAre = {
        {"png", "Compression ratio PNG :"}, {"svg", "Compression ratio SVG :"}, {"svgz", "Compression ratio SVGZ :"}};
    const char *ratioLabel = nullptr;
    for (const auto &kind : kStoredAsTheyAre)
        if (kind.first == format)
            ratioLabel = kind.second;
    if (ratioLabel) {
        m_coverData = bytes;
        const int compressed = qCompress(bytes).size();
        // Logs the share saved by compression: 10000 bytes that shrink to 4000 give 0.6, and a
        // file that grows gives a negative number. The compressed copy is used for this message
        // only.
        qInfo().noquote() << ratioLabel << bytes.size() << "->" << compressed << "->" << compressed << "="
                          << double(bytes.size() - compressed) / bytes.size();
    } else {
        qWarning() << "Selected image format can not be detected :" << format << path;
        m_dialogs->critical(this, tr("Error"), tr("The selected file can not be loaded !"));
        clearCover();
    }
    m_modified = true;
}

MyWebradioEditorForm::SaveResult MyWebradioEditorForm::save()
{
    // Both fields are checked before anything is written, so a refusal leaves the installation and
    // the typed text as they were. The first bad field gets the focus.
    if (ui->leName->text().isEmpty()) {
        ui->leName->setStyleSheet(QLatin1String(kWebradioInvalidStyle));
        ui->leName->setFocus(Qt::OtherFocusReason);
        return SaveResult::Refused;
    }
    if (!isUrlFieldValid()) {
        ui->leUrl->setStyleSheet(QLatin1String(kWebradioInvalidStyle));
        ui->leUrl->setFocus(Qt::OtherFocusReason);
        return SaveResult::Refused;
    }
    // No radio behind the fields: a new one is built completely, cover included, before it joins
    // the global list.
    if (!m_current) {
        qInfo() << "No webradio currently edited";
        QByteArray cover;
        // A new radio may go without a cover; its bytes then stay empty.
        if (!m_coverImage.isNull()) {
            if (webradioCoverFormat(m_coverData) == "png") {
                cover = m_coverData;
            } else {
                // screens read PNG only: an SVG cover is rendered, fitted to
                // the same limit as a file
                cover = pngWithin(m_coverImage, kMaxCoverBytes);
                if (cover.isEmpty()) {
                    m_dialogs->critical(this, tr("Error"),
                                        tr("The picture made from the selected file is too big ! It should be < "
                                           "20 kB"));
                    return SaveResult::Refused;
                }
            }
        }
        WebradioPointer radio(new MyWebradioItem);
        radio->setName(ui->leName->text());
        radio->setUrl(MyHostValidator::parseUrl(ui->leUrl->text()));
        radio->setImage(cover, false);
        m_current = radio;
        m_oifManager->getGlobalData()->addWebradio(radio);
        m_oifManager->setModified(true);
    } else {
        // Only updates ask, since they overwrite the stored values. No is the preset answer, and
        // any answer but Yes returns before the first setter, with m_modified still set.
        if (m_dialogs->ask(this, tr("Confirmation"),
                           tr("Do you really want to save modifications ? This can not be undone !"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return SaveResult::Declined;
        qInfo() << "Updating" << ui->leName->text();
        // a Save that changes nothing leaves the installation unmarked
        const QString oldName = m_current->getName();
        const QUrl oldUrl = m_current->getUrl();
        // The stored form is compared, not the uncompressed one, so a cover that cannot be
        // uncompressed still takes part in the comparison.
        const QByteArray oldImage = m_current->getImage(true);
        m_current->setName(ui->leName->text());
        m_current->setUrl(MyHostValidator::parseUrl(ui->leUrl->text()));
        // a stored cover that could not be uncompressed (it announces more
        // than a cover takes) stays as the file gave it, unless one was chosen
        const bool unreadCover = m_coverData.isEmpty() && !m_current->getImage(true).isEmpty()
            && m_current->getImage(false).isEmpty();
        if (!unreadCover)
            m_current->setImage(m_coverData, false);
        if (m_current->getName() != oldName || m_current->getUrl() != oldUrl || m_current->getImage(true) != oldImage)
            m_oifManager->setModified(true);
    }
    // Cleared before the caller selects a row again; otherwise the selection handler would ask
    // about changes that are already saved.
    m_modified = false;
    refreshWebradioList();
    return SaveResult::Saved;
}

void MyWebradioEditorForm::on_pbSave_clicked()
{
    save();
}

void MyWebradioEditorForm::on_pbRemove_clicked()
{
    // Covers the row for adding and an empty selection, which both leave m_current null.
    if (!m_current)
        return;
    qInfo() << "Remove" << m_current->getName() << m_current->ref.loadRelaxed();
    MyGlobalData *global = m_oifManager->getGlobalData();
    QList<WebradioPointer> radios = global->getWebradioList();
    // Removes the entry that points to this very object; another radio with the same name and
    // address stays.
    radios.removeOne(m_current);
    global->setWebradioList(radios);
    m_oifManager->setModified(true);
    refreshWebradioList();
    // Must precede the selection of row 0, whose handler would otherwise offer to save the edits
    // of the radio just removed. That handler then empties the fields.
    m_modified = false;
    ui->lvWebradio->setCurrentRow(0);
}

bool MyWebradioEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lvWebradio && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        const QModelIndex current = ui->lvWebradio->currentIndex();
        // Row 0 only adds radios, so Delete does nothing special there and goes on to the normal
        // handling.
        if (current.isValid() && current.row() > 0 && ui->lvWebradio->currentItem()) {
            on_pbRemove_clicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MyWebradioEditorForm::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocWebRadio);
}
