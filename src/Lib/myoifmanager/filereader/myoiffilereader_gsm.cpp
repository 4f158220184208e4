// GSM modules in the file: their two bus IOs in "Inputs", their phone book
// in "Contact", and one "GSM IO" record per SMS input or output naming its
// text in "Textes" (and, for an output, its contact).
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include <QHash>
#include <QSet>
#include <QtDebug>

#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qinputio.h"
#include "IoObj/tin.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/tmodule.h"
#include "globalclass/myroomobject.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
constexpr int kGsmModuleType = 20;
// Stands for "no IO" in the link words: it is written as the next link of the bus IOs and tested
// when a module record is read.
constexpr quint16 kNoIo = 0xFFFF;
constexpr int kModuleFirstIo = 12;
constexpr int kIoOwner = 2;
constexpr int kIoNext = 32;
constexpr int kIoRoom = 6;

// "Contact"
constexpr int kContactAccept = 28;
// "GSM IO"
constexpr int kGsmIoTable = 1;
// This word goes with the table byte at 1. In the same way the table byte at 4 belongs to the text
// index at 6, and the one at 5 to the contact index at 8.
constexpr int kGsmIoOwner = 2;
constexpr int kGsmIoTextTable = 4;
constexpr int kGsmIoContactTable = 5;
constexpr int kGsmIoText = 6;
constexpr int kGsmIoContact = 8;

QByteArray contactRecord(const sContactItem &contact, const QTextCodec *codec)
{
    QByteArray record = qOV2_TableManager::allocateTablePtr(OvTableContact);
    OvBytes::putU8(record, 0, 1);
    // The number travels as UTF-8, whole characters only.
    QByteArray number = contact.phoneNumber.toUtf8();
    // Each pass drops one character from the end and encodes again, so the cut never falls inside
    // a multi-byte sequence. A number of plain digits that is two bytes too long takes two passes,
    // while a single two-byte character at the end goes in one.
    while (number.size() > OvTextFields::kContactNumber.width)
        number = contact.phoneNumber.left(QString::fromUtf8(number).size() - 1).toUtf8();
    // Copies without adding a terminator. The loop above makes sure that the number fits its
    // field, and the rest of the field stays as allocated.
    std::copy(number.constBegin(), number.constEnd(), record.begin() + OvTextFields::kContactNumber.offset);
    OvBytes::putU8(record, kContactAccept, contact.accept == 1 ? 1 : 0);
    // Unlike the number, the name is encoded with the file's codec. The const_cast only satisfies
    // the parameter type of putText.
    OvBytes::putText(record, OvTextFields::kContactName.offset, OvTextFields::kContactName.written, contact.name,
                     const_cast<QTextCodec *>(codec));
    return record;
}
} // namespace

// Adds the records of the module's two bus IOs and puts the first index into the caller's module
// record. It has to run before createGsmList, which writes the numbers set here as the owner of
// each SMS record.
void MyOifFileReader::createGsmIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec)
{
    auto *gsm = dynamic_cast<QGsmModule *>(module);
    if (!gsm) {
        qWarning() << "Unable to convert QBaseModule to QGsmModule";
        return;
    }
    bool first = true;
    for (QInputIo *io : {gsm->getGsmInIo(), gsm->getGsmOutIo()}) {
        if (!io)
            continue;
        QByteArray record = qOV2_TableManager::createFromObject(io, codec);
        // The two records are not linked to each other. createGsmIoObject finds the second one at
        // the index after the first, so nothing else may be added to "Inputs" between them.
        OvBytes::putLe16(record, kIoNext, kNoIo);
        OvBytes::putLe16(record, kIoRoom, recordOfRoom(io->getRoom()));
        const int index = m_tables.AddInTable(OvTableInputs, record);
        if (index < 0)
            continue;
        // Only the first record that was added is named by the module record.
        if (first)
            OvBytes::putLe16(moduleRecord, kModuleFirstIo, quint16(index));
        first = false;
        io->setOv2Offset(quint16(index));
    }
}

