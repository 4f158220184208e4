#ifndef ZEVFORMBASE_H
#define ZEVFORMBASE_H

#include <QDialog>
#include <QMap>
#include <QString>

#include "Widgets/untouched.h"
#include "Widgets/untoucheddialog.h"

class MyBaseZevxModule;
class QBaseIo;
class QCheckBox;
class QColorShape;
class QInputIo;
class QLineEdit;
class QMouseEvent;
class QParamBx;
class QZevIo;

// The colour push-button modules (OZEV02, OZEV04, OZEV06): N inputs with
// their long push, N LEDs with an "on" and an "off" colour each, the LED
// intensities by day and night, the night period and the key sound. Each
// model's dialog sets up its own form of N rows and hands over here; the rows
// are found by their object names.
class ZevFormBase : public QDialog
{
    Q_OBJECT
protected:
    ZevFormBase(QWidget *parent, int rows, const char *moduleClassName);
    // Fills the form the subclass has set up; a module of another family or
    // an IO of the wrong kind closes the dialog as soon as it runs.
    void setUp(QBaseIo *io);

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void on_comboBoxMode_currentIndexChanged(int index);
    void labelColor_clicked(QColorShape *shape, QMouseEvent *event);

private:
    QLineEdit *getLineEditInput(int i) const;
    QLineEdit *getLineEditOutput(int i) const;
    QColorShape *getLabelOn(int i) const;
    QColorShape *getLabelOff(int i) const;
    QCheckBox *getCheckBoxLongPush(int i) const;
    template <typename T> T *rowWidget(const char *stem, int i) const;
    QInputIo *inputAt(int i) const;
    QZevIo *outputAt(int i) const;
    bool allIosFit() const;
    void refuse(const QString &warning);

    int m_rows;
    const char *m_moduleClassName;
    MyBaseZevxModule *m_module = nullptr;
    QParamBx *m_param = nullptr;
    QMap<QString, int> m_nightModes;
    QMap<QString, int> m_soundModes;
    Untouched::Dialog m_touched;
    // an intensity the boxes cannot show stays as stored until edited
    Untouched::Edits m_edits;
};

#endif // ZEVFORMBASE_H
