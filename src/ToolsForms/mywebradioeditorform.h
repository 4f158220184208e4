#ifndef MYWEBRADIOEDITORFORM_H
#define MYWEBRADIOEDITORFORM_H

#include <QByteArray>
#include <QDialog>
#include <QExplicitlySharedDataPointer>
#include <QImage>
#include <QString>

#include "globalclass/mywebradioitem.h"

class MainWindowDialogs;
class MyOifManager;
class QLineEdit;

namespace Ui {
class MyWebradioEditorForm;
}

// The installation's web radios: a name, a stream address and a small cover
// picture each. Save and Remove write into the installation at once and mark
// it modified; Close drops only what was not saved.
class MyWebradioEditorForm : public QDialog {
    Q_OBJECT
public:
    // Touch screens load covers of at most this many bytes.
    static constexpr int kMaxCoverBytes = 20480;

    // `dialogs` shows the boxes and the file dialog; null means the real ones.
    MyWebradioEditorForm(QWidget *parent, MyOifManager *installation, MainWindowDialogs *dialogs = nullptr);
    ~MyWebradioEditorForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pbSave_clicked();
    void on_pbRemove_clicked();
    void on_pbSetCover_clicked();
    void on_lvWebradio_itemSelectionChanged();
    void on_leName_textChanged(const QString &text);
    void on_leName_editingFinished();
    void on_leUrl_textChanged(const QString &text);
    void on_leUrl_editingFinished();
    void on_buttonBox_helpRequested();

private:
    enum class SaveResult { Saved, Refused, Declined };

    SaveResult save();
    void refreshWebradioList();
    void showCurrentRow();
    void keepLastRow();
    void showCover();
    void clearCover();
    bool isUrlFieldValid() const;
    void noteTyping(QLineEdit *field);

    Ui::MyWebradioEditorForm *ui;
    MyOifManager *m_oifManager;
    QExplicitlySharedDataPointer<MyWebradioItem> m_current;
    QImage m_coverImage;
    QByteArray m_coverData;
    QString m_lastDir;
    int m_lastRow = -1;
    bool m_modified = false;
    MainWindowDialogs *m_dialogs;
    MainWindowDialogs *m_ownDialogs = nullptr;
};

#endif // MYWEBRADIOEDITORFORM_H
