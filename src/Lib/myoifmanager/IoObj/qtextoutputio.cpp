#include "IoObj/qtextoutputio.h"

#include "IoObj/myioparamstream.h"

QTextOutputIo::QTextOutputIo(QBaseModule *module, quint8 index)
    : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeTextOutputIo;
    m_ov2Type = 4;
    // no memo, scene, restore, simulation or condition, and not in the house layout
    m_displayable = m_memoAllowed = m_restoreAllowed = m_simulationAllowed = false;
    m_conditionAllowed = m_sceneAllowed = false;
    m_hiddenInHouseLayout = true;
    m_iconOff = m_iconOn = QStringLiteral(":/Icons/RSBusIco");
    m_name = tr("RS232 output");
}

MyCondition::ConditionResult QTextOutputIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QTextOutputIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QTextOutputIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QTextOutputIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QTextOutputIo::resetStatus()
{
    m_statusReceived = false;
}

QByteArray QTextOutputIo::encodeText(const QString &text, bool decodeCodes)
{
    static const struct {
        const char *escape;
        char byte;
    } kEscapes[] = {{"<LF>", 10}, {"<CR>", 13}, {"<TAB>", 9}};

    QByteArray out;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        const int left = n - i;
        if (c == QLatin1Char('<')) {
            bool matched = false;
            for (const auto &e : kEscapes) {
                const int len = int(qstrlen(e.escape));
                if (left >= len && text.mid(i, len).toUpper() == QLatin1String(e.escape)) {
                    out.append(e.byte);
                    i += len;
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
            if (decodeCodes) {
                if (left >= 2 && text.at(i + 1) == QLatin1Char('<')) {
                    out.append('<');
                    i += 2;
                    continue;
                }
                if (left >= 4 && text.at(i + 3) == QLatin1Char('>')) {
                    // two decimal digits; anything else counts as 0
                    const QChar d1 = text.at(i + 1);
                    const QChar d2 = text.at(i + 2);
                    const int code = (d1.isDigit() ? d1.digitValue() : 0) * 10 + (d2.isDigit() ? d2.digitValue() : 0);
                    if (code < 32) {
                        out.append(char(code));
                        i += 4;
                    } else {
                        out.append('<');
                        i += 1;
                    }
                    continue;
                }
            }
            out.append('<');
            ++i;
            continue;
        }
        out.append(c.unicode() < 256 ? char(c.unicode()) : '\0');
        ++i;
    }
    return out;
}
