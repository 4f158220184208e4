// An object numbered by the installation file (its record number) is used
// before any save: the IR code table written to an emitter from the emitter
// dialog, a link to the code, the table sent after the save a send makes, a
// link copied to another input. Each use names the object itself, never
// another one added with it. One row a use; a new use is a new row.
#include <QtTest>

#include <functional>
#include <memory>

#include "oiffilebytes.h"

#include "IoObj/qbaseio.h"
#include "IoObj/qiremitio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qiremitmodule.h"
#include "ParamObj/qparamlinkir.h"
#include "globalclass/mycodeirclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

using T = QBaseModuleDefs::ModuleType;

constexpr quint32 kButtons = 0x0501;
constexpr quint32 kEmitter = 0x0502;

QByteArray le16s(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 v : values)
        out.append(char(v & 0xFF)).append(char(v >> 8));
    return out;
}

QIrEmitModule *emitterOf(MyOifManager &oif)
{
    for (QBaseModule *module : oif.getModuleList())
        if (auto *emitter = dynamic_cast<QIrEmitModule *>(module))
            return emitter;
    return nullptr;
}

QBaseIo *button(MyOifManager &oif, int nth)
{
    for (QBaseModule *module : oif.getModuleList())
        if (module->getModuleType() == T::TypeOkew08)
            return module->getIoOfKind(QBaseIoDefs::TypeInputIo, nth);
    return nullptr;
}

// The name of the code whose entry the emitter's table gives the number
// and output, as the module finds it when told to play that number there.
QString playedName(MyOifManager &oif, const QByteArray &table, int number, int output)
{
    for (int entry = 0; entry < QIrEmitModule::kMaxCodes; ++entry) {
        const QByteArray e = table.mid(entry * QIrEmitModule::kEntrySize, QIrEmitModule::kEntrySize);
        if (e.size() < QIrEmitModule::kEntrySize || e == QByteArray(QIrEmitModule::kEntrySize, '\0'))
            break;
        const int held = quint8(e.at(0)) | quint8(e.at(1)) << 8;
        if (held != number || quint8(e.at(5)) != output)
            continue;
        const QByteArray block = table.mid(QIrEmitModule::kAllocationSize + entry * 512, 512);
        for (const MyCodeIrClass &code : oif.getGlobalData()->getIrCodeList())
            if (block == code.toByteArray())
                return code.getName();
        return QStringLiteral("an unknown code");
    }
    return QStringLiteral("no code");
}

// The name of the code a link's IR parameter names.
QString linkedName(MyOifManager &oif, const QBaseLink *link)
{
    const auto *ir = link ? dynamic_cast<const QParamLinkIr *>(link->getParamLink()) : nullptr;
    MyCodeIrClass code;
    if (!ir || !oif.getGlobalData()->getIrCodeById(code, ir->getIrCodeOffset()))
        return QStringLiteral("no code");
    return code.getName();
}

// A push-button module, an IR emitter whose first output holds the file's
// code, and two codes added since the last save, "A" on output 0 and "B"
// on output `outputB`.
struct Site {
    std::unique_ptr<MyOifManager> installation{new MyOifManager};
    int outputB = 0;
    MyCodeIrClass *b = nullptr;
    MyOifManager &oif() { return *installation; }

