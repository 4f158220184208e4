#include "ohuv02steps.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QHostAddress>
#include <QIODevice>

#include "Widgets/myipv4validator.h"
#include "myframeconstants.h"
#include "myframedecenum.h"
#include "ovbytes.h"
#include "ovcompress.h"

namespace Ohuv02Steps {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ohuv02form", text);
}

void putIpv4(QByteArray &data, const QString &text)
{
    const quint32 value = MyIpv4Validator::parse(text).toIPv4Address();
    data.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

QByteArray stepBytes(std::initializer_list<quint8> values)
{
    QByteArray data;
    for (quint8 v : values)
        data.append(char(v));
    return data;
}

// A request of the status read: the engine's own timing unless given.
Request ask(int command, const QByteArray &data, int answer, quint8 first = 0, quint8 second = 0, int unit = -1,
            int retries = -1)
{
    Request r;
    r.command = command;
    r.data = data;
    r.answer = answer;
    r.answerFirst = first;
    r.answerSecond = second;
    r.timeUnit = unit;
    r.retries = retries;
    return r;
}

Request eth(const QByteArray &data, quint8 answerSub, int unit = -1, int retries = -1)
{
    return ask(MyFrameDecEnum::COETH, data, MyFrameDecEnum::COETH, 0, answerSub, unit, retries);
}

Request acknowledged(int command, const QByteArray &data, int unit = -1, int retries = -1)
{
    return ask(command, data, MyFrameDecEnum::COACKN, 0, 0, unit, retries);
}

bool firmwareAtLeast(const QVersionNumber &version, const QVersionNumber &threshold)
{
    return QVersionNumber::compare(version.normalized(), threshold.normalized()) >= 0;
}

} // namespace

bool isEndStep(int step)
{
    switch (step) {
    case 0:
    case 24:
    case 31:
    case 34:
    case 37:
    case 43:
    case 46:
    case 49:
        return true;
    default:
        return false;
    }
}

bool isStartStep(int step)
{
    switch (step) {
    case StatusRead:
    case ApplyNetwork:
    case WriteAccount:
    case RemoveAccount:
    case SwitchDhcpServer:
    case ClearCardLog:
    case UpgradeBusGateway:
        return true;
    default:
        return false;
    }
}

QByteArray compressedAccount(const MyAceItem &account)
{
    QByteArray plain;
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian);
        out << account;
    }
    return qCompress(plain);
}

QByteArray uncompressBlock(const QByteArray &block)
{
    // the block announces its plain length; refuse it before it is allocated
    return OvCompress::uncompressBounded(block, kMaxAccountBlock, "Account block");
}

bool readAccount(const QByteArray &plain, MyAceItem &out)
{
    QDataStream in(plain);
    in.setByteOrder(QDataStream::BigEndian);
    MyAceItem item;
    in >> item;
    if (in.status() != QDataStream::Ok)
        return false;
    out = item;
    return true;
}