// The records createGsmList adds, in its order: module by module, the
// inputs then the outputs that have a text. The memos, groups, followers,
// conditions, layouts and tiles written before it name them by these numbers.
void MyOifFileReader::numberGsmIos()
{
    // Assumes that the next record added gets the current table count as its index, so no other
    // record may enter this table before createGsmList runs. With a count of 1, inputs "A", empty
    // and "B" and one output "C" get 1, 0, 2 and 3.
    int next = m_tables.GetTableCount(OvTableGsmIo);
    auto number = [&next](QBaseIo *io, const QString &text) {
        // An IO without a text takes the number 0, meaning no record, and uses up none of the
        // sequence.
        const int index = text.isEmpty() ? 0 : next++;
        io->setOv2Offset(quint16(index));
        if (auto *input = dynamic_cast<QGsmInput *>(io))
            input->setFileIndex(index);
        else if (auto *output = dynamic_cast<QGsmOutput *>(io))
            output->setFileIndex(index);
    };
    for (QBaseModule *module : m_installation->getModuleList()) {
        auto *gsm = int(module->getModuleType()) == kGsmModuleType ? dynamic_cast<QGsmModule *>(module) : nullptr;
        if (!gsm)
            continue;
        for (int i = 0; i < gsm->getGsmInputCount(); ++i)
            if (QGsmInput *input = gsm->getGsmInput(i))
                number(input, input->getSmsText());
        for (int i = 0; i < gsm->getGsmOutputCount(); ++i)
            if (QGsmOutput *output = gsm->getGsmOutput(i))
                number(output, output->getSmsText());
    }
}

// Writes the phone book and the SMS records of each GSM module. Any change to the order or to the
// empty-text rule must be made in numberGsmIos as well, or the numbers already written into other
// records would name the wrong IO.
bool MyOifFileReader::createGsmList(const QTextCodec *codec)
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        if (int(module->getModuleType()) != kGsmModuleType)
            continue;
        auto *gsm = dynamic_cast<QGsmModule *>(module);
        if (!gsm) {
            qWarning() << "Unable to convert QBaseModule to QGsmModule";
            continue;
        }
        // Contacts go first, because the outputs' records below refer to them by the record number
        // stored here.
        for (int c = 0; c < gsm->getContactCount(); ++c) {
            sContactItem *contact = gsm->getContact(c);
            if (!contact)
                continue;
            const int index = m_tables.AddInTable(OvTableContact, contactRecord(*contact, codec));
            if (index >= 0)
                contact->ov2Offset = index;
        }
        // Builds and adds one SMS record and returns its index, which is negative if it could not
        // be added. The owner is the module's bus IO, and that is the only tie between the record
        // and its module.
        auto gsmIoRecord = [this](QInputIo *owner, const QString &text, const sContactItem *contact) {
            QByteArray record = qOV2_TableManager::allocateTablePtr(OvTableGsmIo);
            OvBytes::putU8(record, 0, 1);
            OvBytes::putU8(record, kGsmIoTable, OvTableInputs);
            OvBytes::putLe16(record, kGsmIoOwner, owner ? quint16(owner->getOv2Offset()) : 0);
            OvBytes::putU8(record, kGsmIoTextTable, OvTableTextes);
            OvBytes::putLe16(record, kGsmIoText, quint16(m_tables.findOrAddText(text)));
            // Number 0 counts as no contact, in line with the reader, which starts its walk
            // through the contacts at 1.
            if (contact && contact->ov2Offset > 0) {
                OvBytes::putU8(record, kGsmIoContactTable, OvTableContact);
                OvBytes::putLe16(record, kGsmIoContact, quint16(contact->ov2Offset));
            }
            return m_tables.AddInTable(OvTableGsmIo, record);
        };
        for (int i = 0; i < gsm->getGsmInputCount(); ++i) {
            QGsmInput *input = dynamic_cast<QGsmInput *>(gsm->getIo(i));
            if (!input) {
                qWarning() << "Unable to convert QBaseIo to QGsmInput";
                continue;
            }
            // An input without a text has no record: an offset left from an
            // earlier save would name another input's record.
            const int index = input->getSmsText().isEmpty() ? 0 : gsmIoRecord(gsm->getGsmInIo(), input->getSmsText(), nullptr);
            // A failed add comes back negative and is turned into 0, the same as an input without
            // a text. Cast directly, -1 would become 65535 and look like a real record number.
            input->setOv2Offset(quint16(qMax(index, 0)));
            input->setFileIndex(qMax(index, 0));
        }
        for (int i = 0; i < gsm->getGsmOutputCount(); ++i) {
            QGsmOutput *output = gsm->getGsmOutput(i);
            if (!output) {
                qWarning() << "Unable to convert QBaseIo to QGsmOutput";
                continue;
            }
            // Same rule as for the inputs, with the contact passed along as well.
            const int index = output->getSmsText().isEmpty()
                                  ? 0
                                  : gsmIoRecord(gsm->getGsmOutIo(), output->getSmsText(), output->getContact());
            output->setOv2Offset(quint16(qMax(index, 0)));
            output->setFileIndex(qMax(index, 0));
        }
    }
    return true;
}

