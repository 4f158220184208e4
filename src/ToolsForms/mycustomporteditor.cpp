#include "mycustomporteditor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIntValidator>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QUrlQuery>
#include <QVersionNumber>

#include "Widgets/myhostvalidator.h"
#include "Widgets/myipv4validator.h"
#include "ui_mycustomporteditor.h"
#include "userprompts.h"

namespace {

const QString kPortMtuItem = QStringLiteral("mtu");
const QString kPortBaudItem = QStringLiteral("baud");
const QString kPortBaudRate = QStringLiteral("38400");
const QString kPortInvalidStyle = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

// The types a port can be given here, in the order of the type list.
const MyOvComDevice::ftModType kPortEditorTypes[] = {
    MyOvComDevice::MODQOL03, MyOvComDevice::MODOHUV01, MyOvComDevice::MODOHUV02,
    MyOvComDevice::MODOHUV04, MyOvComDevice::MODOJYW01,
};

int programMajorVersion()
{
    return QVersionNumber::fromString(QCoreApplication::applicationVersion()).majorVersion();
}

void markPortField(QLineEdit *field, bool valid)
{
    field->setStyleSheet(valid ? QString() : kPortInvalidStyle);
}

bool isPortFieldMarked(const QLineEdit *field)
{
    return !field->styleSheet().isEmpty();
}

bool isPortFieldAcceptable(const QLineEdit *field)
{
    return field->hasAcceptableInput();
}

// A stored port's type follows its scheme.
MyOvComDevice::ftModType typeForScheme(const QString &scheme, MyOvComDevice::ftModType type)
{
    if (scheme == QLatin1String("wss") && type == MyOvComDevice::MODCUSTOM)
        return programMajorVersion() <= 1 ? MyOvComDevice::MODOJYW01 : MyOvComDevice::MODOHUV04;
    if (scheme == QLatin1String("udp"))
        return MyOvComDevice::MODQOL03;
    if (scheme == QLatin1String("serial") || scheme == QLatin1String("usb"))
        return MyOvComDevice::MODOHUV01;
    return type;
}

QString typeScheme(MyOvComDevice::ftModType type)
{
    return MyOvComDevice::getDefaultScheme(type);
}

} // namespace

MyCustomPortEditor::MyCustomPortEditor(QWidget *parent, QList<MyOvComDevice> ports, UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::MyCustomPortEditor), m_prompts(prompts)
{
    if (!m_prompts) {
        m_ownPrompts = std::make_unique<MessageBoxPrompts>();
        m_prompts = m_ownPrompts.get();
    }
    ui->setupUi(this);
    ui->pbNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->pbRemove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->pbSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->pbRevert->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    ui->pbDuplicate->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy"), QIcon(QStringLiteral(":/PrgIcons/CopyPng"))));
    {
        const QSignalBlocker blocker(ui->cbType);
        for (MyOvComDevice::ftModType type : kPortEditorTypes) {
            const QString label = QStringLiteral("%1 (%2)").arg(MyOvComDevice::getModName(type), typeScheme(type));
            m_typeLabels.insert(type, label);
            ui->cbType->addItem(label, QVariant::fromValue(type));
        }
    }
    ui->lePort->setValidator(new QIntValidator(1, 65535, ui->lePort));
    const QRegularExpression notEmpty(QStringLiteral("^.{1,}$"));
    ui->leAlias->setValidator(new QRegularExpressionValidator(notEmpty, ui->leAlias));
    // the URL's reader would take "192.168.1.010" as 192.168.1.8 and drop a
    // host it cannot hold: a typed host is read as every host box reads it
    ui->leHost->setValidator(new MyHostValidator(ui->leHost));
    ui->lbUriPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);

    for (MyOvComDevice port : ports) {
        const QString alias = port.getAlias().trimmed();
        port.setAlias(uniqueAlias(alias.isEmpty() ? QStringLiteral("custom") : port.getAlias()));
        QUrl url = port.getUrl(true);
        // An empty user name or password is no user name or password, so a
        // field typed back empty matches the saved port again.
        if (url.userName().isEmpty())
            url.setUserName(QString());
        if (url.password().isEmpty())
            url.setPassword(QString());
        port.setUrl(url, false);
        // After the URL, whose type item still names the old type.
        port.setModType(typeForScheme(url.scheme(), port.getModType()));
        m_ports.insert(port.getAlias(), port);
        addPortRow(port);
    }
    setBrowsingState();
    ui->lwPorts->installEventFilter(this);
}

MyCustomPortEditor::~MyCustomPortEditor()
{
    delete ui;
}