bool request(int step, const RequestContext &c, Request &out)
{
    const quint8 type = c.moduleType;
    const QByteArray guard = MyFrameConstants::guardWord();
    using E = MyFrameDecEnum;
    switch (step) {
    case 2:
        out = ask(E::COASKVERSION, QByteArray(), E::COVERSION);
        return true;
    case 3:
        out = ask(E::COASKDATA, stepBytes({type, 0x09}), E::CODATA, 0, 0x0A);
        return true;
    case 4:
        out = eth(stepBytes({0x02}), 0x01);
        return true;
    case 5:
        out = ask(E::COETHSTAT, QByteArray(), E::COETHSTAT);
        return true;
    case 6:
    case 7:
    case 8:
    case 9:
        out = eth(stepBytes({0x04, quint8(1 << (step - 6))}), 0x03);
        return true;
    case 10:
        out = eth(stepBytes({0x11, 0x0C}), 0x10);
        return true;
    case 11:
        out = eth(stepBytes({0x11, 0x01}), 0x10);
        return true;
    case 12:
        out = eth(stepBytes({0x0B}), 0x0A);
        return true;
    case 13:
        out = eth(stepBytes({0x21}), 0x22);
        return true;
    case 14:
        out = eth(stepBytes({0x16}), 0x17);
        return true;
    case 15: {
        QByteArray data = stepBytes({0x1C});
        if (c.accountCount != 0)
            data.append(char(c.accountIndex + 1));
        out = eth(data, 0x1D);
        return true;
    }
    case 16:
        out = eth(stepBytes({0x19}), 0x18);
        return true;
    case 17:
        out = eth(stepBytes({0x1B}), 0x1A);
        return true;
    case 18:
        out = eth(stepBytes({0x06, 0x0F}), 0x05, 40, 2);
        return true;
    case 19:
        out = eth(stepBytes({0x06, 0x10}), 0x05, 40, 2);
        return true;
    case 20:
        out = ask(E::COASKDATA, stepBytes({type, 0x04, 0x01, 0x00, 0x00}), E::CODATA, type, 0x05, 40, 2);
        return true;
    case 21: {
        QByteArray data;
        QDataStream s(&data, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::BigEndian);
        s << quint8(type) << quint8(6) << qint32(1) << qint32(6);
        out = ask(E::COASKDATA, data, E::CODATA, type, 0x07, 40, 2);
        return true;
    }
    case 22:
        out = eth(stepBytes({0x24}), 0x25, 40, 2);
        return true;
    case 23:
        out = ask(E::COASKDATA, stepBytes({type, 0x13}), E::CODATA, type, 0x15, 40, 2);
        return true;
    case 26: {
        QByteArray data = stepBytes({0x03, 0x00});
        putIpv4(data, c.form.dhcp ? QString() : c.form.ip);
        putIpv4(data, c.form.dhcp ? QString() : c.form.netmask);
        out = acknowledged(E::COETH, data, 40, 2);
        return true;
    }
    case 27:
    case 28: {
        const bool gateway = step == 27;
        QByteArray data = stepBytes({0x10, quint8(gateway ? 0x0C : 0x01), 0x00});
        if (gateway)
            putIpv4(data, c.form.manualGateway ? c.form.gateway : QString());
        else
            putIpv4(data, c.form.manualDns ? c.form.dns : QString());
        out = acknowledged(E::COETH, data, 40, 2);
        return true;
    }
    case 29:
        out = acknowledged(E::COETH, stepBytes({0x0A, quint8(c.form.dhcp ? 1 : 0)}), 100, 2);
        return true;
    case 30:
        out = acknowledged(E::COETH, stepBytes({0x20}) + guard, 100, 2);
        return true;
    case 33:
    case 36:
        out = acknowledged(E::COETH,
                           stepBytes({quint8(step == 33 ? 0x1E : 0x1F)}) + guard + compressedAccount(c.account), 100, 2);
        return true;
    case 39:
        out = acknowledged(E::COETH,
                           stepBytes({0x23}) + guard + stepBytes({quint8((c.serviceOptions & 0x40) ? 0 : 1)}), 700, 1);
        return true;
    case 42:
        out = acknowledged(E::COSETDATA, stepBytes({type, 0x04}) + guard + stepBytes({0x01, 0x00, 0x00}), 50, 3);
        return true;
    case 45:
        out = acknowledged(E::COASKDATA, stepBytes({type, 0x0A}) + guard, 50, 3);
        return true;
    case 47:
        out = eth(stepBytes({0x26}), 0x28);
        return true;
    case 48: {
        QByteArray data;
        QDataStream s(&data, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::BigEndian);
        s << quint8(0x27) << QString::fromLatin1(guard) << quint8(1) << c.ethCfg;
        out = acknowledged(E::COETH, data);
        return true;
    }
    case 50:
        out = acknowledged(E::CORESETSOFT, MyFrameConstants::guardWordResetAll());
        out.once = true;
        return true;
    default:
        return false;
    }
}

int nextStep(int step, const SkipContext &c)
{
    const QVersionNumber &v = c.version;
    auto runs = [&](int candidate) {
        switch (candidate) {
        case 3:
            if (c.moduleType == 84)
                return firmwareAtLeast(v, QVersionNumber(12));
            if (c.moduleType == 82)
                return firmwareAtLeast(v, QVersionNumber(13));
            return true;
        case 7:
        case 8:
        case 9:
            return firmwareAtLeast(v, QVersionNumber(27, 2));
        case 10:
            return firmwareAtLeast(v, QVersionNumber(13));
        case 11:
            return firmwareAtLeast(v, QVersionNumber(8));
        case 13:
            return firmwareAtLeast(v, QVersionNumber(1, 8, 2));
        case 15:
            return c.accountsEmpty && c.passwordsPageUsable;
        case 20:
            return firmwareAtLeast(v, QVersionNumber(1, 15)) && c.cardLogEmpty && c.accessIoCount != 0;
        case 21:
            return firmwareAtLeast(v, QVersionNumber(1, 15));
        case 22:
            return firmwareAtLeast(v, QVersionNumber(14));
        case 23:
            return firmwareAtLeast(v, QVersionNumber(26, 1));
        default:
            return true;
        }
    };
    int candidate = step + 1;
    while (!runs(candidate))
        ++candidate;
    return candidate;
}

bool dataAnswerIs(const QByteArray &data, int minSize, quint8 moduleType, quint8 kind)
{
    if (data.size() < minSize || data.size() < 2) {
        qWarning() << "Not enough param";
        return false;
    }
    if (quint8(data.at(0)) != moduleType) {
        qWarning().noquote() << "Incorrect module type" << data.toHex();
        return false;
    }
    if (quint8(data.at(1)) != kind) {
        qWarning().noquote() << "Incorrect subcommand" << data.toHex();
        return false;
    }
    return true;
}

