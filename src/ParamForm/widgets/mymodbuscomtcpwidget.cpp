/*
 * Edits the IP address, port and slave ID of a Modbus device reached over TCP, and judges the
 * address while it is typed. Each text change runs through cb_leIp_textChanged(), which picks the
 * colour and the reason shown; the normal colour returns in cb_leIp_editingFinished() once the
 * address is usable. Colour and reason are hints: saveComSettings() stores what the field parses
 * to, whatever the verdict.
 */
#include "mymodbuscomtcpwidget.h"
#include "ui_mymodbuscomtcpwidget.h"

#include <QApplication>
#include <QStyle>

#include "Tools/qoiftools.h"
#include "Widgets/myipv4validator.h"

const QString MyModbusComTcpWidget::kEditingColor = QStringLiteral("#FFEFD5");
const QString MyModbusComTcpWidget::kInvalidColor = QStringLiteral("#FFA07A");

MyModbusComTcpWidget::MyModbusComTcpWidget(QWidget *parent)
    : MyBaseModbusComWidget(parent), ui(new Ui::MyModbusComTcpWidget)
{
    ui->setupUi(this);
    // The field is the validator's parent and deletes it.
    ui->lineEditIp->setValidator(new MyIpv4Validator(ui->lineEditIp));
    // Read from the style rather than from the field, whose own background this widget changes.
    // name() gives the "#rrggbb" form a style sheet accepts.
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
    // Disables address, port and slave ID together, which is also what isFlagSet() reports.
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
    // Settings of another kind leave the fields as they were.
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
    // A text that differs from the shown one triggers cb_leIp_textChanged(), so a loaded address
    // is judged like a typed one.
    ui->lineEditIp->setText(address.isNull() ? QStringLiteral("0.0.0.0") : address.toString());
}

QHostAddress MyModbusComTcpWidget::getHostAddress() const
{
    return MyIpv4Validator::parse(ui->lineEditIp->text());
}

void MyModbusComTcpWidget::applyColor(const QString &color)
{
    // set on the widget itself, so the rule reaches its line edit
    setStyleSheet(QStringLiteral("QLineEdit {background-color: ") + color + QStringLiteral(";}"));
}

void MyModbusComTcpWidget::cb_leIp_textChanged(const QString &text)
{
    // A locked field carries neither colour nor reason, even when its text is set by code.
    if (!isEnabled()) {
        setStyleSheet(QString());
        MyIpv4Validator::showReason(ui->lineEditIp, QString());
        return;
    }
    // Without focus the text came from code, so the editing colour is left out.
    if (ui->lineEditIp->hasFocus())
        applyColor(kEditingColor);
    // Two checks in order: the form of the text first, and the range rule only for a text that
    // passed it, so the reason names the first problem.
    QString reason = MyIpv4Validator::problem(text);
    if (reason.isEmpty() && !QOifTools::isValidIpAddress(MyIpv4Validator::parse(text)))
        reason = tr("%1 is no address a device may take: its first and last numbers may be neither 0 nor 255.")
                     .arg(text);
    // Applied after the editing colour, so it replaces it while the address is unusable.
    if (!reason.isEmpty())
        applyColor(kInvalidColor);
    MyIpv4Validator::showReason(ui->lineEditIp, reason);
}

void MyModbusComTcpWidget::cb_leIp_editingFinished()
{
    // An unusable address keeps the colour its last change gave it.
    if (QOifTools::isValidIpAddress(getHostAddress()))
        applyColor(m_validColor);
}
