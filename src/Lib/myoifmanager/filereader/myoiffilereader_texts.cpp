// The shared texts of the serial and Ethernet interfaces' text IOs: one
// "Textes" record per distinct text, one "TextesIO" record per pair of a
// text IO and a text it holds.
#include "filereader/myoiffilereader.h"

#include <QSet>
#include <QTextCodec>
#include <QtDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qtextoutputio.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/mytextitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
// Byte offsets in a "TextesIO" record. Byte 0 marks the record as used, byte 1 and the word at 2
// name the text IO by table and index, byte 4 and the word at 6 name the text in the same way.
constexpr int kPairIoTable = 1;
constexpr int kPairIo = 2;
constexpr int kPairTextTable = 4;
constexpr int kPairText = 6;

// Saving looks for text IOs in modules of these types alone, so a text IO in a module of another
// type gets no record from CreateStringIoList.
bool hasTextIos(int moduleType)
{
    return moduleType == 22 || moduleType == 28 || moduleType == 43;
}
} // namespace

// Writes the pairs in two passes: the inputs of every module first, then the outputs, so the order
// of the records does not follow the modules. The IOs must already have their record index,
// because getOv2Offset() is copied into each pair.
bool MyOifFileReader::CreateStringIoList(const QTextCodec *)
{
    QList<QPair<QBaseIo *, QList<MyTextItemList::Item>>> inputs;
    QList<QPair<QBaseIo *, QList<MyTextItemList::Item>>> outputs;
    for (QBaseModule *module : m_installation->getModuleList()) {
        if (!hasTextIos(int(module->getModuleType())))
            continue;
        for (int i = 0; i < module->getIoCountOfKind(QBaseIoDefs::TypeTextInputIo); ++i)
            if (auto *io = dynamic_cast<QTextInputIo *>(module->getIoOfKind(QBaseIoDefs::TypeTextInputIo, i)))
                inputs.append(qMakePair(static_cast<QBaseIo *>(io), io->getTextItems()));
        for (int i = 0; i < module->getIoCountOfKind(QBaseIoDefs::TypeTextOutputIo); ++i)
            if (auto *io = dynamic_cast<QTextOutputIo *>(module->getIoOfKind(QBaseIoDefs::TypeTextOutputIo, i)))
                outputs.append(qMakePair(static_cast<QBaseIo *>(io), io->getTextItems()));
    }
    // Every pair is written, also for a text no link or scene uses: the text
    // IO holds it, and the file is all that keeps it. Each item keeps the
    // indexes of all its pairs of this save.
    QSet<const MyTextItem *> cleared;
    // The keys are the addresses of the IO and of the text item, so the map holds only for the
    // objects of this save and is rebuilt from empty each time.
    m_textPairs.clear();
    for (const auto &ios : {inputs, outputs}) {
        for (const auto &pair : ios) {
            for (const MyTextItemList::Item &item : pair.second) {
                if (!item)
                    continue;
                // One text item can be held by several IOs. Its old indexes are dropped only when
                // it is first met; clearing at each meeting would lose the index added a moment
                // before, and a text held by two IOs would end with one index instead of two.
                if (!cleared.contains(item.data())) {
                    item->clearOv2Offsets();
                    cleared.insert(item.data());
                }
                QByteArray record = qOV2_TableManager::allocateTablePtr(OvTableTextesIo);
                OvBytes::putU8(record, 0, 1);
                OvBytes::putU8(record, kPairIoTable, OvTableInputs);
                OvBytes::putLe16(record, kPairIo, quint16(pair.first->getOv2Offset()));
                OvBytes::putU8(record, kPairTextTable, OvTableTextes);
                OvBytes::putLe16(record, kPairText, quint16(m_tables.findOrAddText(item->getText())));
                const int index = m_tables.AddInTable(OvTableTextesIo, record);
                // A negative index means the record was not added. The pair then stays out of the
                // map, and textPairOf answers -1 for it.
                if (index >= 0) {
                    item->addOv2Offset(index);
                    m_textPairs.insert(qMakePair(static_cast<const void *>(pair.first),
                                                 static_cast<const void *>(item.data())),
                                       index);
                }
            }
        }
    }
    return true;
}

