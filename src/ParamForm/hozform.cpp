/*
 * Edits the settings of a door station of either of two generations and talks to the station while
 * the dialog is open. The constructor checks engine and module, picks the generation from the
 * module type and loads the stored values, which OK writes back. An EthScreenExchange carries the
 * live side: a read cycle at once when connected and on each 10 second tick, and a write on "Apply
 * now", which sends what the boxes show without storing it. Accept and reject both end in done(),
 * which can hold the dialog open while a write is pending.
 */
#include "hozform.h"
#include "ui_hozform.h"
#include "Widgets/myipv4validator.h"
#include "Widgets/scrollingbody.h"

#include <QDebug>
#include <QPushButton>

#include "IoObj/qhozdisplayio.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qhozmodule.h"
#include "ParamObj/qparamhoz.h"
#include "ethscreenwidgets.h"
#include "mytreatcompc.h"
#include "fieldstyles.h"
#include "paramformprompts.h"

namespace {
constexpr int kHozformRefreshMs = 10000;
constexpr quint8 kMicroRevision1 = 1, kMicroRevision2 = 2;
} // namespace

// The layout images live in this static library: registered on first use.
static void initHozResources()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside the
    // unnamed one above.
    Q_INIT_RESOURCE(hozzone);
}

hozform::hozform(QWidget *parent, MyBaseIpModule *module, MyTreatComPc *treatComPc)
    : QDialog(parent), m_module(module), m_treatComPc(treatComPc)
{
    m_refreshStatusTimer.setInterval(kHozformRefreshMs);
    // Queued, because the dialog is not executing yet while its constructor runs.
    const auto rejectSoon = [this] { QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection); };
    if (!treatComPc) {
        qWarning() << "No MyTreatComPc provided, abort opening";
        rejectSoon();
        return;
    }
    if (!module) {
        qWarning() << "No HOZ module specified";
        rejectSoon();
        return;
    }
    initHozResources();
    ui = new Ui::hozform;
    ui->setupUi(this);
    // taller than a small screen: the settings scroll above the buttons
    ScrollingBody::wrap(this, ui->buttonBox);
    // Index and data have to agree: loading selects the stored alignment by index, OK reads the
    // item's data. Reordering the items would change what is shown for a stored value.
    for (QComboBox *align : {ui->cbAlign1, ui->cbAlign2, ui->cbAlign3}) {
        align->addItem(tr("Center"), 0);
        align->addItem(tr("Left"), 1);
        align->addItem(tr("Right"), 2);
    }
    ui->pbZone1->setChecked(true);
    ui->pbZone2->setChecked(false);
    ui->pbZone3->setChecked(false);

    const int type = module->getModuleType();
    if (type == QBaseModuleDefs::TypeOhoz01 || type == QBaseModuleDefs::TypeOhoz02)
        m_hoz01 = dynamic_cast<QHoz01Module *>(module);
    if (type == QBaseModuleDefs::TypeOhoz02) {
        m_hoz02 = dynamic_cast<QHoz02Module *>(module);
        m_secondGeneration = m_hoz02 != nullptr;
    }
    // The second generation is used through both pointers, so both casts have to succeed. If the
    // object is not of the class its type announces, m_hoz01 is null again, which makes OK close
    // without writing.
    if (!m_hoz01 || (type == QBaseModuleDefs::TypeOhoz02 && !m_hoz02)) {
        m_hoz01 = nullptr;
        ParamFormPrompts::current().critical(this, tr("Error"), tr("Invalid Io."));
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        return;
    }
    m_param = m_hoz01->getParamHoz();
    m_display = m_hoz01->getDisplayIo();

    setWindowTitle(tr("Settings of %1").arg(module->getReferenceName()));
    ui->lineEditModuleName->setText(module->getName());
    ui->labelVersionValue->setText(module->getVersionInString());
    ui->LabelAdressValue->setText(module->getAddressInString(false));

    const auto loadName = [module](int index, QLineEdit *edit) {
        if (QBaseIo *io = module->getIo(index))
            edit->setText(io->getName());
    };
    // Index 1 is the door in the first generation but the second input in the second, whose doors
    // are at 2 and 6. OK stores the names by the same indexes.
    loadName(0, ui->lineEdit1);
    if (m_secondGeneration) {
        loadName(1, ui->lineEdit2);
        loadName(2, ui->lineEditDoor1);
        loadName(6, ui->lineEditDoor2);
    } else {
        for (QWidget *w : {static_cast<QWidget *>(ui->labelInputParameters2), static_cast<QWidget *>(ui->lineEdit2),
                           static_cast<QWidget *>(ui->labelDoor2), static_cast<QWidget *>(ui->lineEditDoor2)})
            w->hide();
        loadName(1, ui->lineEditDoor1);
    }

    if (m_display) {
        QLineEdit *texts[] = {ui->leZone1, ui->leZone2, ui->leZone3};
        QPushButton *zones[] = {ui->pbZone1, ui->pbZone2, ui->pbZone3};
        // A stored count outside 1 to kLabels is brought into range, so 0 selects the first
        // layout. setChecked() does not emit clicked, so the signal is emitted by hand to run
        // enableLines().
        const int lines = qBound(1, int(m_display->getLabelCount()), QHozDisplayIo::kLabels);
        zones[lines - 1]->setChecked(true);
        emit zones[lines - 1]->clicked(true);
        // a line the layout does not show keeps its stored text, shown in
        // its disabled box, until the installer chooses a layout
        for (int i = 0; i < QHozDisplayIo::kLabels; ++i)
            texts[i]->setText(m_display->getLabelText(i));
        // Connected only after the emission above, which would otherwise count as the installer's
        // choice and make OK empty the lines the layout does not show.
        for (QPushButton *zone : zones)
            connect(zone, &QPushButton::clicked, this, [this] { m_layoutChosen = true; });
        QComboBox *aligns[] = {ui->cbAlign1, ui->cbAlign2, ui->cbAlign3};
        for (int i = 0; i < QHozDisplayIo::kLabels; ++i)
            aligns[i]->setCurrentIndex(int(m_display->getAlignment(i)));
    }
    // A spin box clamps to its range and may show another number than the stored one, so m_edits
    // gets the stored volume as well, and OK asks it which value to write.
    ui->spinBoxspeakerVolume->setValue(m_param->getSpeakerVolume());
    m_edits.watch(ui->spinBoxspeakerVolume, m_param->getSpeakerVolume());
    // Any value but 2 shows as ticked. OK writes 1 or 2, so a stored 0 becomes 1.
    ui->checkBoxRevMicro->setChecked(m_param->getReversedMicrophone() != kMicroRevision2);

    ui->lineEditIpAdr->setValidator(new MyIpv4Validator(this));
    if (m_param->getDhcp()) {
        ui->checkBoxDhcp->setChecked(true);
        ui->lineEditIpAdr->clear();
    } else {
        ui->checkBoxDhcp->setChecked(false);
        const QHostAddress address = m_param->getAddress();
        ui->lineEditIpAdr->setText(address.isNull() ? QStringLiteral("0.0.0.0") : address.toString());
        // setChecked(false) emits nothing when the box is already clear, so the slot is called
        // directly to enable and check the address.
        on_checkBoxDhcp_toggled(false);
    }

    m_exchange = new EthScreenExchange(m_treatComPc, module, this);
    showEthScreenReports(m_exchange, {ui->labelVersionValue, ui->lbCableState, ui->labelCurrentIpAddressData,
                                      ui->lbDhcpState});
    // Connected before the first read cycle starts, so that its end is not missed.
    connect(m_exchange, &EthScreenExchange::finished, this, &hozform::exchangeFinished);
    if (m_treatComPc->isConnected())
        cb_refreshStatusTimer_timeout();
    ui->groupBox_3->hide();
    connect(&m_refreshStatusTimer, &QTimer::timeout, this, &hozform::cb_refreshStatusTimer_timeout);
    m_sendHold.setControls({&m_refreshStatusTimer, {ui->buttonBox, ui->pushButtonApply}, ui->pushButtonApply,
                            tr("Sending to the door station..."), {}, {}});
    m_refreshStatusTimer.start();
}

