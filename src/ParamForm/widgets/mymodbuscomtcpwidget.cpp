#include "mymodbuscomtcpwidget.h"
#include "ui_mymodbuscomtcpwidget.h"

#include <QApplication>
#include <QRegExpValidator>
#include <QStyle>

#include "Tools/qoiftools.h"

const QString MyModbusComTcpWidget::kEditingColor = QStringLiteral("#FFEFD5");
const QString MyModbusComTcpWidget::kInvalidColor = QStringLiteral("#FFA07A");

namespace {
const QString kOctet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
}

MyModbusComTcpWidget::MyModbusComTcpWidget(QWidget *parent)
    : MyBaseModbusComWidget(parent), ui(new Ui::MyModbusComTcpWidget)
{
    ui->setupUi(this);
    const QString pattern = QStringList({kOctet, kOctet, kOctet, kOctet}).join(QStringLiteral("\\."));
    ui->lineEditIp->setValidator(new QRegExpValidator(QRegExp(pattern), ui->lineEditIp));
    m_validColor = QApplication::style()->standardPalette().color(QPalette::Base).name();
    connect(ui->lineEditIp, &QLineEdit::textChanged, this, &MyModbusComTcpWidget::cb_leIp_textChanged);
    connect(ui->lineEditIp, &QLineEdit::editingFinished, this, &MyModbusComTcpWidget::cb_leIp_editingFinished);
}

MyModbusComTcpWidget::~MyModbusComTcpWidget()
{
    delete ui;
}

void MyModbusComTcpWidget::setSlaveId(const quint8 &slaveId)
{
    ui->spinBoxSlaveId->setValue(slaveId);
}

void MyModbusComTcpWidget::setLocked(bool locked)
{
    setEnabled(!locked);
}

quint8 MyModbusComTcpWidget::getSlaveId()
{
    return static_cast<quint8>(ui->spinBoxSlaveId->value());
}

bool MyModbusComTcpWidget::isFlagSet()
{
    return !isEnabled();
}

void MyModbusComTcpWidget::loadComSettings(const MyModbusComConfigItem &config)
{
    if (config.getConfigType() != MyModbusComConfigItem::ConfigTcp)
        return;
    setHostAddress(config.getTcpConfig().getHostAddress());
    ui->spinBoxPort->setValue(config.getTcpConfig().getPort());
}

void MyModbusComTcpWidget::saveComSettings(MyModbusComConfigItem *config)
{
    if (!config)
        return;
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setHostAddress(getHostAddress());
    tcp.setPort(static_cast<quint16>(ui->spinBoxPort->value()));
    // an unusable address is the owner's to refuse
    config->setTcpConfig(tcp);
}

void MyModbusComTcpWidget::setHostAddress(const QHostAddress &address)
{
    ui->lineEditIp->setText(address.isNull() ? QStringLiteral("0.0.0.0") : address.toString());
}

QHostAddress MyModbusComTcpWidget::getHostAddress() const
{
    return QHostAddress(ui->lineEditIp->text());
}

void MyModbusComTcpWidget::applyColor(const QString &color)
{
    // set on the widget itself, so the rule reaches its line edit
    setStyleSheet(QStringLiteral("QLineEdit {background-color: ") + color + QStringLiteral(";}"));
}

void MyModbusComTcpWidget::cb_leIp_textChanged(const QString &text)
{
    if (!isEnabled()) {
        setStyleSheet(QString());
        return;
    }
    if (ui->lineEditIp->hasFocus())
        applyColor(kEditingColor);
    QString checked = text;
    int pos = 0;
    if (ui->lineEditIp->validator()->validate(checked, pos) != QValidator::Acceptable) {
        applyColor(kInvalidColor);
        return;
    }
    if (!QOifTools::isValidIpAddress(QHostAddress(text)))
        applyColor(kInvalidColor);
}

void MyModbusComTcpWidget::cb_leIp_editingFinished()
{
    if (QOifTools::isValidIpAddress(getHostAddress()))
        applyColor(m_validColor);
}
