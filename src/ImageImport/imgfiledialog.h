#ifndef IMGFILEDIALOG_H
#define IMGFILEDIALOG_H

#include <QFileDialog>

class QLabel;

// A file dialog for images with a preview of the current file and its size.
class ImgFileDialog : public QFileDialog {
    Q_OBJECT

public:
    ImgFileDialog(QWidget *parent, const QString &directory);

    QLabel *previewLabel() const { return m_preview; }
    QLabel *sizeLabel() const { return m_size; }

public slots:
    void onImagePathChanged(const QString &path);

private:
    QLabel *m_preview;
    QLabel *m_size;
};

#endif // IMGFILEDIALOG_H