// Rebuilds the texts of the IOs from the pairs. The modules and their IOs must exist by now, since
// a pair whose IO is not found is logged and skipped.
bool MyOifFileReader::createStringObject()
{
    MyGlobalData *global = m_installation->getGlobalData();
    const QTextCodec *codec = m_tables.getCodec();
    const int count = m_tables.GetTableCount(OvTableTextesIo);
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableTextesIo, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        QBaseIo *io = m_installation->getIoByTable(OvBytes::getU8(*record, kPairIoTable),
                                                  OvBytes::getLe16(*record, kPairIo));
        if (!io) {
            qWarning() << "Io not froundfrom SstrIo";
            continue;
        }
        const quint16 textIndex = OvBytes::getLe16(*record, kPairText);
        // A pair that textPairForLink wrote for a link without a text names an IO only. It must
        // not give that IO an empty text, so it is left out here.
        if (!textPairHasText(i) || !m_tables.getItemInOif(OvTableTextes, textIndex))
            continue;
        // The limit of 127 counts bytes and is applied before decoding, so with a multi-byte codec
        // the text can have fewer characters than that.
        const QByteArray bytes = m_tables.getTextField(OvTableTextes, textIndex).left(127);
        const QString text = codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
        MyTextItemList::Item item = global->getOrAddItemText(text);
        if (!item)
            continue;
        // The index is added rather than set, because the same item can stand for several pairs.
        item->addOv2Offset(i);
        if (io->getTypeIo() == QBaseIoDefs::TypeTextInputIo) {
            if (auto *input = dynamic_cast<QTextInputIo *>(io))
                input->addTextItem(item);
        } else if (io->getTypeIo() == QBaseIoDefs::TypeTextOutputIo) {
            if (auto *output = dynamic_cast<QTextOutputIo *>(io))
                output->addTextItem(item);
        }
    }
    return true;
}

// The range is checked before the index is narrowed to 16 bits; otherwise 65536 would become 0 and
// name the first record.
QBaseIo *MyOifFileReader::ov2_getIofromStringIooffset(int index) const
{
    if (index < 0 || index > 0xFFFF)
        return nullptr;
    const QByteArray *record = m_tables.getItemInOif(OvTableTextesIo, quint16(index));
    if (!record)
        return nullptr;
    if (OvBytes::getU8(*record, kPairIoTable) != OvTableInputs) {
        qDebug() << "QBaseIo * not found from SStrio offset";
        return nullptr;
    }
    return m_installation->getIoByOv2Offset(OvBytes::getLe16(*record, kPairIo));
}

// Answers from the map of the last save, with -1 for an unknown pair. A null item is a valid key:
// it stands for the IO's record without a text.
int MyOifFileReader::textPairOf(const QBaseIo *io, const MyTextItem *item) const
{
    return m_textPairs.value(qMakePair(static_cast<const void *>(io), static_cast<const void *>(item)), -1);
}

// Finds the pair a link has to name, trying three steps in order: the pair of this IO and text,
// the IO's pair without a text, then a new pair without a text. It relies on CreateStringIoList
// having filled the map before.
int MyOifFileReader::textPairForLink(const QBaseIo *io, const MyTextItem *item)
{
    const int own = item ? textPairOf(io, item) : -1;
    if (own > 0 || !io)
        return own;
    // a link made before its text was chosen still names its IO
    const int known = textPairOf(io, nullptr);
    if (known > 0)
        return known;
    // Only the IO's half of the record is set. The text's half stays as allocated, and
    // textPairHasText tells the two sorts of pair apart by byte 4.
    QByteArray record = qOV2_TableManager::allocateTablePtr(OvTableTextesIo);
    OvBytes::putU8(record, 0, 1);
    OvBytes::putU8(record, kPairIoTable, OvTableInputs);
    OvBytes::putLe16(record, kPairIo, quint16(io->getOv2Offset()));
    const int index = m_tables.AddInTable(OvTableTextesIo, record);
    // Stored under a null text, so that the next link of this IO without a text finds this record
    // again instead of adding another.
    if (index > 0)
        m_textPairs.insert(qMakePair(static_cast<const void *>(io), static_cast<const void *>(nullptr)), index);
    return index;
}

bool MyOifFileReader::textPairHasText(int index) const
{
    if (index < 0 || index > 0xFFFF)
        return false;
    const QByteArray *record = m_tables.getItemInOif(OvTableTextesIo, quint16(index));
    return record && OvBytes::getU8(*record, kPairTextTable) == OvTableTextes;
}