QList<MyOvComDevice> MyCustomPortEditor::getPortList() const
{
    QList<MyOvComDevice> out = m_ports.values();
    std::sort(out.begin(), out.end(), [](const MyOvComDevice &a, const MyOvComDevice &b) {
        const int byCase = a.getAlias().compare(b.getAlias(), Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a.getAlias() < b.getAlias();
    });
    return out;
}

QString MyCustomPortEditor::uniqueAlias(const QString &wanted) const
{
    if (!m_ports.contains(wanted))
        return wanted;
    for (int n = 1;; ++n) {
        const QString candidate = wanted + QLatin1Char('_') + QString::number(n);
        if (!m_ports.contains(candidate))
            return candidate;
    }
}

QListWidgetItem *MyCustomPortEditor::addPortRow(const MyOvComDevice &port)
{
    auto *item = new QListWidgetItem(port.getDescription());
    item->setData(Qt::UserRole, QVariant::fromValue(port));
    ui->lwPorts->addItem(item);
    return item;
}

void MyCustomPortEditor::storeAndSelect(const MyOvComDevice &port)
{
    m_ports.insert(port.getAlias(), port);
    ui->lwPorts->setCurrentItem(addPortRow(port));
}

bool MyCustomPortEditor::currentRowPort(MyOvComDevice *saved, bool warn) const
{
    const QListWidgetItem *item = ui->lwPorts->currentItem();
    if (!item) {
        if (warn)
            qWarning() << "No port selected abort";
        return false;
    }
    const QVariant data = item->data(Qt::UserRole);
    if (!data.canConvert<MyOvComDevice>())
        return false;
    if (saved)
        *saved = data.value<MyOvComDevice>();
    return true;
}

void MyCustomPortEditor::setInstallationMasterType(MyOvComDevice::ftModType type)
{
    // only the masters reached over the secure WebSocket: their ports have
    // the default text of a new program; the type list keeps its order
    if (typeScheme(type) != QLatin1String("wss") || !m_typeLabels.contains(type))
        return;
    m_newPortType = type;
}

void MyCustomPortEditor::on_pbNew_clicked()
{
    MyOvComDevice port;
    port.setAlias(uniqueAlias(QStringLiteral("custom")));
    const bool masterType = m_newPortType != MyOvComDevice::MODCUSTOM;
    const QString defaultText = masterType || programMajorVersion() > 1
                                    ? QStringLiteral("wss://0.0.0.0:17483?type=ohuv04")
                                    : QStringLiteral("udp://0.0.0.0:17481?type=oqol03");
    const QUrl url(defaultText, QUrl::TolerantMode);
    // The type follows the scheme of the default text, so scheme and type
    // always agree; the query of the text is not taken.
    port.setModType(typeForScheme(url.scheme(), m_newPortType));
    QUrl bare = url;
    bare.setQuery(QString());
    port.setUrl(bare, true);
    storeAndSelect(port);
}

void MyCustomPortEditor::on_pbDuplicate_clicked()
{
    MyOvComDevice saved;
    if (!currentRowPort(&saved, false))
        return;
    saved.setAlias(uniqueAlias(saved.getAlias()));
    storeAndSelect(saved);
}

void MyCustomPortEditor::on_lwPorts_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(previous)
    if (!current) {
        refreshForm();
        return;
    }
    fillFormFromRow(current);
}

// Each field's handler runs as its text is set, so the working copy and the
// marks follow the saved port.
void MyCustomPortEditor::fillFormFromRow(QListWidgetItem *item)
{
    const QVariant data = item->data(Qt::UserRole);
    if (!data.canConvert<MyOvComDevice>())
        return;
    m_currentPort = data.value<MyOvComDevice>();
    const MyOvComDevice saved = m_currentPort;
    const QUrl url = saved.getUrl(false);
    ui->leAlias->setText(saved.getAlias());
    ui->leHost->setText(url.host(QUrl::FullyDecoded));
    ui->lePort->setText(QString::number(url.port()));
    const auto label = m_typeLabels.constFind(saved.getModType());
    if (label != m_typeLabels.constEnd())
        ui->cbType->setCurrentText(label.value());
    ui->leUser->setText(url.userName(QUrl::FullyDecoded));
    ui->lePsw->setText(url.password(QUrl::FullyDecoded));
    ui->leMtu->setText(QUrlQuery(url).queryItemValue(kPortMtuItem));
    refreshForm();
}

void MyCustomPortEditor::setUrlKeepingQuery(const QUrl &url)
{
    m_currentPort.setUrl(url, true);
}

