#ifndef KUSAVENO01FORM_H
#define KUSAVENO01FORM_H

#include <QDialog>
#include <QMap>

#include "Widgets/untouched.h"
#include "Widgets/untoucheddialog.h"

class MyKusavenoaModule;
class QBaseIo;

namespace Ui {
class kusaveno01form;
}

// The thermostat push button with a screen: name, screensaver, intensity by
// day and night, the night period, date and time formats, touch sensitivity
// and key sound. Settings live partly in the module, partly in its backlight
// block; both are written on OK only.
class kusaveno01form : public QDialog
{
    Q_OBJECT
public:
    kusaveno01form(QWidget *parent, QBaseIo *io);
    ~kusaveno01form() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_cbMode_currentIndexChanged(const QString &text);
    void on_cbScSaverType_currentIndexChanged(const QString &text);

private:
    bool setUp();
    void fill();

    Ui::kusaveno01form *ui;
    QBaseIo *m_io = nullptr;
    MyKusavenoaModule *m_module = nullptr;
    QMap<int, quint16> m_sensitivityMap;
    // The installer's edits: a stored value a box cannot show (outside its
    // range or its list) is kept unless the installer edits that box.
    Untouched::Edits m_edits;
    Untouched::Dialog m_touched;
};

#endif // KUSAVENO01FORM_H
