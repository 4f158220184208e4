#include "mydoorstationioform.h"
#include "ui_mydoorstationioform.h"

MyDoorStationIoForm::MyDoorStationIoForm(QWidget *parent, quint8 index, QBaseIoDefs::TypeIo type,
                                         const QString &name, bool showNumber)
    : MyDoorStationIoForm(parent, QBaseIoDefs::getTypeIoText(type), index, type, name, showNumber)
{
}

MyDoorStationIoForm::MyDoorStationIoForm(QWidget *parent, const QString &typeText, quint16 index,
                                         QBaseIoDefs::TypeIo type, const QString &name, bool showNumber)
    : QWidget(parent), ui(new Ui::MyDoorStationIoForm), m_index(index), m_typeIo(type)
{
    ui->setupUi(this);
    ui->labelInputName->setText(showNumber ? QStringLiteral("%1 [%2]").arg(typeText).arg(int(index) + 1)
                                           : QStringLiteral("%1").arg(typeText));
    ui->lineEditInputName->setText(name);
}

MyDoorStationIoForm::~MyDoorStationIoForm()
{
    delete ui;
}

QString MyDoorStationIoForm::getName() const
{
    return ui->lineEditInputName->text().trimmed();
}

bool MyDoorStationIoForm::isNameFilled() const
{
    return !getName().isEmpty();
}