void MyCustomPortEditor::on_leAlias_textChanged(const QString &text)
{
    MyOvComDevice saved;
    if (!currentRowPort(&saved, true))
        return;
    const QString alias = text.trimmed();
    const auto holder = m_ports.constFind(alias);
    const bool takenByAnother = holder != m_ports.constEnd() && holder.key() != saved.getAlias();
    markPortField(ui->leAlias, isPortFieldAcceptable(ui->leAlias) && !alias.isEmpty() && !takenByAnother);
    m_currentPort.setAlias(alias);
    refreshForm();
}

void MyCustomPortEditor::on_leHost_textChanged(const QString &text)
{
    if (!currentRowPort(nullptr, true))
        return;
    const QString host = MyHostValidator::parse(text.trimmed());
    markPortField(ui->leHost, isPortFieldAcceptable(ui->leHost) && !host.isEmpty());
    MyIpv4Validator::showReason(ui->leHost, MyHostValidator::problem(text.trimmed()));
    // a refused host keeps the URL's own: Save stays off until it is mended
    if (!host.isEmpty()) {
        QUrl url = m_currentPort.getUrl(false);
        url.setHost(host, QUrl::DecodedMode);
        setUrlKeepingQuery(url);
    }
    refreshForm();
}

void MyCustomPortEditor::on_lePort_textChanged(const QString &text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok, 10);
    if (isPortFieldAcceptable(ui->lePort) && ok) {
        markPortField(ui->lePort, true);
        QUrl url = m_currentPort.getUrl(false);
        url.setPort(port);
        setUrlKeepingQuery(url);
    } else {
        markPortField(ui->lePort, false);
    }
    refreshForm();
}

void MyCustomPortEditor::on_leUser_textChanged(const QString &text)
{
    if (!currentRowPort(nullptr, true))
        return;
    QUrl url = m_currentPort.getUrl(false);
    const QString user = text.trimmed();
    url.setUserName(user.isEmpty() ? QString() : user, QUrl::DecodedMode);
    setUrlKeepingQuery(url);
    refreshForm();
}

void MyCustomPortEditor::on_lePsw_textChanged(const QString &text)
{
    if (!currentRowPort(nullptr, true))
        return;
    QUrl url = m_currentPort.getUrl(false);
    const QString password = text.trimmed();
    url.setPassword(password.isEmpty() ? QString() : password, QUrl::DecodedMode);
    setUrlKeepingQuery(url);
    refreshForm();
}

// 0 or empty: the link's default; otherwise 1100 to 1500 bytes.
void MyCustomPortEditor::on_leMtu_textChanged(const QString &text)
{
    const QString trimmed = text.trimmed();
    int mtu = 0;
    bool valid = true;
    if (!trimmed.isEmpty()) {
        bool ok = false;
        mtu = trimmed.toInt(&ok, 10);
        valid = ok && !(mtu >= 1 && mtu <= 1099) && mtu <= 1500;
        if (!ok)
            mtu = 0;
    }
    markPortField(ui->leMtu, valid);
    QUrl url = m_currentPort.getUrl(true);
    QUrlQuery query(url);
    query.removeAllQueryItems(kPortMtuItem);
    if (mtu != 0)
        query.addQueryItem(kPortMtuItem, QString::number(mtu));
    url.setQuery(query);
    m_currentPort.setUrl(url, false);
    refreshForm();
}

void MyCustomPortEditor::on_cbType_currentIndexChanged(int index)
{
    if (!currentRowPort(nullptr, true))
        return;
    const QVariant data = ui->cbType->itemData(index);
    if (!data.canConvert<MyOvComDevice::ftModType>()) {
        qWarning() << "No combo with port type do not have data of type MyOvComDevice::ftModType";
        return;
    }
    const auto type = data.value<MyOvComDevice::ftModType>();
    m_currentPort.setModType(type);
    QUrl url = m_currentPort.getUrl(false);
    url.setScheme(typeScheme(type));
    setUrlKeepingQuery(url);
    refreshForm();
}