hozform::~hozform()
{
    delete ui;
}

// With lines = 2, rows 1 and 2 are enabled and row 3 is disabled; the texts stay as they are.
void hozform::enableLines(int lines)
{
    QWidget *rows[][3] = {{ui->labelLine1, ui->leZone1, ui->cbAlign1},
                          {ui->labelLine2, ui->leZone2, ui->cbAlign2},
                          {ui->labelLine3, ui->leZone3, ui->cbAlign3}};
    for (int line = 0; line < 3; ++line)
        for (QWidget *w : rows[line])
            w->setEnabled(line < lines);
}

void hozform::on_pbZone1_clicked(bool checked)
{
    if (checked)
        enableLines(1);
}

void hozform::on_pbZone2_clicked(bool checked)
{
    if (checked)
        enableLines(2);
}

void hozform::on_pbZone3_clicked(bool checked)
{
    if (checked)
        enableLines(3);
}

bool hozform::addressAcceptable() const
{
    QString text = ui->lineEditIpAdr->text();
    int pos = 0;
    return ui->lineEditIpAdr->validator()->validate(text, pos) == QValidator::Acceptable;
}

// An address that is not whole never goes to the station: it would take it
// as its fixed address and be lost.
void hozform::updateApplyButton()
{
    // With DHCP the address box is disabled and its text is not tested. While a close is held, the
    // button stays off whatever the address.
    ui->pushButtonApply->setEnabled(!m_sendHold.holding() && (!ui->lineEditIpAdr->isEnabled() || addressAcceptable()));
}

