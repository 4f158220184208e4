#include "mypreviewdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSaveFile>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "imgpicturereader.h"
#include "paramformprompts.h"
#include "qinisettings.h"

namespace {

constexpr int kPreviewSize = 250;

QLabel *centredLabel(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

// Written beside the target and renamed over it, so a failed copy leaves
// the file that was there.
bool copyOver(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(in.readAll()) < 0 || in.error() != QFile::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

MyPreviewDialog::MyPreviewDialog(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    setObjectName(QStringLiteral("QPreviewDialog"));
    auto *chooser = new QFileDialog(this, caption, directory, filter);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setNameFilter(filter);
    chooser->setFixedWidth(chooser->width() + kPreviewSize);

    m_preview = centredLabel("labelPreview", tr("Preview"));
    m_preview->setFixedSize(kPreviewSize, kPreviewSize);
    m_preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // the refusal of a picture too large is a sentence
    m_preview->setWordWrap(true);
    m_name = centredLabel("labelName", QString());
    m_width = centredLabel("labelWidth", QString());
    m_height = centredLabel("labelHeight", QString());
    auto *column = new QVBoxLayout;
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    for (QLabel *label : {m_preview, m_name, m_width, m_height})
        column->addWidget(label);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    if (auto *grid = qobject_cast<QGridLayout *>(chooser->layout()))
        grid->addLayout(column, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(chooser, &QFileDialog::currentChanged, this, &MyPreviewDialog::OnCurrentChanged);

    if (chooser->exec() == QDialog::Accepted && !chooser->selectedFiles().isEmpty()) {
        m_selectedFile = chooser->selectedFiles().first();
        m_accepted = true;
        setResult(QDialog::Accepted);
    } else {
        m_selectedFile.clear();
        m_accepted = false;
        setResult(QDialog::Rejected);
    }
}

void MyPreviewDialog::OnCurrentChanged(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile()) {
        ImgPictureReader reader(path);
        const QImage picture = reader.read();
        if (!picture.isNull() || reader.isTooLarge()) {
            if (picture.isNull())
                m_preview->setText(reader.refusal());
            else
                m_preview->setPixmap(QPixmap::fromImage(picture));
            const QSize size = reader.declaredSize();
            m_name->setText(info.fileName());
            m_width->setText(tr("Width") + QLatin1Char(' ') + QString::number(size.width()) + QStringLiteral("px"));
            m_height->setText(tr("Height") + QLatin1Char(' ') + QString::number(size.height()) + QStringLiteral("px"));
            return;
        }
    }
    m_preview->clear();
    m_name->setText(tr("Preview"));
    m_width->clear();
    m_height->clear();
}

void MyPreviewDialog::importImageFile()
{
    const QString directory = QIniSettings::getModuleImagePath();
    QString chosen;
    {
        MyPreviewDialog dialog(nullptr, tr("Import Image File"), directory, QStringLiteral("image/bmp (*.bmp);;"));
        chosen = dialog.getSelectedFile();
    }
    if (chosen.isEmpty())
        return;
    ImgPictureReader picture(chosen);
    if (picture.read().isNull()) {
        // what holds no picture is left without a word, as it always was
        if (picture.isTooLarge())
            ParamFormPrompts::current().critical(nullptr, tr("Import Image File"), picture.refusal());
        return;
    }
    const QFileInfo source(chosen);
    const QString target = directory + QDir::separator() + source.fileName();
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        if (ParamFormPrompts::current().askInformation(nullptr, tr("The file already exists"),
                                                       tr("Do you wish to overwrite ?"),
                                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
        if (source.canonicalFilePath() == targetInfo.canonicalFilePath())
            return;
    }
    if (!copyOver(source.absoluteFilePath(), targetInfo.absoluteFilePath()))
        ParamFormPrompts::current().critical(nullptr, tr("Import Image File"),
                                             tr("Unable to copy %1 to %2.")
                                                 .arg(QDir::toNativeSeparators(source.absoluteFilePath()),
                                                      QDir::toNativeSeparators(targetInfo.absoluteFilePath())));
}