    bool build(int output)
    {
        outputB = output;
        if (!oif().CreateModuleItem(T::TypeOkew08, kButtons, QVersionNumber(2, 0), 0) ||
            !oif().CreateModuleItem(T::TypeOfolkaz01, kEmitter, QVersionNumber(1), 0))
            return false;
        // the file's code comes back with its record number
        if (!add(QStringLiteral("file"), 0, le16s({900, 800})))
            return false;
        const QByteArray file = saveDatedOifBytes(oif());
        installation.reset(new MyOifManager);
        if (!openOifBytesKeepingUnknown(oif(), file))
            return false;
        return add(QStringLiteral("A"), 0, le16s({1000, 2000, 3000})) &&
               (b = add(QStringLiteral("B"), output, le16s({4000, 500, 600, 700})));
    }
    // as the emitter dialog's OK stores a code learned and added
    MyCodeIrClass *add(const QString &name, int output, const QByteArray &raw)
    {
        MyCodeIrClass code;
        code.setName(name);
        code.setRawCode(raw);
        MyGlobalData *global = oif().getGlobalData();
        MyCodeIrClass *stored = global->getIrCodePtrById(global->addIrCode(code));
        QIrEmitModule *emitter = emitterOf(oif());
        auto *io = emitter ? dynamic_cast<QIrEmitIo *>(emitter->getIo(output)) : nullptr;
        if (!stored || !io)
            return nullptr;
        io->addIrCode(stored);
        return stored;
    }
    QBaseLink *linkToB(QBaseIo *input)
    {
        QBaseLink *link = input ? oif().CreateNewLinkItem(input, emitterOf(oif())->getIo(outputB)) : nullptr;
        if (!link)
            return nullptr;
        auto *ir = new QParamLinkIr;
        ir->setIrCodeOffset(b->getId());
        link->setParamLink(ir);
        input->addLink(link, false);
        return link;
    }
};

struct Row {
    const char *name;
    // empty when the use names B, else what it names
    std::function<QString(Site &)> use;
};

// Empty when `name` is B's, else the name.
QString unlessB(const QString &name)
{
    return name == QLatin1String("B") ? QString() : name;
}

// The name of the code that the only link of button `nth` names, once the
// installation is saved and reopened.
QString reopenedLinkName(Site &s, int nth)
{
    MyOifManager reopened;
    if (!openOifBytesKeepingUnknown(reopened, saveDatedOifBytes(s.oif())))
        return QStringLiteral("not reopened");
    const QBaseIo *input = button(reopened, nth);
    return input && input->getNumberOfLink() == 1 ? linkedName(reopened, input->getLink(0))
                                                  : QStringLiteral("no link");
}

const QList<Row> &rows()
{
    static const QList<Row> all{
        {"IR code: the emitter dialog's test plays it from the installation's table",
         [](Site &s) {
             const QByteArray table = emitterOf(s.oif())->getFatAndCodeTable(&s.oif());
             return unlessB(playedName(s.oif(), table, s.b->getOv2Offset() & 0xFF, s.outputB));
         }},
        {"IR code: a link to it, saved and reopened",
         [](Site &s) {
             if (!s.linkToB(button(s.oif(), 0)))
                 return QStringLiteral("no link");
             return unlessB(reopenedLinkName(s, 0));
         }},
        {"IR code: the table sent after the save plays what the link's record names",
         [](Site &s) {
             if (!s.linkToB(button(s.oif(), 0)))
                 return QStringLiteral("no link");
             // the send saves first, then writes each emitter's table
             MyOifManager reopened;
             if (!openOifBytesKeepingUnknown(reopened, saveDatedOifBytes(s.oif())))
                 return QStringLiteral("not reopened");
             const QBaseIo *input = button(reopened, 0);
             const auto *ir = input && input->getNumberOfLink() == 1
                                  ? dynamic_cast<const QParamLinkIr *>(input->getLink(0)->getParamLink())
                                  : nullptr;
             const int number = ir ? reopened.getGlobalData()->getOv2OffsetFromId(MyGlobalData::TableIrCode,
                                                                                   ir->getIrCodeOffset())
                                   : -1;
             const QByteArray table = emitterOf(reopened)->getFatAndCodeTable(&reopened);
             return unlessB(playedName(reopened, table, number, s.outputB));
         }},
        {"IR code: a link copied to another input, saved and reopened",
         [](Site &s) {
             QBaseLink *link = s.linkToB(button(s.oif(), 0));
             QBaseIo *other = button(s.oif(), 1);
             QBaseLink *copy = link && other ? link->duplicateLink(other) : nullptr;
             if (!copy)
                 return QStringLiteral("no copy");
             other->addLink(copy, false);
             if (linkedName(s.oif(), copy) != QLatin1String("B"))
                 return linkedName(s.oif(), copy) + QStringLiteral(" before the save");
             return unlessB(reopenedLinkName(s, 1));
         }},
    };
    return all;
}

} // namespace