void hozform::on_lineEditIpAdr_textChanged(const QString &)
{
    QLineEdit *edit = ui->lineEditIpAdr;
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
    } else {
        if (edit->hasFocus())
            edit->setStyleSheet(FieldStyle::editing());
        const bool acceptable = addressAcceptable();
        if (!acceptable)
            edit->setStyleSheet(FieldStyle::invalid());
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
    }
    MyIpv4Validator::showReason(edit, edit->isEnabled() ? MyIpv4Validator::problem(edit->text()) : QString());
    updateApplyButton();
}

void hozform::on_checkBoxDhcp_toggled(bool checked)
{
    // The text slot branches on the box's enabled state, so that state changes first. Toggling
    // DHCP alters no text, so the slot has to be called by hand.
    ui->lineEditIpAdr->setEnabled(!checked);
    on_lineEditIpAdr_textChanged(ui->lineEditIpAdr->text());
}

void hozform::on_lineEditIpAdr_editingFinished()
{
    // QLineEdit emits editingFinished only for text its validator accepts, so OK is enabled here
    // without another test.
    ui->lineEditIpAdr->setStyleSheet(QString());
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    updateApplyButton();
}

void hozform::on_pushButtonApply_clicked()
{
    const bool dhcp = ui->checkBoxDhcp->isChecked();
    // The values come from the boxes, not from the stored parameters. With DHCP the typed address
    // is ignored and the IPv4 "any" address goes instead.
    m_exchange->requestWrite(dhcp, dhcp ? QHostAddress(QHostAddress::AnyIPv4)
                                        : MyIpv4Validator::parse(ui->lineEditIpAdr->text()));
}

void hozform::exchangeFinished(EthScreenExchange::Kind kind, MyTreatComPc::returnOfTaskStatus status)
{
    updateApplyButton();
    // "Apply now" was asked by the installer: a write that did not go through is told
    if (kind == EthScreenExchange::Kind::Write)
        tellEthScreenWriteFailure(this, m_exchange, m_treatComPc, status,
                                  {tr("the connection to the master was lost"),
                                   tr("no answer from the door station"), tr("the door station refused them")});
    // Comes last, so that a failed write is told before a held dialog ends.
    m_sendHold.endIfDone();
}

