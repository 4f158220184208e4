#include "ambianceform.h"
#include "ui_ambianceform.h"

#include <QDebug>
#include <QHeaderView>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "Widgets/mycomboboxtableitem.h"
#include "mainwindowdialogs.h"
#include "myoifmanager.h"
#include "Tools/myovenum.h"

namespace {

// The voice assistant reads "#" aloud; a blank reads as a pause.
QString spokenName(const QString &sceneName)
{
    QString text = sceneName;
    return text.replace(QLatin1Char('#'), QLatin1Char(' '));
}

} // namespace

ambiance_form::ambiance_form(QWidget *parent, QAmbScene *scene, MyOifManager *manager, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::ambiance_form), m_scene(scene), m_manager(manager), m_dialogs(dialogs)
{
    ui->setupUi(this);
    if (!m_dialogs)
        m_dialogs = m_ownDialogs = new MessageBoxDialogs;
    if (!m_scene) {
        qWarning() << "ambiance_form: no scene to edit";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    fillAmbianceTable();
    setUpVoiceControl();
    ui->tableAmbiance->resizeColumnsToContents();
    ui->tableAmbiance->resizeRowsToContents();
}

ambiance_form::~ambiance_form()
{
    delete ui;
    delete m_ownDialogs;
}

void ambiance_form::setUpVoiceControl()
{
    const bool bridged =
        m_manager && !m_manager->getModulesOfType(QBaseModuleDefs::TypeOjyw02).isEmpty();
    if (!bridged) {
        const QString tip = tr("OJYW02 module is required to enable voice control");
        ui->checkBoxAlexaEnable->setEnabled(false);
        ui->lineEditFriendlyName->setEnabled(false);
        ui->checkBoxAlexaEnable->setToolTip(tip);
        ui->lineEditFriendlyName->setToolTip(tip);
        return;
    }
    const MyParamVoiceControl *voice = m_scene->getParamVoiceControl();
    ui->checkBoxAlexaEnable->setChecked(voice->isEnabled());
    if (!voice->isEnabled() || voice->getName().isEmpty())
        ui->lineEditFriendlyName->setText(spokenName(m_scene->getName()));
    else
        ui->lineEditFriendlyName->setText(voice->getName());
    ui->lineEditFriendlyName->setEnabled(voice->isEnabled());
}

void ambiance_form::fillAmbianceTable()
{
    QTableWidget *table = ui->tableAmbiance;
    table->clear();
    table->setRowCount(0);
    table->setHorizontalHeaderLabels({tr("Action")});
    table->setColumnWidth(0, 150);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    ui->lineEditName->setText(m_scene->getName());
    // Row i is position i of the scene, also after a position that shows
    // nothing: its row stays, hidden and without editor, so OK writes every
    // act back to its own position and leaves that one as stored.
    table->setRowCount(m_scene->getNumberOfIo());
    for (int row = 0; row < m_scene->getNumberOfIo(); ++row) {
        QBaseIo *io = m_scene->getIo(row);
        if (!io) {
            qDebug() << "[ERROR] QBaseIo not found in ambiance";
            table->setRowHidden(row, true);
            continue;
        }
        if (!m_scene->getSceneItemData(row)) {
            qDebug() << "[ERROR] ambiance data not found in ambiance";
            table->setRowHidden(row, true);
            continue;
        }
        const bool away = io->getParentModule() && io->getParentModule()->isAway();
        const QString icon = away ? QString::fromLatin1(QBaseIo::kAwayIcon) : io->getNodeIcon(false);
        table->setVerticalHeaderItem(row, new QTableWidgetItem(QIcon(icon), io->getName()));
        auto *cell = new MyComboBoxTableItem(this, io, m_scene, row, 0, m_manager);
        connect(cell, &MyComboBoxTableItem::geometryChanged, this, &ambiance_form::refreshCell);
        table->setCellWidget(row, 0, cell);
        table->resizeRowsToContents();
        cell->currentComboChanged(0);
    }
}

void ambiance_form::refreshCell(int row, int column, int height, int width)
{
    ui->tableAmbiance->setRowHeight(row, height);
    ui->tableAmbiance->setColumnWidth(column, width);
}

void ambiance_form::on_checkBoxAlexaEnable_clicked()
{
    ui->lineEditFriendlyName->setEnabled(ui->checkBoxAlexaEnable->isChecked());
}

void ambiance_form::on_lineEditName_textChanged(const QString &text)
{
    if (!ui->checkBoxAlexaEnable->isChecked())
        ui->lineEditFriendlyName->setText(text);
}

void ambiance_form::on_buttonBox_accepted()
{
    if (!m_scene)
        return;
    if (ui->checkBoxAlexaEnable->isChecked() && ui->lineEditFriendlyName->text().isEmpty()) {
        m_dialogs->warning(this, tr("Voice control"), tr("Please enter a friendly name for voice control !"));
        ui->lineEditFriendlyName->setFocus();
        return;
    }
    m_scene->setName(ui->lineEditName->text());
    for (int row = 0; row < ui->tableAmbiance->rowCount(); ++row) {
        if (auto *cell = qobject_cast<MyComboBoxTableItem *>(ui->tableAmbiance->cellWidget(row, 0)))
            m_scene->setAmbianceData(row, cell->getData());
    }
    MyParamVoiceControl voice = *m_scene->getParamVoiceControl();
    voice.setEnabled(ui->checkBoxAlexaEnable->isChecked());
    voice.setName(ui->lineEditFriendlyName->text());
    voice.setType(MyOvEnum::VA_SCENE);
    m_scene->setParamVoiceControl(voice);
    accept();
}

void ambiance_form::on_buttonBox_rejected()
{
    reject();
}
