#include "mydoorstationscanitemform.h"
#include "ui_mydoorstationscanitemform.h"

#include "containers/mydoorstationitems/mydoorstationitem.h"
#include "mydoorstationbuttonlogindialog.h"
#include "mydoorstationprompts.h"

MyDoorStationScanItemForm::MyDoorStationScanItemForm(QWidget *parent, QSharedPointer<MyDoorStationItem> item,
                                                     MyDoorStationPrompts *prompts)
    : QWidget(parent), ui(new Ui::MyDoorStationScanItemForm), m_item(item),
      m_prompts(prompts ? prompts : &MyDoorStationPrompts::standard())
{
    ui->setupUi(this);
    ui->labelHostName->setElideMode(Qt::ElideNone);
    ui->labelHostName->setWordWrap(true);
    if (!m_item)
        return;
    const QString mac = m_item->getMac();
    ui->labelIp->setText(m_item->getIp().toString());
    ui->labelMac->setText(QStringLiteral("%1-%2-%3-%4-%5-%6")
                              .arg(mac.mid(0, 2), mac.mid(2, 2), mac.mid(4, 2), mac.mid(6, 2), mac.mid(8, 2),
                                   mac.mid(10, 2))
                              .toUpper());
    ui->labelHostName->setText(m_item->getHost());
}

MyDoorStationScanItemForm::~MyDoorStationScanItemForm()
{
    delete ui;
}

void MyDoorStationScanItemForm::on_pushButtonAdd_clicked()
{
    MyDoorStationButtonLoginDialog dialog(this, m_item);
    dialog.setModal(true);
    if (m_prompts->run(&dialog) == QDialog::Accepted)
        emit addItem(m_item);
}
