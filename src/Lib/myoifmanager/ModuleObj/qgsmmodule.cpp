#include "ModuleObj/qgsmmodule.h"
#include "filereader/ovtable.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>

#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qinputio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/myparamrecordio.h"
#include "ParamObj/qparamgsm.h"

namespace {

constexpr quint16 kBatteryMin = 504;
constexpr quint16 kBatteryMax = 556;
constexpr quint8 kSignalMax = 27;

// contact record of the installation file
constexpr int kContactNumberOffset = 1;
constexpr int kContactAcceptOffset = 28;

struct ErrorCode {
    int number;
    const char *message;
};
// Mobile-equipment error numbers the module reports as "E<number>".
const ErrorCode kErrors[] = {
    {3, QT_TRANSLATE_NOOP("QGsmModule", "Operation not permitted")},
    {4, QT_TRANSLATE_NOOP("QGsmModule", "Operation not supported")},
    {5, QT_TRANSLATE_NOOP("QGsmModule", "Sim blocked")},
    {10, QT_TRANSLATE_NOOP("QGsmModule", "Sim missing")},
    {11, QT_TRANSLATE_NOOP("QGsmModule", "Sim required")},
    {12, QT_TRANSLATE_NOOP("QGsmModule", "PUK required")},
    {13, QT_TRANSLATE_NOOP("QGsmModule", "SIM Error")},
    {16, QT_TRANSLATE_NOOP("QGsmModule", "Incorrect password")},
    {17, QT_TRANSLATE_NOOP("QGsmModule", "PIN required")},
    {18, QT_TRANSLATE_NOOP("QGsmModule", "PUK required")},
    {20, QT_TRANSLATE_NOOP("QGsmModule", "memory full")},
    {24, QT_TRANSLATE_NOOP("QGsmModule", "Text too long")},
};

const char *const kTasks[] = {"Ready",          "Stand by",  "Activated",  "Initilalisation", "Send SMS",
                              "Read SMS",       "Delete SMS", "Code PIN/PUK", "Writing IMEI", "Ask IMEI",
                              "Ask operator",   "SMS Verification", "Hang up"};

quint16 be16(const QByteArray &bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) << 8 | quint8(bytes.at(offset + 1)));
}

// The bytes from `offset` on as UTF-8, up to the first NUL.
QString textFrom(const QByteArray &bytes, int offset)
{
    QByteArray raw = bytes.mid(offset);
    const int end = raw.indexOf('\0');
    if (end >= 0)
        raw.truncate(end);
    return QString::fromUtf8(raw);
}

QString decode8bit(const char *text, const QTextCodec *codec, int length)
{
    if (!text)
        return QString();
    if (codec)
        return codec->toUnicode(text, qMax(0, length));
    return QString::fromLatin1(text, int(qstrnlen(text, uint(qMax(0, length)))));
}

template <typename T>
QStringList uniqueTexts(const QList<T *> &ios)
{
    QStringList texts;
    for (const T *io : ios) {
        const QString text = io->getSmsText();
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    }
    return texts;
}

} // namespace

QGsmModule::QGsmModule(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
    createIos();
}

QGsmModule::QGsmModule(const TModule *record, const QTextCodec *codec)
    : QBaseModule(record, codec)
{
    createIos();
}

QGsmModule::~QGsmModule()
{
    freeIos(m_inputs);
    m_inputs.clear();
    freeIos(m_outputs);
    m_outputs.clear();
    qDeleteAll(m_contacts);
    m_contacts.clear();
    freeIo(m_gsmOut);
    freeIo(m_gsmIn);
    setParam(nullptr);
    delete m_param;
}

void QGsmModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOhyx01);
    m_gsmIn = QBaseIo::make<QInputIo>(this, 0);
    m_gsmIn->setName(tr("GSM In"));
    m_gsmIn->setNodeIconOff(QStringLiteral(":/Icons/GsmIn"));
    m_gsmIn->setNodeIconOn(QStringLiteral(":/Icons/GsmIn"));
    m_gsmOut = QBaseIo::make<QInputIo>(this, 1);
    m_gsmOut->setName(tr("GSM Out"));
    m_gsmOut->setNodeIconOff(QStringLiteral(":/Icons/GsmOut"));
    m_gsmOut->setNodeIconOn(QStringLiteral(":/Icons/GsmOut"));
    m_param = new QParamGsm(this);
    setParam(m_param);
}

QString QGsmModule::getNodeIcon() const { return QStringLiteral(":/Icons/GsmIco"); }
QString QGsmModule::getStaticNodeIcon() { return QStringLiteral(":/Icons/GsmIn"); }
bool QGsmModule::isIpModule() const { return false; }

MyStatusData QGsmModule::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData QGsmModule::getStatusData(const quint32 &) const { return MyStatusData(); }
int QGsmModule::getIoCount() const { return m_inputs.size() + m_outputs.size(); }

int QGsmModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case QBaseIoDefs::TypeGsmInput: return m_inputs.size();
    case QBaseIoDefs::TypeGsmOutput: return m_outputs.size();
    default: return 0;
    }
}

QBaseIo *QGsmModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_inputs.size())
        return m_inputs.at(index);
    return m_outputs.value(index - m_inputs.size(), nullptr);
}

QBaseIo *QGsmModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    if (kind == QBaseIoDefs::TypeGsmInput)
        return m_inputs.at(index);
    return m_outputs.at(index);
}

int QGsmModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeGsmInput:
        return m_inputs.indexOf(static_cast<QGsmInput *>(const_cast<QBaseIo *>(io)));
    case QBaseIoDefs::TypeGsmOutput:
        return m_outputs.indexOf(static_cast<QGsmOutput *>(const_cast<QBaseIo *>(io)));
    default:
        return -1;
    }
}

int QGsmModule::getParamTypeOv2() const { return m_param->getParamTypeOv2(); }

bool QGsmModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != QBaseParam::TableParam127) {
        qDebug() << "Error: bad parameters type" << table;
        return false;
    }
    return MyParamRecordIo::read<SOptGSM>(m_param, record, versionFlag, codec);
}

bool QGsmModule::fillOv2Table(SOptGSM *record, const QTextCodec *codec) const
{
    return m_param->fillOv2Table(record, codec);
}

// --- SMS inputs and outputs

QGsmInput *QGsmModule::addInput(const QString &text)
{
    QGsmInput *input = QBaseIo::make<QGsmInput>(this, text);
    input->setNodeIconOff(QStringLiteral(":/Icons/GsmIn"));
    input->setNodeIconOn(QStringLiteral(":/Icons/GsmIn"));
    m_inputs.append(input);
    return input;
}

QGsmInput *QGsmModule::addInput(const char *text, const QTextCodec *codec, int length)
{
    return addInput(decode8bit(text, codec, length));
}

QGsmOutput *QGsmModule::addOutput(const QString &text, sContactItem *contact)
{
    QGsmOutput *output = contact ? QBaseIo::make<QGsmOutput>(this, text, contact) : QBaseIo::make<QGsmOutput>(this, text);
    m_outputs.append(output);
    output->setNodeIconOff(QStringLiteral(":/Icons/GsmOut"));
    output->setNodeIconOn(QStringLiteral(":/Icons/GsmOut"));
    return output;
}

QGsmOutput *QGsmModule::addOutput(const char *text, const QTextCodec *codec, int length, sContactItem *contact)
{
    return addOutput(decode8bit(text, codec, length), contact);
}

bool QGsmModule::deleteInput(QBaseIo *io)
{
    QGsmInput *input = dynamic_cast<QGsmInput *>(io);
    if (!input) {
        qWarning() << "Unable to convert QBaseIo to QGsmInput";
        return false;
    }
    if (!m_inputs.contains(input)) {
        qDebug() << "ERROR Input not found can't delete it";
        return false;
    }
    while (input->getNumberOfLink() > 0) {
        if (!input->deleteLink(0))
            break;
    }
    m_inputs.removeAll(input);
    freeIo(input);
    return true;
}

bool QGsmModule::deleteOutput(QBaseIo *io)
{
    QGsmOutput *output = dynamic_cast<QGsmOutput *>(io);
    if (!output) {
        qWarning() << "Unable to convert QBaseIo to QGsmOutput";
        return false;
    }
    if (!m_outputs.contains(output)) {
        qDebug() << "ERROR gsmOut not found can't delete it";
        return false;
    }
    m_outputs.removeAll(output);
    freeIo(output);
    return true;
}

bool QGsmModule::deleteInputOfLink(QBaseLink *link)
{
    for (QGsmInput *input : qAsConst(m_inputs)) {
        if (input->getNumberOfLink() > 0 && input->getLink(0) == link)
            return deleteInput(input);
    }
    return false;
}

QStringList QGsmModule::getInputSmsTexts() const { return uniqueTexts(m_inputs); }
QStringList QGsmModule::getOutputSmsTexts() const { return uniqueTexts(m_outputs); }

// --- phone book

bool QGsmModule::addContact(sContactItem item)
{
    if (getContactByNumber(item.phoneNumber)) {
        qDebug() << "Phone  number already exists";
        return false;
    }
    if (!item.phoneNumber.startsWith(QLatin1Char('+')))
        return false;
    item.ov2Offset = 0;
    m_contacts.append(new sContactItem(item));
    return true;
}

bool QGsmModule::deleteContact(sContactItem *contact)
{
    if (!contact || !m_contacts.contains(contact))
        return false;
    // an output still sending to it would be left pointing at freed memory
    if (isContactUsed(contact)) {
        qWarning() << "QGsmModule::deleteContact : the contact is used by a GSM output, not deleted";
        return false;
    }
    m_contacts.removeAll(contact);
    delete contact;
    return true;
}