// OK has already written the settings when it gets here, so a hold delays only the closing.
void hozform::done(int result)
{
    // the exchange goes with the dialog: a write asked by "Apply now" that
    // still waits for its turn, or runs, would never reach the station
    if (!m_sendHold.hold(result))
        QDialog::done(result);
}

void hozform::cb_refreshStatusTimer_timeout()
{
    qDebug() << "task" << (m_exchange ? m_exchange->step() : -1);
    if (m_exchange)
        m_exchange->startReadCycle();
}

void hozform::on_buttonBox_accepted()
{
    // Null after a failed type check: no settings were loaded, so none are written.
    if (!m_hoz01) {
        accept();
        return;
    }
    m_module->setName(ui->lineEditModuleName->text());
    const auto storeName = [this](int index, QLineEdit *edit) {
        if (QBaseIo *io = m_module->getIo(index)) {
            io->setName(edit->text());
            edit->setText(io->getName());
        }
    };
    storeName(0, ui->lineEdit1);
    const bool dhcp = ui->checkBoxDhcp->isChecked();
    const QHostAddress typed = MyIpv4Validator::parse(ui->lineEditIpAdr->text());
    if (m_secondGeneration) {
        storeName(1, ui->lineEdit2);
        storeName(2, ui->lineEditDoor1);
        storeName(6, ui->lineEditDoor2);
        // the reported address is only replaced by a fixed one the installer typed
        if (!dhcp && !typed.isNull()) {
            QNetworkAddressEntry entry;
            entry.setIp(typed);
            m_module->setAddressEntry(entry);
        }
    } else {
        storeName(1, ui->lineEditDoor1);
    }
    if (m_display) {
        const int lines = ui->pbZone1->isChecked() ? 1 : ui->pbZone2->isChecked() ? 2 : 3;
        const QString texts[] = {ui->leZone1->text(), ui->leZone2->text(), ui->leZone3->text()};
        m_display->setLabelCount(lines);
        for (int i = 0; i < QHozDisplayIo::kLabels; ++i)
            m_display->setLabelText(i, i < lines || !m_layoutChosen ? texts[i] : QString());
        QComboBox *aligns[] = {ui->cbAlign1, ui->cbAlign2, ui->cbAlign3};
        for (int i = 0; i < QHozDisplayIo::kLabels; ++i) {
            // With nothing selected, currentData() is empty and toInt() gives 0, the data of the
            // Center item.
            QHozDisplayIo::EnumTextAlignement alignment = QHozDisplayIo::ALIGN_CENTER;
            if (!QHozDisplayIo::validateAlignment(aligns[i]->currentData().toInt(), alignment))
                qDebug() << "reset align to default";
            m_display->setTextAlignment(i, alignment);
        }
    }
    m_param->setSpeakerVolume(
        m_edits.keep(ui->spinBoxspeakerVolume, m_param->getSpeakerVolume(), quint8(ui->spinBoxspeakerVolume->value())));
    m_param->setReversedMicrophone(ui->checkBoxRevMicro->isChecked() ? kMicroRevision1 : kMicroRevision2);
    // the station's camera takes the station's address when the installer
    // changes it; an untouched OK leaves the camera's stream as the file
    // holds it
    const QHostAddress address = dhcp ? QHostAddress() : typed;
    // The old values are read before setDhcp() replaces the switch. DHCP counts as address 0 on
    // both sides: left on, it compares 0 with 0 and setIpAddress() is not called; switched on over
    // a fixed address, it is called with a null one.
    const bool storedDhcp = m_param->getDhcp();
    const quint32 storedAddress = storedDhcp ? 0 : m_param->getAddress().toIPv4Address();
    m_param->setDhcp(dhcp);
    if (dhcp != storedDhcp || address.toIPv4Address() != storedAddress)
        m_hoz01->setIpAddress(address);
    accept();
}

void hozform::on_buttonBox_rejected()
{
    reject();
}
