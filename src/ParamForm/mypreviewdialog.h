#ifndef MYPREVIEWDIALOG_H
#define MYPREVIEWDIALOG_H

#include <QFileDialog>

class QLabel;

// A file chooser for pictures with a preview column: the picture under the
// cursor, its file name, width and height. The chooser runs inside the
// constructor; the caller reads the choice afterwards.
class MyPreviewDialog : public QFileDialog
{
    Q_OBJECT
public:
    MyPreviewDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);

    bool isAccepted() const { return m_accepted; }
    QString getSelectedFile() const { return m_selectedFile; }

    // Lets the installer pick a BMP and copies it into the module images.
    static void importImageFile();

public slots:
    void OnCurrentChanged(const QString &path);

private:
    QLabel *m_preview;
    QLabel *m_name;
    QLabel *m_width;
    QLabel *m_height;
    bool m_accepted = false;
    QString m_selectedFile;
};

#endif // MYPREVIEWDIALOG_H