class TestNumbersBeforeSave : public QObject
{
    Q_OBJECT
private slots:
    void usesBeforeTheSaveNameTheObject_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("outputB");
        for (int i = 0; i < rows().size(); ++i)
            for (int output : {0, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1, B on output %2").arg(rows().at(i).name).arg(output)))
                    << i << output;
    }
    void usesBeforeTheSaveNameTheObject()
    {
        QFETCH(int, row);
        QFETCH(int, outputB);
        Site s;
        QVERIFY(s.build(outputB));
        const QString named = rows().at(row).use(s);
        QVERIFY2(named.isEmpty(), qPrintable(QStringLiteral("names %1 instead of B").arg(named)));
    }

    // A code on two outputs has a record on each in the file: the emitter
    // gets the same table right after the save as from the file reopened,
    // and a link to the code on either output plays it there.
    void aCodeOnTwoOutputsKeepsItsRecordOnEach_data()
    {
        QTest::addColumn<int>("linkedOutput");
        QTest::newRow("link to the first output") << 0;
        QTest::newRow("link to the last output") << 2;
    }
    void aCodeOnTwoOutputsKeepsItsRecordOnEach()
    {
        QFETCH(int, linkedOutput);
        Site s;
        QVERIFY(s.oif().CreateModuleItem(T::TypeOkew08, kButtons, QVersionNumber(2, 0), 0));
        QVERIFY(s.oif().CreateModuleItem(T::TypeOfolkaz01, kEmitter, QVersionNumber(1), 0));
        MyCodeIrClass *shared = s.add(QStringLiteral("shared"), 0, le16s({1000, 2000, 3000}));
        QVERIFY(shared);
        QVERIFY(s.add(QStringLiteral("other"), 1, le16s({4000, 500})));
        auto *last = dynamic_cast<QIrEmitIo *>(emitterOf(s.oif())->getIo(2));
        QVERIFY(last);
        last->addIrCode(shared);
        s.b = shared;
        s.outputB = linkedOutput;
        QVERIFY(s.linkToB(button(s.oif(), 0)));

        const QByteArray file = saveDatedOifBytes(s.oif());
        const QByteArray afterTheSave = emitterOf(s.oif())->getFatAndCodeTable(&s.oif());
        MyOifManager reopened;
        QVERIFY(openOifBytesKeepingUnknown(reopened, file));
        const QByteArray fromTheFile = emitterOf(reopened)->getFatAndCodeTable(&reopened);
        QCOMPARE(afterTheSave.left(3 * QIrEmitModule::kEntrySize).toHex(' '),
                 fromTheFile.left(3 * QIrEmitModule::kEntrySize).toHex(' '));
        QCOMPARE(afterTheSave, fromTheFile);

        const QBaseIo *input = button(reopened, 0);
        QVERIFY(input && input->getNumberOfLink() == 1);
        const auto *ir = dynamic_cast<const QParamLinkIr *>(input->getLink(0)->getParamLink());
        QVERIFY(ir);
        const int number = reopened.getGlobalData()->getOv2OffsetFromId(MyGlobalData::TableIrCode,
                                                                        ir->getIrCodeOffset());
        QCOMPARE(playedName(reopened, fromTheFile, number, linkedOutput), QStringLiteral("shared"));
        QCOMPARE(playedName(s.oif(), afterTheSave, number, linkedOutput), QStringLiteral("shared"));
    }
};

QTEST_MAIN(TestNumbersBeforeSave)
#include "tst_numbersbeforesave.moc"
