#ifndef AMBIANCEFORM_H
#define AMBIANCEFORM_H

#include <QDialog>

class MainWindowDialogs;
class MyOifManager;
class QAmbScene;

namespace Ui {
class ambiance_form;
}

// One scene: its name, the action on each IO of its scene group and the
// name the voice assistant knows it by. The scene is written on Ok only.
class ambiance_form : public QDialog {
    Q_OBJECT
public:
    // `dialogs` shows the boxes; null means the real ones.
    ambiance_form(QWidget *parent, QAmbScene *scene, MyOifManager *manager, MainWindowDialogs *dialogs = nullptr);
    ~ambiance_form() override;

    void fillAmbianceTable();

public slots:
    void refreshCell(int row, int column, int height, int width);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_checkBoxAlexaEnable_clicked();
    void on_lineEditName_textChanged(const QString &text);

private:
    void setUpVoiceControl();

    Ui::ambiance_form *ui;
    QAmbScene *m_scene;
    MyOifManager *m_manager;
    MainWindowDialogs *m_dialogs;
    MainWindowDialogs *m_ownDialogs = nullptr;
};

#endif // AMBIANCEFORM_H
