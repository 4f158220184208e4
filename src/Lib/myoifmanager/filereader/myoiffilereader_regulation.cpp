// Temperature regulation links: the "LinkTemperature" records chained behind
// the record of their sensor, in both directions.
//
// An "Inputs" record has one pair of first-link fields (byte 20 and the word
// at 22). A sensor with regulation links only keeps its regulation chain
// there, as it always has. A sensor that also has ordinary links keeps the
// ordinary chain there and names its regulation chain with byte 26 = 12 and
// the word at 27, bytes no other field uses, so that neither chain is lost.
#include "filereader/myoiffilereader.h"

#include <QSet>
#include <QtDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "Tools/qoiftools.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
// The table number here tells what the word at 22 points to, a regulation record or an ordinary
// link; both the save and the load decide by it.
constexpr int kRegulationIoFirstLinkTable = 20;
constexpr int kRegulationIoFirstLink = 22;
constexpr int kIoRegulationTable = 26;
// The word takes bytes 27 and 28, directly behind its table number at 26, so it starts on an odd
// byte.
constexpr int kIoFirstRegulation = 27;
constexpr quint8 kRegulationTable = OvTableLinkTemperature;

// Fields of a "LinkTemperature" record.
constexpr int kInputKind = 1;
constexpr int kInput = 2;
constexpr int kOutput = 4;
// Holds the number of the table that kOutput indexes; without it the offset is ambiguous, since
// the same number can occur in several tables.
constexpr int kOutputKind = 6;
constexpr int kSeven = 7;
constexpr int kType = 8;
constexpr int kOffsetWhole = 12;
constexpr int kOffsetTenths = 13;
constexpr int kFirstCondition = 18;
constexpr int kOption = 26;
constexpr int kRegulationParamTable = 27;
constexpr int kParam = 28;
// The save sets this together with kNext. The load follows kNext alone and does not test this
// byte.
constexpr int kNextTable = 33;
constexpr int kNext = 38;

// Filters by the byte at kType, which the save fills from the link's action. A record with another
// value is passed over on load, so a new action has to be listed here to be read back.
bool isReadRegulationType(quint8 type)
{
    switch (type) {
    case 8: case 9: case 50: case 51: case 52: case 85: case 86: return true;
    default: return false;
    }
}
} // namespace