sContactItem *QGsmModule::addContactFromRecord(const QByteArray &record, const QTextCodec *codec)
{
    sContactItem item;
    const int numberEnd = kContactAcceptOffset;
    item.phoneNumber = textFrom(record.left(numberEnd), kContactNumberOffset);
    item.accept = record.size() > kContactAcceptOffset && quint8(record.at(kContactAcceptOffset)) == 1 ? 1 : 0;
    QByteArray name = record.mid(OvTextFields::kContactName.offset, OvTextFields::kContactName.width);
    const int end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    item.name = codec ? codec->toUnicode(name) : QString::fromLatin1(name);
    for (sContactItem *known : qAsConst(m_contacts)) {
        if (known->phoneNumber == item.phoneNumber && known->name == item.name)
            return known;
    }
    sContactItem *added = new sContactItem(item);
    m_contacts.append(added);
    return added;
}

sContactItem *QGsmModule::getContactByNumber(const QString &number) const
{
    for (sContactItem *contact : m_contacts) {
        if (contact->phoneNumber == number)
            return contact;
    }
    return nullptr;
}

QString QGsmModule::getContactText(int index) const
{
    const sContactItem *contact = getContact(index);
    if (!contact)
        return QString();
    return contact->name.isEmpty() ? contact->phoneNumber : contact->name;
}

QStringList QGsmModule::getContactTextList() const
{
    QStringList texts;
    for (int i = 0; i < m_contacts.size(); ++i)
        texts.append(getContactText(i));
    return texts;
}

bool QGsmModule::isContactUsed(const sContactItem *contact) const
{
    if (!contact)
        return false;
    for (const QGsmOutput *output : m_outputs) {
        if (output->getContact() == contact)
            return true;
    }
    return false;
}

// --- state reported by the module

bool QGsmModule::decodeStatus(const QByteArray &report)
{
    if (report.isEmpty()) {
        qDebug() << "Error decodeStatus no data";
        return false;
    }
    const int kind = report.size() > 1 ? quint8(report.at(1)) : 0;
    if (kind > 9)
        return false;
    const int size = report.size();
    switch (kind) {
    case 0:
        if (size > 3) {
            m_statusFlags = quint8(report.at(2));
            m_task = quint8(report.at(3));
        }
        if (size > 5)
            m_tReading = be16(report, 4);
        if (size > 7)
            m_battery = be16(report, 6);
        qDebug() << "T:" << m_tReading << " Bat:" << m_battery << "Sig:" << m_signal;
        break;
    case 1:
        if (size > 2)
            m_imei = textFrom(report, 2);
        break;
    case 2:
        if (size > 2)
            m_operator = textFrom(report, 2);
        break;
    case 3:
        if (size > 3) {
            m_messageCountA = quint8(report.at(3));
            m_messageCountB = quint8(report.at(2));
        }
        break;
    case 4:
    case 5:
        if (size > 2)
            m_errorText = textFrom(report, 2);
        break;
    case 7:
        if (size > 3) {
            // two ASCII digits; a sign, a blank or any other byte reads as 0
            const auto digit = [&](int at) { return report.at(at) >= '0' && report.at(at) <= '9'; };
            m_signal = digit(2) && digit(3) ? quint8((report.at(2) - '0') * 10 + (report.at(3) - '0')) : 0;
        }
        break;
    default:
        break;
    }
    return true;
}

quint16 QGsmModule::getBatteryValue() const
{
    if (m_battery > kBatteryMax || m_battery < kBatteryMin) {
        qDebug() << "battery value is out of range" << m_battery;
        return m_battery > kBatteryMax ? kBatteryMax : kBatteryMin;
    }
    return m_battery;
}

quint8 QGsmModule::getSignalValue() const
{
    if (m_signal > kSignalMax) {
        qDebug() << "signal value is out of range" << int(m_signal);
        return kSignalMax;
    }
    return m_signal;
}

QString QGsmModule::getErrorText() const
{
    if (m_errorText.isEmpty())
        return QString();
    // whole numbers only: E100 is not E10, E30 is not E3
    static const QRegularExpression code(QStringLiteral("E(\\d+)"));
    QSet<int> reported;
    QRegularExpressionMatchIterator it = code.globalMatch(m_errorText);
    while (it.hasNext())
        reported.insert(it.next().captured(1).toInt());
    for (const ErrorCode &error : kErrors) {
        if (reported.contains(error.number))
            return tr(error.message);
    }
    qDebug() << "Unhandled error" << m_errorText;
    return QString();
}

QString QGsmModule::getGsmTasktText() const
{
    if (m_task < sizeof(kTasks) / sizeof(kTasks[0]))
        return QString::fromLatin1(kTasks[m_task]);
    qDebug() << "Unhandled task" << int(m_task);
    return QString();
}