void MyCustomPortEditor::refreshForm()
{
    QUrl url = m_currentPort.getUrl(true);
    QUrlQuery query(url);
    const QString scheme = typeScheme(m_currentPort.getModType());
    const QString mtuText = ui->leMtu->text().trimmed();
    const bool serial = scheme == QLatin1String("serial");
    const bool udp = scheme == QLatin1String("udp");
    ui->leHost->setPlaceholderText(serial ? QStringLiteral("com3") : QStringLiteral("192.168.1.10 or master.example.net"));
    ui->lbPort->setVisible(!serial);
    ui->lePort->setVisible(!serial);
    if (!serial)
        ui->lePort->setPlaceholderText(udp ? QStringLiteral("17481") : QStringLiteral("17483"));
    ui->lbMtu->setVisible(udp);
    ui->leMtu->setVisible(udp);
    ui->lbBaudRate->setVisible(serial);
    ui->lbBaudRateValue->setVisible(serial);
    query.removeAllQueryItems(kPortMtuItem);
    query.removeAllQueryItems(kPortBaudItem);
    if (udp && !mtuText.isEmpty() && mtuText != QLatin1String("0"))
        query.addQueryItem(kPortMtuItem, mtuText);
    if (serial)
        query.addQueryItem(kPortBaudItem, kPortBaudRate);
    if (query.isEmpty())
        url.setQuery(QString());
    else
        url.setQuery(query);
    if (!url.isEmpty())
        m_currentPort.setUrl(url, false);

    QUrl preview = m_currentPort.getUrl(true);
    if (!preview.password().isEmpty())
        preview.setPassword(QStringLiteral("xxx"));
    ui->lbUriPreview->setText(preview.toString());

    // a refused host leaves the URL as it was, yet it is an edit: Revert
    // offered, the list held until it is mended or reverted
    MyOvComDevice saved;
    if (currentRowPort(&saved, false)
        && (saved.getUrl(true) != m_currentPort.getUrl(true)
            || ui->leHost->text().trimmed() != saved.getUrl(false).host(QUrl::FullyDecoded)))
        setEditingState();
    else
        setBrowsingState();

    // A hidden field does not hold back Save (a serial port has no port
    // number to give).
    const bool portOk = ui->lePort->isHidden() || isPortFieldAcceptable(ui->lePort);
    const bool mtuOk = ui->leMtu->isHidden() || (isPortFieldAcceptable(ui->leMtu) && !isPortFieldMarked(ui->leMtu));
    const bool savable = isPortFieldAcceptable(ui->leAlias) && !isPortFieldMarked(ui->leAlias)
                         && isPortFieldAcceptable(ui->leHost) && !isPortFieldMarked(ui->leHost) && portOk && isPortFieldAcceptable(ui->leUser)
                         && isPortFieldAcceptable(ui->lePsw) && mtuOk;
    ui->pbSave->setEnabled(savable);
    ui->pbSave->setToolTip(savable ? QString()
                                   : tr("Data can not be saved because several fields contain invalid data !"));
}

void MyCustomPortEditor::setBrowsingState()
{
    ui->frNew->setEnabled(true);
    ui->lwPorts->setEnabled(true);
    ui->frSave->setEnabled(false);
    ui->widgetForm->setEnabled(ui->lwPorts->count() > 0);
}

void MyCustomPortEditor::setEditingState()
{
    ui->frNew->setEnabled(false);
    ui->lwPorts->setEnabled(false);
    ui->frSave->setEnabled(true);
    ui->widgetForm->setEnabled(true);
}

bool MyCustomPortEditor::confirm(const QString &question)
{
    return m_prompts->ask(this, tr("Confirmation"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void MyCustomPortEditor::on_pbSave_clicked()
{
    QListWidgetItem *item = ui->lwPorts->currentItem();
    MyOvComDevice saved;
    if (!currentRowPort(&saved, false) || !confirm(tr("Do you really want to save your modifications ?")))
        return;
    m_ports.remove(saved.getAlias());
    const MyOvComDevice edited = m_currentPort;
    item->setData(Qt::UserRole, QVariant::fromValue(edited));
    item->setText(edited.getDescription());
    fillFormFromRow(item);
    m_ports.insert(edited.getAlias(), edited);
}

void MyCustomPortEditor::on_pbRevert_clicked()
{
    QListWidgetItem *item = ui->lwPorts->currentItem();
    if (!item || !confirm(tr("Do you really want to discard your modifications ?")))
        return;
    fillFormFromRow(item);
}

void MyCustomPortEditor::on_pbRemove_clicked()
{
    QListWidgetItem *item = ui->lwPorts->currentItem();
    if (!item || !confirm(tr("Do you really want to remove port '%1' ?").arg(item->text())))
        return;
    MyOvComDevice saved;
    if (!currentRowPort(&saved, false))
        return;
    m_ports.remove(saved.getAlias());
    delete ui->lwPorts->takeItem(ui->lwPorts->row(item));
    if (ui->lwPorts->count() == 0)
        setBrowsingState();
}

bool MyCustomPortEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lwPorts && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        on_pbRemove_clicked();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
