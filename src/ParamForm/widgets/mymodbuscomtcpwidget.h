#ifndef MYMODBUSCOMTCPWIDGET_H
#define MYMODBUSCOMTCPWIDGET_H

#include <QHostAddress>

#include "mybasemodbuscomwidget.h"

namespace Ui {
class MyModbusComTcpWidget;
}

// Host address, TCP port and slave address of a device reached over the
// network. The address field is coloured while it is typed: editing, invalid,
// or the style's base colour once a usable address is left.
class MyModbusComTcpWidget : public MyBaseModbusComWidget
{
    Q_OBJECT
public:
    explicit MyModbusComTcpWidget(QWidget *parent = nullptr);
    ~MyModbusComTcpWidget() override;

    void setSlaveId(const quint8 &slaveId) override;
    void setLocked(bool locked) override;
    quint8 getSlaveId() override;
    bool isFlagSet() override;
    void loadComSettings(const MyModbusComConfigItem &config) override;
    void saveComSettings(MyModbusComConfigItem *config) override;

    void setHostAddress(const QHostAddress &address);
    QHostAddress getHostAddress() const;

    static const QString kEditingColor;
    static const QString kInvalidColor;

private slots:
    void cb_leIp_textChanged(const QString &text);
    void cb_leIp_editingFinished();

private:
    void applyColor(const QString &color);

    Ui::MyModbusComTcpWidget *ui;
    QString m_validColor = QStringLiteral("#FFFFFF");
};

#endif // MYMODBUSCOMTCPWIDGET_H
