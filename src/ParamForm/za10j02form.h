#ifndef ZA10J02FORM_H
#define ZA10J02FORM_H

#include <QDialog>
#include <QStringList>

class MyOifManager;
class QBaseIo;
class QIn10VModule;

namespace Ui {
class za10j02form;
}

// The 0-10 V input module: its name, whether its input is an analog input
// or a temperature sensor, the working voltage range, the conversion into
// a physical value with its unit, and how often the value is reported.
class za10j02form : public QDialog
{
    Q_OBJECT
public:
    za10j02form(QWidget *parent, QBaseIo *io, MyOifManager *oif);
    ~za10j02form() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBoxVoltMin_currentIndexChanged(int index);
    void on_comboBoxVoltMax_currentIndexChanged(int index);
    void on_radioButtonTypeTemperature_clicked();
    void on_radioButtonTypeAnalog_clicked();
    void on_toolButtonTempParam_clicked();

private:
    void sayCoupledVoltages();
    void fillCombos();
    void lockType();
    // The IO of the input's use now, and the one the other use shows.
    QBaseIo *currentInput() const;
    QBaseIo *otherInput() const;
    void switchUse(int type);

    Ui::za10j02form *ui;
    MyOifManager *m_oif = nullptr;
    QIn10VModule *m_module = nullptr;
    bool m_typeLocked = false;
    QStringList m_usedBy;   // what the locked choice keeps its use for
};

#endif // ZA10J02FORM_H