// Adds one record per regulation link and chains the records in the order of the sensor's list.
// Sensors and outputs need their table offsets before this runs, because the records store them.
// For links stored at 3 and 4, the sensor's record names 3, record 3 names 4, and the link objects
// get the same offsets.
void MyOifFileReader::createRegulationLinkTable()
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIoAt(k);
            QTempIo *sensor = io ? io->asTempIo() : nullptr;
            if (!sensor || sensor->getRegulationLinkList().isEmpty())
                continue;
            QByteArray *input = m_tables.getItemInOif(OvTableInputs, quint16(sensor->getOv2Offset()));
            if (!input) {
                qDebug() << "Io not found in TLinkTemperature creation";
                continue;
            }
            // The ordinary links must already be in the sensor's record at this point: byte 20
            // shows whether they use the first pair of fields. If it holds OvTableLink, the
            // regulation chain goes to 26 and 27; otherwise it goes to 20 and 22.
            const bool hasLinks = OvBytes::getU8(*input, kRegulationIoFirstLinkTable) == OvTableLink;
            const int tableByte = hasLinks ? kIoRegulationTable : kRegulationIoFirstLinkTable;
            const int firstWord = hasLinks ? kIoFirstRegulation : kRegulationIoFirstLink;
            QRegulationLink *previousLink = nullptr;
            int previous = 0;
            for (QRegulationLink *link : sensor->getRegulationLinkList()) {
                if (!link)
                    continue;
                TLinkTemperature record;
                QByteArray &b = record.bytes();
                OvBytes::putU8(b, 0, 1);
                OvBytes::putU8(b, kInputKind, OvTableInputs);
                OvBytes::putLe16(b, kInput, quint16(link->getInputOv2Offset()));
                OvBytes::putU8(b, kOutputKind, quint8(link->ov2_getOutputType()));
                OvBytes::putLe16(b, kOutput, quint16(link->getOutputOv2Offset()));
                OvBytes::putU8(b, kSeven, 7);
                OvBytes::putU8(b, kType, quint8(link->getAction()));
                quint8 whole = 0;
                quint8 tenths = 0;
                if (!QRegulationLink::setSignedTempValue(link->getRegulationOffset(), whole, tenths))
                    qDebug() << " bad regulation offset in temperature link" << link->getRegulationOffset();
                OvBytes::putU8(b, kOffsetWhole, whole);
                OvBytes::putU8(b, kOffsetTenths, tenths);
                OvBytes::putU8(b, kOption, link->isInvertOutput() ? 1 : 0);
                SData16 param;
                link->fillRegulationParamRecord(&param);
                // Parameters and conditions are stored before the link itself, because the link's
                // record carries their indexes and is handed to the table complete except for its
                // next-link fields.
                const int paramIndex = m_tables.AddInTable(OvTableParam16, param.bytes());
                OvBytes::putU8(b, kRegulationParamTable, OvTableParam16);
                OvBytes::putLe16(b, kParam, quint16(qMax(paramIndex, 0)));
                OvBytes::putLe16(b, kFirstCondition, quint16(createConditionTableFromList(link->getConditionList())));
                const int index = m_tables.AddInTable(kRegulationTable, b);
                // A link that could not be stored leaves previous and previousLink alone, so the
                // following link is chained behind the last stored one and the chain has no gap.
                if (index < 0)
                    continue;
                if (!previousLink) {
                    OvBytes::putU8(*input, tableByte, kRegulationTable);
                    OvBytes::putLe16(*input, firstWord, quint16(index));
                } else {
                    // The predecessor is looked up by its index each time, so no pointer into this
                    // table is held while AddInTable adds to it.
                    QByteArray *p = m_tables.getItemInOif(kRegulationTable, quint16(previous));
                    OvBytes::putU8(*p, kNextTable, kRegulationTable);
                    OvBytes::putLe16(*p, kNext, quint16(index));
                    previousLink->setNextLinkOffset(index);
                }
                link->setOv2Offset(index);
                // Each stored link counts as the last one until a successor is stored and sets
                // this offset through previousLink.
                link->setNextLinkOffset(0);
                previousLink = link;
                previous = index;
            }
        }
    }
}

// Follows the next-link words from the given record and creates a link for each readable one. It
// ends at offset 0, at a missing record or at a record already visited: a damaged chain 5, 9, 5
// yields 5 and 9 and then stops.
void MyOifFileReader::walkRegulationChain(quint16 first)
{
    QSet<quint16> seen;
    for (quint16 offset = first; offset != 0 && !seen.contains(offset);) {
        const QByteArray *record = m_tables.getItemInOif(kRegulationTable, offset);
        if (!record)
            break;
        seen.insert(offset);
        const QByteArray copy = *record;
        if (isReadRegulationType(OvBytes::getU8(copy, kType)))
            CreateTemperatureLinkItemFromTLink(copy, offset);
        // Taken even when the record was skipped or gave no link, so one unusable record does not
        // cut off those behind it.
        offset = OvBytes::getLe16(copy, kNext);
    }
}

// Both places are tested independently. When byte 20 names the ordinary link table, the first test
// fails and the chain is found through byte 26.
void MyOifFileReader::readRegulationChains(const QByteArray &ioRecord)
{
    if (OvBytes::getU8(ioRecord, kRegulationIoFirstLinkTable) == kRegulationTable)
        walkRegulationChain(OvBytes::getLe16(ioRecord, kRegulationIoFirstLink));
    if (OvBytes::getU8(ioRecord, kIoRegulationTable) == kRegulationTable)
        walkRegulationChain(OvBytes::getLe16(ioRecord, kIoFirstRegulation));
}

