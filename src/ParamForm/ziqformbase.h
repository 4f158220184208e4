#ifndef ZIQFORMBASE_H
#define ZIQFORMBASE_H

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>

#include "Widgets/untouched.h"
#include "Widgets/untoucheddialog.h"

class QBaseIo;
class QBaseModule;
class QCheckBox;
class QColorShape;
class QInputIo;
class QLineEdit;
class QMouseEvent;
class QOutputC8Io;
class QParamBacklight;

// The push-button modules with one, two or four keys of the Ziq and Yoka
// lines: key and LED names, long push (locked while a link needs it), the two
// LED colours among the basic colours, the LED intensity by day and night and
// the night period. Each model's dialog sets up its own form and tells which
// module type codes and classes it serves; the rows are found by name.
class ZiqFormBase : public QDialog
{
    Q_OBJECT
protected:
    struct Family {
        int rows;
        int ziqType;
        int yokaType;
        const char *ziqClass;
        const char *yokaClass;
        std::function<bool(QBaseModule *)> isZiq;
        std::function<bool(QBaseModule *)> isYoka;
    };
    ZiqFormBase(QWidget *parent, Family family);
    void setUp(QBaseIo *io);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBoxMode_currentIndexChanged(int index);
    void labelColor_clicked(QColorShape *shape, QMouseEvent *event);

private:
    QLineEdit *lineEdit(const char *stem, int i) const;
    QColorShape *getLabelOn(int i) const;
    QColorShape *getLabelOff(int i) const;
    QCheckBox *longPushBox(int i) const;
    QInputIo *inputAt(int i) const;
    QOutputC8Io *outputAt(int i) const;
    bool allIosFit() const;
    void refuse(const QString &warning, bool debug = false);

    Family m_family;
    QBaseModule *m_module = nullptr;
    QParamBacklight *m_param = nullptr;
    QMap<QString, int> m_modes;
    Untouched::Dialog m_touched;
    // an intensity the boxes cannot show stays as stored until edited
    Untouched::Edits m_edits;
};

#endif // ZIQFORMBASE_H