// Fills an existing GSM module from the file; moduleRecord is the index of its record, and the
// module object is found by the serial number in it. The steps depend on each other: bus IOs, then
// contacts, then the SMS inputs and outputs that need both. Returns false only if the record is
// missing or the module is not a GSM one.
bool MyOifFileReader::createGsmIoObject(int moduleRecord)
{
    const QByteArray *record = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!record)
        return false;
    auto *gsm = dynamic_cast<QGsmModule *>(
        m_installation->getModuleBySerial(OvBytes::getLe32(*record, TModule::kSerialOffset)));
    if (!gsm) {
        qWarning() << "Unable to convert QBaseModule to QGsmModule";
        return false;
    }
    const QTextCodec *codec = m_tables.getCodec();
    const quint16 owner = OvBytes::getLe16(*record, TModule::kIndexOffset);
    // The two bus IOs: the record the module names and the one after it.
    const int first = OvBytes::getLe16(*record, kModuleFirstIo);
    int index = first;
    int busOffsets[2] = {-1, -1};   // "GSM In", "GSM Out"
    QInputIo *busIos[2] = {gsm->getGsmInIo(), gsm->getGsmOutIo()};
    for (int n = 0; n < 2; ++n) {
        QInputIo *io = busIos[n];
        const QByteArray *ioRecord =
            first != kNoIo && index <= 0xFFFF ? m_tables.getItemInOif(OvTableInputs, quint16(index)) : nullptr;
        // The owner test keeps the loop from taking the next module's IO as this one's second.
        // With a first index of 40, both records owned by this module give 40 and 41. If record 41
        // has another owner, the second offset stays -1.
        if (!io || !ioRecord || OvBytes::getU8(*ioRecord, 0) == 0 || OvBytes::getLe16(*ioRecord, kIoOwner) != owner)
            break;
        TIn tin;
        tin.setBytes(*ioRecord);
        io->fillParamFromStruct(&tin, codec);
        io->setOv2Offset(quint16(index));
        io->setRoom(roomOfRecord(OvBytes::getLe16(*ioRecord, kIoRoom)));
        busOffsets[n] = index;
        ++index;
    }
    // An offset left at -1 matches no SMS record, because the owner word read from the file lies
    // between 0 and 65535.
    const int inOffset = busOffsets[0];
    const int outOffset = busOffsets[1];

    // The phone book has no owner field: a module takes the contacts its
    // outputs name; the first GSM module of the file also takes those no
    // output names.
    const int gsmIoCount = m_tables.GetTableCount(OvTableGsmIo);
    QSet<int> namedByAny;
    QSet<int> namedHere;
    // Starts at 1, since index 0 is used as "no record" for SMS IOs and contacts alike.
    for (int i = 1; i < gsmIoCount; ++i) {
        const QByteArray *r = m_tables.getItemInOif(OvTableGsmIo, quint16(i));
        if (!r || OvBytes::getU8(*r, 0) == 0 || OvBytes::getU8(*r, kGsmIoContactTable) != OvTableContact)
            continue;
        const int contact = OvBytes::getLe16(*r, kGsmIoContact);
        namedByAny.insert(contact);
        if (OvBytes::getLe16(*r, kGsmIoOwner) == outOffset)
            namedHere.insert(contact);
    }
    bool firstGsmModule = true;
    // Being first is decided by position in the module table, not by the order in which modules
    // are loaded, so exactly one GSM module gets the contacts that no output names.
    for (int m = 0; m < moduleRecord; ++m) {
        const QByteArray *other = m_tables.getItemInOif(OvTableModules, quint16(m));
        if (other && OvBytes::getU8(*other, 0) != 0 && OvBytes::getLe16(*other, TModule::kTypeOffset) == kGsmModuleType) {
            firstGsmModule = false;
            break;
        }
    }
    // Maps a contact's record number to the object created for it, so the outputs below can be
    // given the pointer.
    QHash<int, sContactItem *> contacts;
    const int contactCount = m_tables.GetTableCount(OvTableContact);
    for (int c = 1; c < contactCount; ++c) {
        const QByteArray *r = m_tables.getItemInOif(OvTableContact, quint16(c));
        if (!r || OvBytes::getU8(*r, 0) == 0)
            continue;
        // Say this module's outputs name contact 1, another module's name contact 2, and nobody
        // names 3. If this module is the first, it takes 1 and 3; if not, it takes only 1.
        if (!namedHere.contains(c) && !(firstGsmModule && !namedByAny.contains(c)))
            continue;
        if (sContactItem *contact = gsm->addContactFromRecord(*r, codec)) {
            contact->ov2Offset = c;
            contacts.insert(c, contact);
        }
    }

    // A separate pass, run after the contacts exist. Records whose owner is neither of this
    // module's bus IOs belong to other modules and are passed over.
    for (int i = 1; i < gsmIoCount; ++i) {
        const QByteArray *r = m_tables.getItemInOif(OvTableGsmIo, quint16(i));
        if (!r || OvBytes::getU8(*r, 0) == 0)
            continue;
        const int target = OvBytes::getLe16(*r, kGsmIoOwner);
        if (target != inOffset && target != outOffset)
            continue;
        // The text is cut to 127 bytes before it is decoded, so the limit counts bytes and not
        // characters.
        const QByteArray text = m_tables.getTextField(OvTableTextes, OvBytes::getLe16(*r, kGsmIoText)).left(127);
        QBaseIo *io = nullptr;
        if (target == inOffset) {
            io = gsm->addInput(text.constData(), codec, text.size());
        } else {
            // The contact word counts only if its table byte names the contact table. An output
            // whose contact was not loaded is still added, with a null contact.
            sContactItem *contact = OvBytes::getU8(*r, kGsmIoContactTable) == OvTableContact
                                        ? contacts.value(OvBytes::getLe16(*r, kGsmIoContact), nullptr)
                                        : nullptr;
            QGsmOutput *output = gsm->addOutput(text.constData(), codec, text.size(), contact);
            io = output;
        }
        if (auto *input = dynamic_cast<QGsmInput *>(io))
            input->setFileIndex(i);
        if (auto *output = dynamic_cast<QGsmOutput *>(io))
            output->setFileIndex(i);
        // The IO gets its record's index as its number, the same value as the file index above,
        // and gsmIoOfRecord finds it by that.
        if (io)
            io->setOv2Offset(quint16(i));
    }
    return true;
}

// Finds the SMS input or output that stands for a record, searching the kind chosen by the output
// flag across all GSM modules. Needs the numbers set by createGsmIoObject, numberGsmIos or
// createGsmList.
QBaseIo *MyOifFileReader::gsmIoOfRecord(int gsmIoIndex, bool output) const
{
    // IOs without a record all carry the number 0, so a search for 0 would return the first of
    // them. It is refused here, along with negative values.
    if (gsmIoIndex <= 0)
        return nullptr;
    for (QBaseModule *module : m_installation->getModuleList()) {
        auto *gsm = dynamic_cast<QGsmModule *>(module);
        if (!gsm)
            continue;
        const int count = output ? gsm->getGsmOutputCount() : gsm->getGsmInputCount();
        for (int i = 0; i < count; ++i) {
            // Both branches are cast to the base type because pointers to the two derived classes
            // have no common type for the conditional operator. A null pointer stays null and is
            // tested below.
            QBaseIo *io = output ? static_cast<QBaseIo *>(gsm->getGsmOutput(i))
                                 : static_cast<QBaseIo *>(gsm->getGsmInput(i));
            if (io && io->getOv2Offset() == gsmIoIndex)
                return io;
        }
    }
    return nullptr;
}
