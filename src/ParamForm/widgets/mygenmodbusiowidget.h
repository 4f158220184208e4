#ifndef MYGENMODBUSIOWIDGET_H
#define MYGENMODBUSIOWIDGET_H

#include <QHash>

#include "mybasemodbusiowidget.h"

class MyBaseIoExtraWidget;
class MyBaseModbusIo;
class MyClickableLabel;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// The widget of any Modbus IO, built in code: its name, one row per value
// the IO exchanges with the device (used or not, its name, its script), and
// the extra settings of the IO's type below.
class MyGenModbusIoWidget : public MyBaseModbusIoWidget
{
    Q_OBJECT
public:
    MyGenModbusIoWidget(QWidget *parent, QBaseIo *io, MyBaseIoExtraWidget *extraWidget);
    ~MyGenModbusIoWidget() override;

    void loadDataFromIo(const QBaseIo *io) override;
    void saveDataToIo(QBaseIo *io) const override;

    QCheckBox *checkBoxOf(Kind kind) const { return m_checkBoxes.value(kind); }
    MyClickableLabel *labelOf(Kind kind) const { return m_labels.value(kind); }
    QPushButton *scriptButtonOf(Kind kind) const { return m_luaButtons.value(kind); }

private slots:
    void cb_checkbox_stateChanged(int state);
    void cb_label_clicked();

private:
    void updateLuaButtons();
    static bool kindOf(const QObject *sender, Kind *kind);

    QVBoxLayout *m_verticalLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollAreaWidgetContents = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    MyBaseIoExtraWidget *m_extraWidget = nullptr;
    QHash<Kind, QCheckBox *> m_checkBoxes;
    QHash<Kind, MyClickableLabel *> m_labels;
};

#endif // MYGENMODBUSIOWIDGET_H