// Builds the link of one record and adds it to its sensor. An unused or short record, an input
// that is not a temperature sensor or an output that cannot be found gives nullptr and leaves the
// sensor unchanged.
QRegulationLink *MyOifFileReader::CreateTemperatureLinkItemFromTLink(const QByteArray &bytes, int offset)
{
    if (bytes.size() < TLinkTemperature::kSize || OvBytes::getU8(bytes, 0) == 0)
        return nullptr;
    if (OvBytes::getU8(bytes, kInputKind) != OvTableInputs) {
        qDebug() << "Error input is not a MODIO";
        return nullptr;
    }
    const quint16 inputOffset = OvBytes::getLe16(bytes, kInput);
    // The inputs must already be in the lookup, so the chains can be read only after the inputs
    // and outputs have been created.
    QBaseIo *input = m_ioLookup.io(inputOffset);
    if (!input) {
        qDebug() << "QBaseIo not found at offset" << inputOffset;
        return nullptr;
    }
    if (input->getTypeIo() != QBaseIoDefs::TypeTempIo) {
        qDebug() << "Error input is not a temperature sensor";
        return nullptr;
    }
    auto *sensor = dynamic_cast<QTempIo *>(input);
    if (!sensor) {
        qDebug() << "input is not a QTempIo";
        return nullptr;
    }
    TLinkTemperature record;
    record.setBytes(bytes);
    const quint16 outputOffset = OvBytes::getLe16(bytes, kOutput);
    const quint8 outputKind = OvBytes::getU8(bytes, kOutputKind);
    QRegulationLink *link = nullptr;
    switch (outputKind) {
    case OvTableMemo:
        if (QMemoObj *memo = m_installation->getMemoByOv2Offset(outputOffset))
            link = new QRegulationLink(m_installation, &record, offset, sensor, memo);
        else
            qDebug() << "Memo output not found";
        break;
    case OvTableVariable:
        // The offset has 16 bits, so the mask leaves its value unchanged.
        if (QVarObj *variable = m_installation->getVariableByOv2Offset(outputOffset & 0xFFFFFF))
            link = new QRegulationLink(m_installation, &record, offset, sensor, variable);
        else
            qDebug() << "Variable output not found";
        break;
    // the writer stores links to system variables and text outputs too:
    // they are read back
    case OvTableVarSys:
        if (QVarSysObj *varSys = m_installation->getVarSysByOv2Offset(outputOffset))
            link = new QRegulationLink(m_installation, &record, offset, sensor, varSys);
        else
            qDebug() << "Output not found";
        break;
    case OvTableInputs:
    case OvTableTextesIo:
        if (QBaseIo *io = m_ioLookup.io(outputOffset))
            link = new QRegulationLink(m_installation, &record, offset, sensor, io);
        else
            qDebug() << "Output not found";
        break;
    case OvTableGsmIo:
        // an SMS output, numbered in the "GSM IO" table
        if (QBaseIo *io = gsmOutputOfRecord(outputOffset))
            link = new QRegulationLink(m_installation, &record, offset, sensor, io);
        else
            qDebug() << "Output not found";
        break;
    default:
        qDebug() << "Type of output not Handled" << outputKind;
        break;
    }
    if (!link)
        return nullptr;
    sensor->addRegulationLink(link);
    link->setNextLinkOffset(OvBytes::getLe16(bytes, kNext));
    link->setAction(OvBytes::getU8(bytes, kType));
    // Offset 0 means that the link has no conditions; the list is then not touched.
    if (const quint16 first = OvBytes::getLe16(bytes, kFirstCondition))
        link->setConditionList(ov2_getListOfConditionFromLink(first));
    // If the table number differs or the parameter record is missing, the link is kept with the
    // parameters it was constructed with.
    if (OvBytes::getU8(bytes, kRegulationParamTable) == OvTableParam16) {
        if (const QByteArray *param = m_tables.getItemInOif(OvTableParam16, OvBytes::getLe16(bytes, kParam))) {
            SData16 data;
            data.setBytes(*param);
            link->setFromRegulationParamRecord(&data);
        }
    }
    link->setInvertOutput(OvBytes::getU8(bytes, kOption) != 0);
    link->setRegulationOffset(QOifTools::ovTempToFloat(OvBytes::getU8(bytes, kOffsetWhole),
                                                       OvBytes::getU8(bytes, kOffsetTenths)));
    return link;
}