bool busGatewayView(const QByteArray &data, quint8 moduleType, BusGatewayView &out)
{
    if (!dataAnswerIs(data, 5, moduleType, 0x0A))
        return false;
    const int state = quint8(data.at(2));
    const bool running = data.at(3) != 0;
    const int available = qint8(data.at(4));
    const int availableShown = quint8(data.at(4));
    BusGatewayView v;
    if (state == 0) {
        v.icon = QStringLiteral(":/Icons/NoXRed");
        v.status = tr("Gateway stuck in loader. Please upgrade your gateway.");
        v.version = QStringLiteral("LDR");
    } else if (state == 255) {
        v.icon = QStringLiteral(":/Icons/NoXRed");
        v.status = tr("Unkown State Orvanta bus may not work. Please upgrade your gateway.");
        v.version = QStringLiteral("??");
    } else {
        v.icon = running ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed");
        v.status = running ? tr("Running") : tr("Not running");
        v.version = QStringLiteral("%1").arg(state);
    }
    const QString upgradeTo = tr("Upgrade to version %1").arg(availableShown);
    auto coloured = [](const char *colour, const QString &text) {
        return QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=%1>").arg(QLatin1String(colour)), text,
                                            QStringLiteral("</font>"));
    };
    if (state >= 1 && state <= 4) {
        v.icon = QStringLiteral(":/Icons/InterroAway");
        v.status = tr("Not handled");
    } else if (state >= 5 && state <= 254) {
        v.upToDateShown = true;
        if (state < available) {
            v.upToDate = coloured("red", tr("Upgrade from version %1 to version %2").arg(state).arg(availableShown));
            v.upgradeShown = true;
            v.upgrade = upgradeTo;
        } else {
            v.upToDate = coloured("blue", tr("Up-to-Date"));
        }
    } else if (state == 255) {
        v.upToDateShown = true;
        v.upToDate = coloured("red", upgradeTo);
        v.upgradeShown = true;
        v.upgrade = upgradeTo;
    }
    out = v;
    return true;
}

bool servicePort(const QByteArray &data, quint8 portType, quint16 &port)
{
    if (data.size() < 4) {
        qWarning() << "Not enough param";
        return false;
    }
    if (quint8(data.at(0)) != 0x05) {
        qWarning() << "Incorrect command";
        return false;
    }
    if (quint8(data.at(1)) != portType) {
        qWarning() << "Incorrect port type";
        return false;
    }
    port = OvBytes::getBe16(data, 2);
    return true;
}

QString portText(quint16 port)
{
    return QStringLiteral("  (port %1)").arg(port);
}

bool deviceConfig(const QByteArray &data, MyEthCfg &out)
{
    if (data.isEmpty() || quint8(data.at(0)) != 0x28)
        return false;
    QDataStream in(data.mid(1));
    in.setByteOrder(QDataStream::BigEndian);
    MyEthCfg cfg;
    in >> cfg;
    if (in.status() != QDataStream::Ok)
        return false;
    out = cfg;
    return true;
}

AccountPage accountPage(const QByteArray &data, int asked)
{
    AccountPage page;
    if (data.size() < 2 || quint8(data.at(0)) != 0x1D)
        return page;
    page.count = qint8(data.at(1));
    page.index = data.size() > 2 ? qint8(data.at(2)) : 0;
    // the first answer announces the count with index 0, every later one
    // carries the account asked for; an answer for another index (a late
    // copy of an earlier answer) is not the awaited one
    if (page.index != asked) {
        page.outcome = AccountPage::NotAnAccountAnswer;
        return page;
    }
    if (page.index < 0 || page.index > page.count) {
        page.outcome = AccountPage::Broken;
        return page;
    }
    // a block that does not uncompress carries no account
    const QByteArray plain = uncompressBlock(data.mid(3));
    if (page.index != 0 && !plain.isEmpty()) {
        MyAceItem read;
        if (!readAccount(plain, read)) {
            page.outcome = AccountPage::Broken;
            return page;
        }
        // the password stays with the master: only the name and rights are kept
        page.account.setUser(read.getUser());
        page.account.setService(read.getService());
        page.hasAccount = true;
    }
    page.outcome = (page.count == 0 || page.count <= page.index) ? AccountPage::Complete : AccountPage::AskNext;
    return page;
}

AccessCell accessCell(qint32 rights, qint32 bit)
{
    const bool enabled = (rights & bit) != 0;
    return {enabled, enabled ? tr("Enabled") : tr("Disabled"),
            enabled ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed")};
}

QString stateIcon(bool on)
{
    return on ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed");
}

QString cardIdText(const QByteArray &uuid)
{
    const QByteArray text = uuid.left(uuid.indexOf('\0') < 0 ? uuid.size() : uuid.indexOf('\0'));
    if (text.size() > 16)
        return QStringLiteral("0x%1").arg(QString::fromUtf8(text));
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    return QStringLiteral("%1 (0x%2)").arg(ok ? value : 0).arg(QString::fromUtf8(text));
}

} // namespace Ohuv02Steps
