#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "IoObj/myxwio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ParamObj/myparamglobal.h"
#include "filereader/myoiffilereader.h"
#include "filereader/myoifqtdatarecords.h"
#include "globalclass/myappinformation.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mywebradioitem.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "oiffilebytes.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "oiftestaccess.h"

namespace {

QByteArray header(const char *formatLine = "  36 (Version 42.9.0)")
{
    return QByteArray("Version Fichier\r\n*******************\r\n") + formatLine + "\r\n";
}

QByteArray softVersion()
{
    return "SoftVersion\r\n*[ 4]***\r\nAPPLICATION\r\nVilla\r\n21/06/15\r\n08:30:05\r\n"
           "   0       0  2a   9   0   4\r\n   \r\n";
}

// One QtData line: the variant of a user type, then the record's own stream.
QByteArray qtDataLine(const QByteArray &typeName, const QByteArray &recordStream)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << quint32(1024) << qint8(0) << quint32(typeName.size() + 1);
    s.writeRawData(typeName.constData(), typeName.size());
    s << qint8(0);
    bytes += recordStream;
    return bytes.toHex() + "\r\n";
}

QByteArray paramGlobalLine(int codePage, qint8 cloudMode)
{
    MyParamGlobal p;
    p.setCodePage(codePage);
    p.setCloudMode(cloudMode);
    QByteArray stream;
    QDataStream s(&stream, QIODevice::WriteOnly);
    s << p;
    return qtDataLine("MyParamGlobal", stream);
}

QByteArray qtData(const QByteArray &lines)
{
    return "QtData\r\n*[ 1]***\r\n" + lines;
}

QByteArray blankLine(int bytes)
{
    QByteArray line;
    for (int i = 0; i < bytes; ++i)
        line += " 0";
    return line + "\r\n";
}

bool openBytes(MyOifManager &oif, const QByteArray &file, bool removeUnknown = false)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&oif);
    return reader.openOif(buffer, QStringLiteral("test.oif"), removeUnknown);
}

QByteArray saveBytes(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    if (!reader.saveOifToDisk(buffer, QStringLiteral("house.oif"), true, true, true))
        return QByteArray();
    return buffer.data();
}

// What the installation saves, and what that file saves once reopened
// (nothing when it does not open).
QPair<QByteArray, QByteArray> saveAndResave(MyOifManager &oif)
{
    const QByteArray once = saveBytes(oif);
    MyOifManager reopened;
    return {once, openBytes(reopened, once) ? saveBytes(reopened) : QByteArray()};
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A device that accepts a given number of bytes, then fails every write.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        if (len > m_room)
            return -1;
        m_room -= len;
        return len;
    }

private:
    qint64 m_room;
};

} // namespace

class TestMyOifFileReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OvClock::setFixed(QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)));
    }
    void cleanupTestCase() { OvClock::reset(); }

    void lineRules_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("tableIn");
        QTest::addColumn<int>("versionIn");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("tableOut");
        QTest::addColumn<int>("versionOut");
        QTest::newRow("version after a name") << "*[ 4]***" << 1 << 255 << 2 << 1 << 4;
        QTest::newRow("version a") << "*[ a]***" << 14 << 255 << 2 << 14 << 10;
        QTest::newRow("asterisks give 0") << "*******************" << 245 << 255 << 2 << 245 << 0;
        QTest::newRow("second version ignored") << "*[ 2]***" << 1 << 5 << 0 << 1 << 5;
        QTest::newRow("header name") << "Version Fichier" << 255 << 255 << 1 << 245 << 255;
        QTest::newRow("Memo is not Memo List") << "Memo List" << 9 << 5 << 1 << 10 << 255;
        QTest::newRow("Variable systeme") << "Variable systeme" << 255 << 255 << 1 << 22 << 255;
        QTest::newRow("old section") << "Pict Lib" << 1 << 5 << 1 << 254 << 255;
        QTest::newRow("trailing space is no name") << "Memo " << 1 << 5 << 0 << 255 << 255;
        QTest::newRow("star line ignored") << "***" << 1 << 5 << 0 << 1 << 5;
        QTest::newRow("no version yet") << " 1 2" << 1 << 255 << 0 << 1 << 255;
        QTest::newRow("data line") << " 1 2" << 1 << 5 << 3 << 1 << 5;
        QTest::newRow("no space ends the table") << "01 2" << 1 << 5 << 0 << 255 << 255;
        QTest::newRow("QtData needs no space") << "0000040000" << 128 << 1 << 3 << 128 << 1;
        QTest::newRow("SoftVersion needs no space") << "APPLICATION" << 246 << 4 << 3 << 246 << 4;
        QTest::newRow("format line") << "  36 (Version 42.9.0)" << 245 << 0 << 3 << 245 << 0;
    }
    void lineRules()
    {
        QFETCH(QString, line);
        QFETCH(int, tableIn);
        QFETCH(int, versionIn);
        quint8 table = quint8(tableIn);
        quint8 version = quint8(versionIn);
        QTEST(MyOifFileReader::parseTableLine(line, table, version), "result");
        QTEST(int(table), "tableOut");
        QTEST(int(version), "versionOut");
    }

    // A file composed by hand: a module line of the older form, a Link
    // section whose version line says 2, a Contact line, a text, a QtData
    // record of the file and the global parameters naming code page 1250.
    void handWrittenFileOpens()
    {
        QByteArray link(36, '\0');
        link[0] = 1;
        link[1] = 2;
        link[9] = 7;
        QByteArray linkLine;
        for (char c : link)
            linkLine += (quint8(c) < 0x10 ? " " : "") + QByteArray::number(quint8(c), 16);
        QByteArray roomParams;
        {
            QDataStream s(&roomParams, QIODevice::WriteOnly);
            s << qint32(1) << qint32(0xF4000001) << qint32(0) << qint32(0) << QByteArray("ab");
        }
        const QByteArray file = header() + softVersion() + "Modules\r\n*[ 4]***\r\n"
                                " 100" "03001234" "0000" "0003" "0002" "0000" "0000" " 0" " 0" " 0" "Salon\xe8\r\n"
                                "Link\r\n*[ 2]***\r\n" + blankLine(36) + linkLine + "\r\n"
                                "Contact\r\n*[ 2]***\r\n 0 0 0 0 0||\r\n 1 0 0 1 0+3247|Bob|\r\n"
                                "Textes\r\n*[ 1]***\r\n 1Bonjour\r\n" +
                                qtData(paramGlobalLine(1250, 1) + qtDataLine("MyParamNgForOif", roomParams));
        MyOifManager oif;
        QBuffer buffer;
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        MyOifFileReader reader(&oif);
        QVERIFY(reader.openOif(buffer, QStringLiteral("villa.oif"), false));

        const qOV2_TableManager &t = reader.getTables();
        QCOMPARE(t.getFileVersion(), 54);
        QCOMPARE(t.getSoftVersion(), QVersionNumber(42, 9, 0));
        QCOMPARE(QByteArray(t.getCodec()->name()), QByteArray("windows-1250"));
        QCOMPARE(t.GetTableCount(OvTableModules), 1);
        const QByteArray *module = t.getItemInOif(OvTableModules, 0);
        QCOMPARE(OvBytes::getLe32(*module, 4), quint32(0x03001234));
        QCOMPARE(OvBytes::getLe16(*module, 8), quint16(3));
        QCOMPARE(t.getTextField(OvTableModules, 0), QByteArray("Salon\xe8"));
        QCOMPARE(t.getTableVersion(OvTableLink), quint8(2));
        QCOMPARE(t.GetTableCount(OvTableLink), 2);
        QCOMPARE(*t.getItemInOif(OvTableLink, 1), link);
        QCOMPARE(t.GetTableCount(OvTableContact), 2);
        QCOMPARE(t.getItemInOif(OvTableContact, 1)->mid(1, 4), QByteArray("+324"));
        QCOMPARE(t.getTextField(OvTableTextes, 0), QByteArray("Bonjour"));
        const QList<QVariant> params = t.getQtData(MyParamNgForOif::typeName());
        QCOMPARE(params.size(), 1);
        QCOMPARE(quint32(params.first().value<MyParamNgForOif>().getSerial()), quint32(0xF4000001));
        QCOMPARE(params.first().value<MyParamNgForOif>().getData(), QByteArray("ab"));

        QCOMPARE(oif.getParamGlobal()->getCodePage(), quint16(1250));
        QCOMPARE(oif.getAppInformation().getName(), QString("Villa"));
        QCOMPARE(oif.getAppInformation().getDate(), QDateTime(QDate(2021, 6, 15), QTime(8, 30, 5)));
        QCOMPARE(oif.getFilePath(), QString("villa.oif"));
        QCOMPARE(oif.getMigrationWarningList().count(), 0);
        // the file lacks its sunrise and sunset clocks: the open adds them
        QCOMPARE(oif.getAstroClocks().size(), 2);
        QVERIFY(oif.isModified());
        QVERIFY(!oif.isConverted());
    }

    void headerWarnings_data()
    {
        QTest::addColumn<QByteArray>("formatLine");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("converted");
        QTest::newRow("format 35") << QByteArray("  23 (Version 42.9.0)") << true << 4 << true;
        QTest::newRow("format 34") << QByteArray("  22 (Version 42.9.0)") << false << 4 << false;
        QTest::newRow("newer release") << QByteArray("  36 (Version 42.10.0)") << false << 6 << false;
        QTest::newRow("newer micro") << QByteArray("  36 (Version 42.9.7)") << true << 0 << false;
        QTest::newRow("older format") << QByteArray("  30 (Version 41.2.0)") << true << 0 << true;
    }
    void headerWarnings()
    {
        QFETCH(QByteArray, formatLine);
        QFETCH(bool, opens);
        QFETCH(int, kind);
        QFETCH(bool, converted);
        LogCapture log;
        MyOifManager oif;
        QCOMPARE(openBytes(oif, header(formatLine) + softVersion() + qtData(paramGlobalLine(1252, 0))), opens);
        const MyMigrationWarningList &w = oif.getMigrationWarningList();
        QCOMPARE(w.count(), kind ? 1 : 0);
        if (kind)
            QVERIFY(w.contains(kind));
        if (opens) {
            QCOMPARE(oif.isConverted(), converted);
            // modified in any case: the file lacks its sunrise and sunset clocks
            QVERIFY(oif.isModified());
        }
    }

    void fileWithoutHeaderIsRefused()
    {
        LogCapture log;
        MyOifManager oif;
        QVERIFY(!openBytes(oif, QByteArray()));
        QVERIFY(!openBytes(oif, "hello\r\nworld\r\n"));
        QVERIFY(!openBytes(oif, softVersion()));
    }

    void cloudNotConfiguredWarns()
    {
        LogCapture log;
        MyOifManager oif;
        QVERIFY(openBytes(oif, header() + softVersion()));
        QVERIFY(oif.getMigrationWarningList().contains(11));
        QCOMPARE(oif.getParamGlobal()->getCodePage(), quint16(1252));
    }

    void unknownModules()
    {
        QByteArray module(84, '\0');
        module[0] = 1;
        OvBytes::putLe32(module, 4, 0xEE000123);
        OvBytes::putLe16(module, 8, 0xEE);
        module.replace(20, 3, "Box");
        const QByteArray file = header() + softVersion() + "Modules\r\n*[ 5]***\r\n" +
                                MyOifFileReader::recordLine(1, module) + "\r\n" + qtData(paramGlobalLine(1252, 0));
        LogCapture log;
        MyOifManager oif;
        QVERIFY(!openBytes(oif, file, false));
        QCOMPARE(oif.getMigrationWarningList().count(), 1);
        QCOMPARE(oif.getMigrationWarningList().textAt(0),
                 QString("Module not supported in this version:\nBox [291]"));
        QVERIFY(openBytes(oif, file, true));
        QCOMPARE(oif.getMigrationWarningList().count(), 2);
        QCOMPARE(oif.getMigrationWarningList().textAt(1), QString("These unhandled modules have been removed."));
    }

    // Any type name but the file's own record kinds is skipped, whatever Qt
    // could build from it; damaged lines are skipped too.
    void qtDataLinesAreFiltered_data()
    {
        QTest::addColumn<QByteArray>("line");
        QByteArray list;
        {
            QDataStream s(&list, QIODevice::WriteOnly);
            s << quint32(0x7FFFFFFF);
        }
        QTest::newRow("string list") << qtDataLine("QStringList", list);
        QTest::newRow("image") << qtDataLine("QImage", list);
        QTest::newRow("Qt type id") << (QByteArray("0000000a00") + list.toHex() + "\r\n");
        QTest::newRow("huge name") << QByteArray("0000040000ffffffff4d79\r\n");
        QTest::newRow("cut record") << qtDataLine("MyParamNgForOif", QByteArray::fromHex("00000001000000"));
        QTest::newRow("record of another version") << qtDataLine("MyParamNgForOif", QByteArray::fromHex("00000009"));
        QTest::newRow("not hex") << QByteArray("zz-zz\r\n");
    }
    void qtDataLinesAreFiltered()
    {
        QFETCH(QByteArray, line);
        LogCapture log;
        MyOifManager oif;
        QBuffer buffer;
        buffer.setData(header() + softVersion() + qtData(line + paramGlobalLine(1252, 0)));
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        MyOifFileReader reader(&oif);
        QVERIFY(reader.openOif(buffer, "x.oif", false));
        QCOMPARE(reader.getTables().GetTableCount(OvTableQtData), 1);
        QVERIFY(log.contains("Unable to deserialize data"));
    }

    // The IOs of a module from its records: inline parameters, a parameter
    // record, and the two broken references that end the open.
    void moduleIosFromTheirRecords()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeB2, 0x1234, QVersionNumber(2, 0, 0), 0));
        QBaseModule *module = oif.getModuleList().first();
        MyOifFileReader reader(&oif);
        qOV2_TableManager &t = reader.getTables();
        QByteArray m(84, '\0');
        m[0] = 1;
        OvBytes::putLe16(m, 2, 1);
        OvBytes::putLe32(m, 4, module->getSerial());
        OvBytes::putLe16(m, 8, quint16(module->getModuleType()));
        OvBytes::putLe16(m, 12, 0);
        t.AddInTable(1, m);
        QByteArray io(100, '\0');
        io[0] = 1;
        OvBytes::putLe16(io, 2, 1);
        OvBytes::putLe16(io, 4, 0);
        io[8] = 0;
        io[9] = 1;     // inverted
        io[10] = 2;    // long push
        io.replace(36, 5, "Entry");
        t.AddInTable(2, io);
        QVERIFY(reader.CreateModIoObjects());
        QInputIo *input = dynamic_cast<QInputIo *>(module->getIo(0));
        QVERIFY(input);
        QCOMPARE(input->getName(), QString("Entry"));
        QCOMPARE(input->getOv2Offset(), 0);
        QVERIFY(input->isInverted());
        QVERIFY(input->isLongPushSelected());

        // Parameter record 5 of table 13, which holds 3 records.
        for (int i = 0; i < 3; ++i)
            t.createBlankItem(13);
        QByteArray broken = io;
        broken[8] = 13;
        OvBytes::putLe16(broken, 9, 5);
        *t.getItemInOif(2, 0) = broken;
        LogCapture log;
        QVERIFY(!reader.CreateModIoObjects());
        QCOMPARE(oif.getMigrationWarningList().textAt(0),
                 QString("Parameters of the item Entry [4660-1] are broken. The line 5 of table 13 is missing ! Abort."));
        broken[8] = 7;
        *t.getItemInOif(2, 0) = broken;
        QVERIFY(!reader.CreateModIoObjects());
        QCOMPARE(oif.getMigrationWarningList().textAt(1),
                 QString("The item Entry [4660-1] uses an unknown type of parameters (7) ! Abort."));
    }

    // A module record of a kind without class stays in a placeholder until
    // the user decides; a deprecated one leaves at once.
    void unhandledModuleKeepsItsRecord()
    {
        MyOifManager oif;
        MyOifFileReader reader(&oif);
        qOV2_TableManager &t = reader.getTables();
        auto record = [](quint32 serial, quint16 type, const QByteArray &name) {
            QByteArray m(84, '\0');
            m[0] = 1;
            OvBytes::putLe16(m, 2, 1);
            OvBytes::putLe32(m, 4, serial);
            OvBytes::putLe16(m, 8, type);
            OvBytes::putLe16(m, 10, 4);
            m.replace(20, name.size(), name);
            return m;
        };
        t.AddInTable(1, record((242u << 24) | 3, 242, "Meter"));
        t.AddInTable(1, record((12u << 24) | 4, 12, "Old"));
        LogCapture log;
        QVERIFY(reader.CreateModuleItems());
        QVERIFY(log.contains("Module not handled  242"));
        QVERIFY(log.contains("Module deprecated  12"));
        QCOMPARE(oif.getModuleList().size(), 1);
        QBaseModule *kept = oif.getModuleList().first();
        QVERIFY(kept->getNodeIcon() == QStringLiteral(":/Icons/InterroAway"));
        QCOMPARE(int(kept->getModuleType()), 242);
        QCOMPARE(kept->getSerial(), (242u << 24) | 3);
        QCOMPARE(kept->getName(), QString("Meter"));
        QCOMPARE(kept->getIoCount(), 0);
        QCOMPARE(oif.getMigrationWarningList().count(), 2);
    }

    // A file of the first master: a current master stands in its place,
    // without the identity of the unit it replaces, and the user is told.
    void firstMasterIsReplaced()
    {
        MyOifManager oif;
        MyOifFileReader reader(&oif);
        QByteArray m(84, '\0');
        m[0] = 1;
        OvBytes::putLe16(m, 2, 1);
        OvBytes::putLe32(m, 4, 0x00000123);
        OvBytes::putLe16(m, 10, 4);
        m.replace(20, 3, "Old");
        reader.getTables().AddInTable(1, m);
        LogCapture log;
        QVERIFY(reader.CreateModuleItems());
        QCOMPARE(oif.getModuleList().size(), 1);
        QBaseModule *master = oif.getModuleList().first();
        QCOMPARE(master->getModuleType(), QBaseModuleDefs::TypeOhuv04);
        QCOMPARE(master->getSerial(), quint32(QBaseModuleDefs::TypeOhuv04) << 24);
        QVERIFY(master->getVersion().isNull());
        QVERIFY(master->getName() != QString("Old"));
        QCOMPARE(oif.getMigrationWarningList().count(), 1);
        QVERIFY(oif.getMigrationWarningList().contains(5));
        QCOMPARE(oif.getMigrationWarningList().textAt(0),
                 QString("The application contains a OHUV01. It has been replaced by a OHUV04."));
    }

    // The camera of each video door station has its record in the camera
    // table, named from the station's camera IO, and comes back to that
    // station on reopening; an IP camera stays a camera of its own.
    void videoDoorCamerasKeepTheirRecords()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhoz02, 0x21, QVersionNumber(1, 0, 0), 0));
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhoz01, 0x22, QVersionNumber(1, 0, 0), 0));
        auto *ip = new QCameraObj;
        ip->setUrl(QUrl("http://10.0.0.9/video.mjpg"));
        ip->setName("Garden");
        oif.appendCamera(ip);
        auto stationCamera = [](MyOifManager &installation, QBaseModuleDefs::ModuleType type) -> QCameraObj * {
            for (QBaseModule *m : installation.getModuleList()) {
                if (m->getModuleType() == type)
                    return dynamic_cast<QHoz01Module *>(m)->getCamIo()->getCameraObj();
            }
            return nullptr;
        };
        stationCamera(oif, QBaseModuleDefs::TypeOhoz02)->setPassword("second");
        stationCamera(oif, QBaseModuleDefs::TypeOhoz01)->setPassword("first");
        // the station's module gives the stream's address, not the record
        const QUrl stream = stationCamera(oif, QBaseModuleDefs::TypeOhoz01)->getUrl().adjusted(QUrl::RemoveUserInfo);

        // twice: the second save starts from the numbers the reading gave
        QByteArray file = saveBytes(oif);
        for (int round = 0; round < 2; ++round) {
            MyOifManager reopened;
            QVERIFY(openBytes(reopened, file));
            QCOMPARE(stationCamera(reopened, QBaseModuleDefs::TypeOhoz02)->getPassword(), QString("second"));
            QCOMPARE(stationCamera(reopened, QBaseModuleDefs::TypeOhoz01)->getPassword(), QString("first"));
            QCOMPARE(stationCamera(reopened, QBaseModuleDefs::TypeOhoz01)->getUrl().adjusted(QUrl::RemoveUserInfo),
                     stream);
            QCOMPARE(reopened.getCameraList().size(), 1);
            QCOMPARE(reopened.getCameraList().first()->getName(), QString("Garden"));
            file = saveBytes(reopened);
        }
    }

    // DALI groups hold the hardware groups of their interface again once the
    // file is open, each the one it had: the group marked to come first
    // keeps the first one.
    void daliGroupsTakeTheirHardwareGroupsAgain()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOwoskefa01, 0x31, QVersionNumber(1, 0, 0), 0));
        QIntDaliModule *dali = dynamic_cast<QIntDaliModule *>(oif.getModuleBySerial((63u << 24) | 0x31));
        QVERIFY(dali);
        for (int i = 0; i < 3; ++i)
            QVERIFY(MyOifManagerTestAccess::addDaliIo(*dali, QBaseIo::make<QDaliIo>(dali, quint8(dali->getIoCount()))));
        auto *hall = new QMemoObj(QMemoObj::MemoDali);
        hall->setName("Hall");
        hall->addIo(dali->getIoAt(0));
        hall->addIo(dali->getIoAt(1));
        oif.appendMemo(hall);
        auto *stairs = new QMemoObj(QMemoObj::MemoDali);
        stairs->setName("Stairs");
        stairs->addIo(dali->getIoAt(2));
        stairs->setOptionFlags(QMemoObj::PriorAsHwGroup);
        oif.appendMemo(stairs);
        oif.assignHardwareGroups();
        QList<quint16> masks;
        for (int i = 0; i < 3; ++i)
            masks << dynamic_cast<QDaliIo *>(dali->getIoAt(i))->getHwGroups();
        QCOMPARE(masks, (QList<quint16>{2, 2, 1}));

        MyOifManager reopened;
        QVERIFY(openBytes(reopened, saveBytes(oif)));
        auto *again = dynamic_cast<QIntDaliModule *>(reopened.getModuleBySerial((63u << 24) | 0x31));
        QVERIFY(again && again->getIoCount() == 3);
        QList<quint16> reopenedMasks;
        for (int i = 0; i < 3; ++i)
            reopenedMasks << dynamic_cast<QDaliIo *>(again->getIoAt(i))->getHwGroups();
        QCOMPARE(reopenedMasks, masks);
        QCOMPARE(reopened.getMemoList().size(), 2);
        for (QMemoObj *memo : reopened.getMemoList())
            QVERIFY2(memo->isHwGroupAssigned(), qPrintable(memo->getName()));
    }

    // The chain of a DALI interface ends on index 0 or on a record seen
    // before, and never gives more than the 64 outputs.
    void daliChainIsBounded()
    {
        MyOifManager oif;
        MyOifFileReader reader(&oif);
        qOV2_TableManager &t = reader.getTables();
        auto add = [&t](quint16 module, quint16 next) {
            QByteArray io(100, '\0');
            io[0] = 1;
            OvBytes::putLe16(io, 2, module);
            OvBytes::putLe16(io, 32, next);
            t.AddInTable(2, io);
        };
        for (int i = 0; i < 66; ++i)
            add(1, quint16(i + 1 < 66 ? i + 1 : 0));
        bool overflow = false;
        QList<int> chain = reader.daliIoChain(0, 1, 64, &overflow);
        QCOMPARE(chain.size(), 64);
        QVERIFY(overflow);
        QCOMPARE(chain.first(), 0);

        add(2, 68);   // 66
        add(2, 66);   // 67: back to 66
        add(2, 67);   // 68
        chain = reader.daliIoChain(66, 2, 64, &overflow);
        QCOMPARE(chain, QList<int>({66, 68, 67}));
        QVERIFY(!overflow);
        chain = reader.daliIoChain(66, 1, 64, &overflow);
        QVERIFY(chain.isEmpty());
    }

    void savedLayout()
    {
        MyOifManager oif;
        const QByteArray file = saveBytes(oif);
        QVERIFY(file.startsWith("Version Fichier\r\n*******************\r\n  36 (Version 42.9.0)\r\n"
                                "SoftVersion\r\n*[ 4]***\r\nAPPLICATION\r\nhouse\r\n26/03/04\r\n10:11:12\r\n"));
        // Every line ends in CR LF, none is empty.
        const QList<QByteArray> lines = file.split('\n');
        QVERIFY(lines.last().isEmpty());
        for (int i = 0; i + 1 < lines.size(); ++i) {
            QVERIFY2(lines.at(i).endsWith('\r'), lines.at(i).constData());
            QVERIFY(lines.at(i).size() > 1);
        }
        // The tables that open with a blank record are present with it.
        for (const char *name : {"Camera List", "Pictures", "Contact"})
            QVERIFY(lines.contains(QByteArray(name) + '\r'));
        QVERIFY(file.contains("Contact\r\n*[ 2]***\r\n 0 0 0 0 0||\r\n"));
        QVERIFY(!file.contains("Modules\r\n"));
        const int qt = lines.indexOf("QtData\r");
        QVERIFY(qt > 0);
        QCOMPARE(lines.at(qt + 1), QByteArray("*[ 1]***\r"));
        QVERIFY(lines.at(qt + 2).startsWith("0000040000" "0000000e" + QByteArray("MyParamGlobal").toHex() + "00"));
    }

    void tableSections()
    {
        MyOifManager oif;
        MyOifFileReader reader(&oif);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(reader.writeTableToFile(out, OvTableParamGlobal));
        QVERIFY(out.data().isEmpty());   // no records, no section
        QByteArray global(198, '\0');
        global[0] = 1;
        reader.getTables().AddInTable(OvTableParamGlobal, global);
        QVERIFY(reader.writeTableToFile(out, OvTableParamGlobal));
        QCOMPARE(out.data(), "Parametre Global\r\n*[ a]***\r\n" + blankLine(198).replace(0, 2, " 1"));
        LogCapture log;
        QVERIFY(!reader.writeTableToFile(out, OvTable(7)));
        QVERIFY(log.containsPart("table not handled in writeTableToFile"));
    }

    // The cards go out ordered by their full UUID, so two saves of one
    // installation agree whatever the order the cards were added in; save,
    // open and save again gives the same bytes.
    // The copies written without a new date (export, the copy the modules
    // take) carry the file's own date and name; after a save, the date that
    // save wrote.
    void writingWithoutADateKeepsTheFileDate()
    {
        MyOifManager oif;
        QVERIFY(openBytes(oif, header() + softVersion() + qtData(paramGlobalLine(1252, 1))));
        const QDateTime fileDate(QDate(2021, 6, 15), QTime(8, 30, 5));
        QCOMPARE(oif.getAppInformation().getDate(), fileDate);
        auto exported = [&oif] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            MyOifFileReader writer(&oif);
            MyOifManager copy;
            if (!writer.saveOifToDisk(buffer, QStringLiteral("test.oif"), false, true, false)
                || !openBytes(copy, buffer.data()))
                return QString();
            return copy.getAppInformation().getName() + QLatin1Char(' ')
                   + copy.getAppInformation().getDate().toString(Qt::ISODate);
        };
        QCOMPARE(exported(), QStringLiteral("Villa ") + fileDate.toString(Qt::ISODate));
        // a save to a device is a copy: the header stays the file's
        QVERIFY(!saveBytes(oif).isEmpty());
        QCOMPARE(exported(), QStringLiteral("Villa ") + fileDate.toString(Qt::ISODate));
        QTemporaryDir dir;
        QVERIFY(MyOifFileReader(&oif).saveOifToDisk(dir.filePath("house.oif"), true, true, true));
        QCOMPARE(exported(), QStringLiteral("house ") + OvClock::now().toString(Qt::ISODate));
    }

    // A card's UUID opens a door: opening names each card it loads without it.
    void loadedCardsAreLoggedWithoutTheirUuid()
    {
        MyOifManager a;
        a.createSystemClocks(true);
        QSharedPointer<MyCardAccessItem> card(new MyCardAccessItem());
        card->setUuid("04A1B2C3D4E5F6");
        card->setName(QStringLiteral("Front door"));
        card->setBusSource(MyCardAccessItem::BusWiegand);
        a.addCardAccessItem(card->getFullUuid(), card);
        const QByteArray file = saveBytes(a);
        QVERIFY(!file.isEmpty());
        LogCapture log;
        MyOifManager b;
        QVERIFY(openBytes(b, file));
        QCOMPARE(b.getCardAccessHash().size(), 1);
        const QStringList all = log.messages();
        const QStringList loaded = all.filter(QStringLiteral("Card token loaded"));
        QCOMPARE(loaded.size(), 1);
        QVERIFY2(loaded.first().contains(QStringLiteral("Front door")) && loaded.first().contains(QStringLiteral("E5F6")),
                 qPrintable(loaded.first()));
        for (const QString &line : all) {
            for (const QString &form : {QStringLiteral("04A1B2C3D4E5F6"), QStringLiteral("A1B2C3"),
                                        QString::fromLatin1(QByteArray("04A1B2C3D4E5F6").toHex(' '))})
                QVERIFY2(!line.contains(form, Qt::CaseInsensitive), qPrintable(line));
        }
    }

    void saveOpenSaveIsStable()
    {
        auto build = [](MyOifManager &oif, bool reversed) {
            if (oif.getAstroClocks().isEmpty())
                oif.createSystemClocks(true);
            addMaster(oif);
            oif.getParamGlobal()->setCodePage(1250);
            oif.getParamGlobal()->setCloudMode(1);
            // values another writer keeps per module type
            oif.getParamGlobal()->setModuleTypeValues({{quint8(QBaseModuleDefs::TypeOhuv02), 7},
                                                       {quint8(QBaseModuleDefs::TypeOzw23202), -3}});
            QList<QByteArray> ids = {"\x01\x02\x03\x04", "\x09\x09", "\x01\x02\x03\x05", "\x7f"};
            if (reversed)
                std::reverse(ids.begin(), ids.end());
            for (const QByteArray &id : ids) {
                QSharedPointer<MyCardAccessItem> card(new MyCardAccessItem());
                card->setUuid(id);
                card->setName(QString::fromLatin1(id.toHex()));
                oif.addCardAccessItem(card->getFullUuid(), card);
            }
            for (const char *name : {"Jazz", "News"}) {
                QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem());
                radio->setName(name);
                radio->setUrl(QUrl(QStringLiteral("http://radio.invalid/") + name));
                oif.getGlobalData()->addWebradio(radio);
            }
        };
        MyOifManager a;
        build(a, false);
        const QByteArray first = saveBytes(a);
        QVERIFY(!first.isEmpty());
        for (const QByteArray &key : a.getCardAccessHash().keys())
            a.removeCardAccessItem(key);
        a.getGlobalData()->setWebradioList({});
        build(a, true);
        a.getGlobalData()->setWebradioList({});
        for (const char *name : {"Jazz", "News"}) {
            QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem());
            radio->setName(name);
            radio->setUrl(QUrl(QStringLiteral("http://radio.invalid/") + name));
            a.getGlobalData()->addWebradio(radio);
        }
        QCOMPARE(saveBytes(a), first);

        MyOifManager c;
        QVERIFY(openBytes(c, first));
        QCOMPARE(c.getCardAccessHash().size(), 4);
        QCOMPARE(c.getGlobalData()->getWebradioList().size(), 2);
        QCOMPARE(c.getGlobalData()->getWebradioList().first()->getName(), QString("Jazz"));
        QCOMPARE(c.getParamGlobal()->getCodePage(), quint16(1250));
        QCOMPARE(c.getParamGlobal()->getModuleTypeValues(), a.getParamGlobal()->getModuleTypeValues());
        QCOMPARE(saveBytes(c), first);
    }

    // A module that keeps its parameters in its own record, whose record
    // names a parameter table instead (another writer, a hand edit, damage):
    // the RGBW dimmer gets the mode and the outputs the save writes for it,
    // keeps what the file holds of them, the user is told, and every later
    // save writes the same bytes.
    void inlineModuleWithAParameterTable_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("index");
        QTest::newRow("a table of module parameters") << 13 << 0;
        QTest::newRow("a table of other records") << 28 << 3;
    }
    void inlineModuleWithAParameterTable()
    {
        QFETCH(int, table);
        QFETCH(int, index);
        const quint32 serial = (quint32(QBaseModuleDefs::TypeOvezk01) << 24) | 0x31;
        MyOifManager built;
        built.getParamGlobal()->setCloudMode(1);
        built.createSystemClocks(true);
        addMaster(built);
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::TypeOvezk01, serial, QVersionNumber(1, 2, 0), 0));
        auto *dimmer = dynamic_cast<MyOvezk01Module *>(built.getModuleBySerial(serial));
        QVERIFY(dimmer);
        // four dimmer outputs, each named
        const QList<QBaseIo *> colour = dimmer->getIoList();
        MyOifManagerTestAccess::setIoList(*dimmer, {});
        QBaseIo::discardAll(colour);
        MyOifManagerTestAccess::setCurrentMode(*dimmer, MyOvezk01Module::Classic4Channel);
        MyOifManagerTestAccess::createIos(*dimmer);
        for (int i = 0; i < dimmer->getIoCount(); ++i)
            dimmer->getIo(i)->setName(QStringLiteral("Dimmer %1").arg(i));
        const QByteArray saved = saveBytes(built);
        QVERIFY(!saved.isEmpty());

        // the module's record, as the file holds it, and the same record
        // naming a parameter table
        MyOifManager scratch;
        MyOifFileReader scratchReader(&scratch);
        {
            QBuffer buffer;
            buffer.setData(saved);
            buffer.open(QIODevice::ReadOnly | QIODevice::Text);
            QVERIFY(scratchReader.openOif(buffer, QStringLiteral("house.oif"), false));
        }
        const qOV2_TableManager &tables = scratchReader.getTables();
        QByteArray record;
        for (int i = 0; i < tables.GetTableCount(OvTableModules); ++i) {
            const QByteArray *r = tables.getItemInOif(OvTableModules, quint16(i));
            if (r && OvBytes::getU8(*r, 0) != 0 && OvBytes::getLe32(*r, 4) == serial)
                record = *r;
        }
        QCOMPARE(OvBytes::getU8(record, 16), quint8(0));
        QCOMPARE(OvBytes::getU8(record, 17), quint8(MyOvezk01Module::Classic4Channel));
        QByteArray other = record;
        OvBytes::putU8(other, 16, quint8(table));
        OvBytes::putLe16(other, 17, quint16(index));
        const QByteArray line = MyOifFileReader::recordLine(OvTableModules, record);
        QCOMPARE(saved.count(line), 1);
        QByteArray damaged = saved;
        damaged.replace(line, MyOifFileReader::recordLine(OvTableModules, other));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("house.oif"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(damaged), qint64(damaged.size()));
        }
        MyOifManager opened;
        MyOifFileReader reader(&opened);
        LogCapture log;
        QVERIFY(reader.read(path, false));
        auto *read = dynamic_cast<MyOvezk01Module *>(opened.getModuleBySerial(serial));
        QVERIFY(read);
        QCOMPARE(read->getCurrentMode(), MyOvezk01Module::Classic4Channel);
        QCOMPARE(read->getIoCount(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(read->getIo(i)->getName(), QStringLiteral("Dimmer %1").arg(i));
        QVERIFY(opened.isModified());
        const MyMigrationWarningList &warnings = opened.getMigrationWarningList();
        int told = 0;
        for (int i = 0; i < warnings.count(); ++i) {
            if (!warnings.textAt(i).startsWith(QStringLiteral("The parameters of the module ")))
                continue;
            ++told;
            QVERIFY2(warnings.textAt(i).contains(QStringLiteral("in table %1,").arg(table)),
                     qPrintable(warnings.textAt(i)));
        }
        QCOMPARE(told, 1);

        // the first save writes the module as the file first held it
        const QPair<QByteArray, QByteArray> saves = saveAndResave(opened);
        QCOMPARE(saves.first, saved);
        QCOMPARE(saves.second, saves.first);
    }

    // A cover of a hundred kilobytes that announces a hundred megabytes: the
    // installation opens, the cover reads as none with its log line, and its
    // bytes stay as the file gave them.
    void coverAnnouncingTooMuchLeavesTheInstallationOpen()
    {
        const QByteArray packed = qCompress(QByteArray(100 << 20, '\0'));
        MyOifManager a;
        QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem());
        radio->setName(QStringLiteral("Jazz"));
        radio->setUrl(QUrl(QStringLiteral("http://radio.invalid/jazz")));
        radio->setImage(packed, true);
        a.getGlobalData()->addWebradio(radio);
        const QByteArray file = saveBytes(a);
        QVERIFY(!file.isEmpty());

        MyOifManager b;
        QVERIFY(openBytes(b, file));
        const auto radios = b.getGlobalData()->getWebradioList();
        QCOMPARE(radios.size(), 1);
        LogCapture log;
        QVERIFY(radios.first()->getImage(false).isEmpty());
        QVERIFY(log.containsPart(QStringLiteral("Cover of the web radio \"Jazz\"")));
        QCOMPARE(radios.first()->getImage(true), packed);
    }

    // An RS232 interface is named by its first port. One whose first-IO
    // index names another module's IO (a damaged file) keeps its own port
    // under its default name and takes that name, as the next open gives it:
    // the file then saves the same once reopened.
    void rs232InterfaceNamedByItsOwnFirstPort()
    {
        MyOifManager built;
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::ModuleType(9), 0x201, QVersionNumber(3, 0), 0));
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::TypeOzw23202, 0x301, QVersionNumber(3, 0), 0));
        built.getModuleList().last()->getIo(0)->setName(QStringLiteral("Weather station"));
        built.getModuleList().last()->setName(QStringLiteral("Weather station"));
        QList<QByteArray> lines = saveBytes(built).split('\n');
        // the module records: flags, index, serial, then the type code at byte 8
        int dimmer = -1, rs232 = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).mid(16, 4) == " 9 0" && lines.at(i).mid(8, 8) == " 1 2 0 9")
                dimmer = i;
            if (lines.at(i).mid(16, 4) == "1c 0" && lines.at(i).mid(8, 8) == " 1 3 01c")
                rs232 = i;
        }
        QVERIFY(dimmer > 0 && rs232 > 0);
        QCOMPARE(QString::fromLatin1(lines.at(rs232).mid(40).trimmed()), QStringLiteral("Weather station"));
        // bytes 12-13: the index of the module's first IO record
        lines[rs232].replace(24, 4, lines.at(dimmer).mid(24, 4));
        const QByteArray damaged = lines.join('\n');

        MyOifManager opened;
        QVERIFY(openBytes(opened, damaged));
        QBaseModule *rs = opened.getModuleBySerial(built.getModuleList().last()->getSerial());
        QVERIFY(rs);
        QCOMPARE(rs->getName(), rs->getIo(0)->getName());
        const QPair<QByteArray, QByteArray> saves = saveAndResave(opened);
        QCOMPARE(saves.second, saves.first);
    }

    // A light-bus driver module has its drivers only through their IO
    // records: one whose first-IO index names no record, or another
    // module's, is a damaged file, refused rather than opened without them
    // (the next save would write the module without its drivers).
    void lightBusModuleWithoutItsRecordsIsRefused_data()
    {
        QTest::addColumn<bool>("otherModule");
        QTest::newRow("no such record") << false;
        QTest::newRow("another module's record") << true;
    }

    void lightBusModuleWithoutItsRecordsIsRefused()
    {
        QFETCH(bool, otherModule);
        MyOifManager built;
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::ModuleType(9), 0x201, QVersionNumber(3, 0), 0));
        QBaseModule *module = QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(90), 0x5a000301,
                                                              QVersionNumber(3, 0));
        auto *joqew = dynamic_cast<MyJoqew01Module *>(module);
        QVERIFY(joqew);
        built.addModule(joqew);
        for (quint32 d = 0; d < 2; ++d) {
            auto *driver = QBaseIo::make<MyXwIo>(joqew, quint8(d));
            driver->setSerial(0x51000100 + d);
            QVERIFY(MyOifManagerTestAccess::addIo(*joqew, driver));
        }
        QList<QByteArray> lines = saveBytes(built).split('\n');
        {
            MyOifManager intact;
            QVERIFY(openBytes(intact, lines.join('\n')));
            QCOMPARE(intact.getModuleBySerial(0x5a000301)->getIoCount(), 2);
        }
        // the module records: flags, index, serial, then the type code at byte 8
        int dimmer = -1, drivers = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).mid(16, 4) == " 9 0" && lines.at(i).mid(8, 8) == " 1 2 0 9")
                dimmer = i;
            if (lines.at(i).mid(16, 4) == "5a 0" && lines.at(i).mid(8, 8) == " 1 3 05a")
                drivers = i;
        }
        QVERIFY(dimmer > 0 && drivers > 0);
        // bytes 12-13: the index of the module's first IO record
        lines[drivers].replace(24, 4, otherModule ? lines.at(dimmer).mid(24, 4) : QByteArray("fef0"));
        MyOifManager opened;
        QVERIFY(!openBytes(opened, lines.join('\n')));
    }

    // A driver taken off the light bus leaves its IO index free, and the one
    // found next takes it: the file keeps each driver's own index, so every
    // driver gets its name and consumption back.
    void lightBusDriversKeepTheirIndexes()
    {
        MyOifManager built;
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
        QBaseModule *module = QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(90), 0x5a000301,
                                                              QVersionNumber(3, 0));
        auto *joqew = dynamic_cast<MyJoqew01Module *>(module);
        QVERIFY(joqew);
        built.addModule(joqew);
        auto addDriver = [joqew](quint8 index, quint32 serial) {
            auto *driver = QBaseIo::make<MyXwIo>(joqew, index);
            driver->setSerial(serial);
            driver->setName(QStringLiteral("Driver %1").arg(serial & 0xFF));
            driver->setConso(quint16(10 + (serial & 0xFF)));
            return MyOifManagerTestAccess::addIo(*joqew, driver);
        };
        for (quint8 d = 0; d < 3; ++d)
            QVERIFY(addDriver(d, 0x51000100 + d));
        MyOifManagerTestAccess::removeIo(*joqew, joqew->getIoBySerial(0x51000100));
        QVERIFY(addDriver(0, 0x51000103)); // the list is now indexes 1, 2, 0
        const QByteArray saved = saveBytes(built);
        MyOifManager opened;
        QVERIFY(openBytes(opened, saved));
        auto *back = dynamic_cast<MyJoqew01Module *>(opened.getModuleBySerial(0x5a000301));
        QVERIFY(back);
        QCOMPARE(back->getIoCount(), 3);
        for (quint32 serial : {0x51000101u, 0x51000102u, 0x51000103u}) {
            const MyXwIo *before = joqew->getIoBySerial(serial);
            const MyXwIo *after = back->getIoBySerial(serial);
            QVERIFY2(after, qPrintable(QString::number(serial, 16)));
            QCOMPARE(after->getIoIndex(), before->getIoIndex());
            QCOMPARE(after->getName(), before->getName());
            QCOMPARE(after->getConso(), before->getConso());
        }
    }

    // A sensor's set-point increment the file leaves unset (0) or holds
    // beyond what a save writes (127.9: the record's cells allow it, the
    // writer stops at 127 and would write 0) takes the installation's, so
    // the file saves the same once reopened.
    void sensorIncrementsTheRecordCannotKeep_data()
    {
        QTest::addColumn<QByteArray>("cells");
        QTest::newRow("unset") << QByteArray(" 0 0");
        QTest::newRow("127.9") << QByteArray("7f 9");
    }

    void sensorIncrementsTheRecordCannotKeep()
    {
        QFETCH(QByteArray, cells);
        MyOifManager built;
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
        QVERIFY(built.CreateModuleItem(QBaseModuleDefs::ModuleType(10), 0x201, QVersionNumber(3, 0), 0));
        auto *sensor = dynamic_cast<QTempIo *>(built.getModuleList().last()->getIo(0));
        QVERIFY(sensor);
        sensor->setSetPointIncrement(0.2);
        built.getParamGlobal()->setSetPointIncrement(0.5);
        QList<QByteArray> lines = saveBytes(built).split('\n');
        // the sensor's record: type 4 in table "Parametre 127", the
        // increment in bytes 85-87 (sign byte, degrees, tenths)
        const int section = lines.indexOf("Parametre 127\r");
        QVERIFY(section > 0);
        int record = -1;
        for (int i = section + 2; i < lines.size() && lines.at(i).startsWith(' '); ++i) {
            if (lines.at(i).startsWith(" 1 4") && lines.at(i).mid(170, 6) == " 0 0 2")
                record = i;
        }
        QVERIFY(record > 0);
        lines[record].replace(172, 4, cells);

        MyOifManager opened;
        QVERIFY(openBytes(opened, lines.join('\n')));
        auto *read = dynamic_cast<QTempIo *>(opened.getModuleList().last()->getIo(0));
        QVERIFY(read);
        QCOMPARE(read->getSetPointIncrement(), 0.5);
        const QPair<QByteArray, QByteArray> saves = saveAndResave(opened);
        QCOMPARE(saves.second, saves.first);
    }

    // Opening makes every bus module without a parent a child of the first
    // master, which the master's own parameter record then holds: a file
    // whose modules already have their master opens and saves to the same
    // bytes; one without takes the relation once, and is stable from then.
    void busModulesBelongToTheFirstMaster_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::newRow("attached before the save") << true;
        QTest::newRow("without a parent") << false;
    }
    void busModulesBelongToTheFirstMaster()
    {
        QFETCH(bool, attached);
        LogCapture log;
        MyOifManager a;
        a.createSystemClocks(true);
        a.getParamGlobal()->setCloudMode(0);
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x102, QVersionNumber(3, 0), 0));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::TypeOjoq01, 0x301, QVersionNumber(2, 0), 0));
        const QList<QBaseModule *> modules = a.getModuleList();
        QBaseModule *master = modules.at(0);
        // the factory makes new bus modules children of the first master; a
        // file of an older release may hold them without
        for (QBaseModule *module : modules.mid(2)) {
            QCOMPARE(module->getParent().second, master);
            if (!attached)
                module->setParentModule(nullptr);
        }
        const QByteArray first = saveBytes(a);
        QVERIFY(!first.isEmpty());

        MyOifManager b;
        QVERIFY(openBytes(b, first));
        const QList<QBaseModule *> opened = b.getModuleList();
        QCOMPARE(opened.size(), 5);
        QList<quint32> children = opened.at(0)->getChildList().keys();
        std::sort(children.begin(), children.end());
        QList<quint32> expected;
        for (QBaseModule *module : modules.mid(2))
            expected << module->getSerial();
        std::sort(expected.begin(), expected.end());
        QCOMPARE(children, expected);
        QVERIFY(opened.at(1)->getChildList().isEmpty());
        for (QBaseModule *module : opened.mid(2)) {
            QCOMPARE(module->getParent().first, opened.at(0)->getSerial());
            QCOMPARE(module->getParent().second, opened.at(0));
        }
        const QByteArray second = saveBytes(b);
        QCOMPARE(second == first, attached);

        MyOifManager c;
        QVERIFY(openBytes(c, second));
        QCOMPARE(saveBytes(c), second);
    }

    void failedWritesFailTheSave()
    {
        MyOifManager oif;
        const qint64 size = saveBytes(oif).size();
        LogCapture log;
        for (qint64 room : {qint64(0), qint64(30), size / 2, size - 3}) {
            FailingDevice device(room);
            MyOifFileReader reader(&oif);
            QVERIFY(!reader.saveOifToDisk(device, "house.oif", true, true, true));
        }
    }

    // The last lines of this file are the parameter records of the module's
    // IOs: a device that refuses one of them fails the save, and one with
    // room for the whole file takes it.
    void refusedIoParameterLineFailsTheSave()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeB2, 0x1234, QVersionNumber(2, 0, 0), 0));
        const QByteArray file = saveBytes(oif);
        const QList<QByteArray> lines = file.trimmed().split('\n');
        const QByteArray last = QByteArray::fromHex(lines.last().trimmed());
        QVERIFY(last.contains("MyParamNgForOif"));
        QVERIFY(OvBytes::getBe32(last, 33) != 0);   // an IO's type
        LogCapture log;
        for (qint64 room : {qint64(file.size() - 10), qint64(file.size() - lines.last().size() - 20)}) {
            FailingDevice device(room);
            QVERIFY2(!MyOifFileReader(&oif).saveOifToDisk(device, "house.oif", true, true, true),
                     QByteArray::number(room));
        }
        FailingDevice whole(file.size());
        QVERIFY(MyOifFileReader(&oif).saveOifToDisk(whole, "house.oif", true, true, true));
    }

    void saveToPathIsAtomic()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("house.oif");
        MyOifManager oif;
        const mode_t old = umask(027);
        {
            MyOifFileReader reader(&oif);
            QVERIFY(reader.saveOifToDisk(path, true, true, true));
        }
        umask(old);
        QCOMPARE(oif.getFilePath(), path);
        struct stat st;
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        const QByteArray saved = readFile(path);
        QVERIFY(saved.startsWith("Version Fichier\r\n"));

        QVERIFY(!oif.isModified());

        // An export to a device writes the file but keeps the edits to save.
        oif.getParamGlobal()->setCodePage(1251);
        oif.setModified(true);
        QBuffer exported;
        exported.open(QIODevice::WriteOnly);
        QVERIFY(MyOifFileReader(&oif).saveOifToDisk(exported, "house.oif", false, true, false));
        QVERIFY(oif.isModified());

        // A read-only directory: no save, the old file stays as it was.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool rootCanWrite = QFileInfo(dir.path()).isWritable();
        if (!rootCanWrite) {
            MyOifFileReader reader(&oif);
            LogCapture log;
            QVERIFY(!reader.saveOifToDisk(path, true, true, true));
            QCOMPARE(readFile(path), saved);
            QVERIFY(oif.isModified());
        }
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // A full disk (a file size limit): no save, the old file unchanged.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit saved_limit;
        getrlimit(RLIMIT_FSIZE, &saved_limit);
        struct rlimit small = saved_limit;
        small.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool ok = true;
        {
            MyOifFileReader reader(&oif);
            LogCapture log;
            ok = reader.saveOifToDisk(path, true, true, true);
        }
        setrlimit(RLIMIT_FSIZE, &saved_limit);
        QVERIFY(!ok);
        QCOMPARE(readFile(path), saved);
        QVERIFY(oif.isModified());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"house.oif"}));
    }

    // The last line of a file may lack its line end (an editor or a copy
    // dropped it): the file opens when that line is a whole record, and is
    // refused as incomplete when the line was cut.
    void lastLineWithoutItsLineEnd_data()
    {
        QTest::addColumn<int>("chopped");     // bytes taken off the end of the written file
        QTest::addColumn<QByteArray>("tail"); // then appended
        QTest::addColumn<bool>("opens");
        QTest::newRow("as written") << 0 << QByteArray() << true;
        QTest::newRow("no CR LF") << 2 << QByteArray() << true;
        QTest::newRow("no LF") << 1 << QByteArray() << true;
        QTest::newRow("a blank instead") << 2 << QByteArray(" ") << true;
        QTest::newRow("record short of a byte") << 4 << QByteArray() << false;
        QTest::newRow("record cut in its middle") << 40 << QByteArray() << false;
    }
    void lastLineWithoutItsLineEnd()
    {
        QFETCH(int, chopped);
        QFETCH(QByteArray, tail);
        QFETCH(bool, opens);
        MyOifManager oif;
        oif.getParamGlobal()->setCloudMode(0);
        QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem());
        radio->setName(QStringLiteral("Jazz"));
        radio->setUrl(QUrl(QStringLiteral("http://radio.invalid/jazz")));
        oif.getGlobalData()->addWebradio(radio);
        const QByteArray written = saveBytes(oif);
        QVERIFY(written.endsWith("\r\n"));
        QByteArray file = written;
        file.chop(chopped);
        file += tail;

        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
        MyOifManager reopened;
        MyOifFileReader reader(&reopened);
        LogCapture log;
        QCOMPARE(reader.openOif(buffer, QStringLiteral("test.oif"), false), opens);
        if (opens) {
            QVERIFY(reader.errorString().isEmpty());
            QCOMPARE(reopened.getGlobalData()->getWebradioList().size(), 1);
            MyOifManager whole;
            QVERIFY(openBytes(whole, written));
            QCOMPARE(saveBytes(reopened), saveBytes(whole));
        } else {
            QCOMPARE(reader.errorString(), QStringLiteral("The file ends in the middle of a line: it is incomplete."));
        }
    }

    // A file of an older format may have no QtData at all: its last table
    // line without a line end is read as it stands. A file of this format
    // ends in its QtData records, so one that stops in a table line was cut.
    void olderFileEndsInATableLine_data()
    {
        QTest::addColumn<QByteArray>("formatLine");
        QTest::addColumn<QByteArray>("qtDataTail");
        QTest::addColumn<bool>("opens");
        QTest::newRow("older format, no QtData") << QByteArray("  30 (Version 41.2.0)") << QByteArray() << true;
        QTest::newRow("format 35, no QtData") << QByteArray("  23 (Version 42.9.0)") << QByteArray() << true;
        QTest::newRow("this format, no QtData") << QByteArray("  36 (Version 42.9.0)") << QByteArray() << false;
        QTest::newRow("older format, QtData before the table")
            << QByteArray("  30 (Version 41.2.0)") << qtData(paramGlobalLine(1252, 0)) << false;
    }
    void olderFileEndsInATableLine()
    {
        QFETCH(QByteArray, formatLine);
        QFETCH(QByteArray, qtDataTail);
        QFETCH(bool, opens);
        const QByteArray file = header(formatLine) + softVersion() + qtDataTail +
                                "Textes\r\n*[ 1]***\r\n 1Bonjour\r\n 1Au revoir";
        QBuffer buffer;
        buffer.setData(file);
        QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
        LogCapture log;
        MyOifManager oif;
        MyOifFileReader reader(&oif);
        QCOMPARE(reader.openOif(buffer, QStringLiteral("old.oif"), false), opens);
        if (opens) {
            QVERIFY(reader.errorString().isEmpty());
            QCOMPARE(reader.getTables().getTextField(OvTableTextes, 1), QByteArray("Au revoir"));
        } else {
            QCOMPARE(reader.errorString(), QStringLiteral("The file ends in the middle of a line: it is incomplete."));
        }
    }

    // Cut files, loops and overlong lines end in a clear result.
    void damagedFilesDoNotCrash()
    {
        MyOifManager oif;
        oif.getParamGlobal()->setCloudMode(0);
        QByteArray good = saveBytes(oif);
        QByteArray module(84, '\0');
        module[0] = 1;
        OvBytes::putLe32(module, 4, 0x03000001);
        OvBytes::putLe16(module, 8, 3);
        good.insert(good.indexOf("Inputs"), "Modules\r\n*[ 5]***\r\n" + MyOifFileReader::recordLine(1, module) +
                                                QByteArray(5000, 'f') + "\r\n");
        LogCapture log;
        for (int cut = 0; cut < good.size(); cut += 97) {
            MyOifManager target;
            openBytes(target, good.left(cut));
        }
        MyOifManager target;
        QVERIFY(openBytes(target, good));

        // Mutated files: what opens saves, reopens and saves the same.
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            QByteArray mutant = good;
            for (int flips = 1 + random.bounded(4); flips > 0; --flips)
                mutant[random.bounded(mutant.size())] = char(random.bounded(256));
            MyOifManager m;
            if (!openBytes(m, mutant, true))
                continue;
            const QByteArray once = saveBytes(m);
            MyOifManager again;
            QVERIFY(openBytes(again, once));
            const QByteArray twice = saveBytes(again);
            if (twice != once) {
                const QList<QByteArray> a = once.split('\n'), b = twice.split('\n');
                for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                    QCOMPARE(b.at(i), a.at(i));
            }
            QCOMPARE(twice, once);
        }
    }

    void warningsFileNameStaysInTheLogDirectory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Villa" << "Villa_info.txt";
        QTest::newRow("path") << "../../etc/passwd" << "_._.._etc_passwd_info.txt";
        QTest::newRow("dots") << ".." << "_._info.txt";
        QTest::newRow("empty") << "" << "installation_info.txt";
        QTest::newRow("backslash") << "a\\b:c" << "a_b_c_info.txt";
    }
    void warningsFileNameStaysInTheLogDirectory()
    {
        QFETCH(QString, name);
        const QString file = MyOifFileReader::warningsFileName(name);
        QTEST(file, "file");
        QVERIFY(!file.contains('/'));
        QVERIFY(!file.startsWith('.'));
    }

    // An open reads the device from where it stands to its end, the same
    // from a file as from bytes in memory, and leaves the device at its end.
    void openReadsTheDeviceFromItsPosition()
    {
        MyOifManager oif;
        oif.getParamGlobal()->setCloudMode(0);
        oif.createSystemClocks(true);
        addMaster(oif);
        const QByteArray file = saveBytes(oif);
        const QByteArray head("Version Fichier\r\nnot of this file\r\n");
        QTemporaryDir dir;
        QFile onDisk(dir.filePath("house.oif"));
        QVERIFY(onDisk.open(QIODevice::WriteOnly));
        QCOMPARE(onDisk.write(head + file), qint64(head.size() + file.size()));
        onDisk.close();
        QBuffer inMemory;
        inMemory.setData(head + file);
        for (QIODevice *device : {static_cast<QIODevice *>(&onDisk), static_cast<QIODevice *>(&inMemory)}) {
            QVERIFY(device->open(QIODevice::ReadOnly | QIODevice::Text));
            QVERIFY(device->seek(head.size()));
            MyOifManager opened;
            MyOifFileReader reader(&opened);
            QVERIFY(reader.openOif(*device, QStringLiteral("house.oif"), false));
            QVERIFY(device->atEnd());
            QCOMPARE(reader.getFileMd5(), QCryptographicHash::hash(file, QCryptographicHash::Md5));
            QCOMPARE(saveBytes(opened), file);
            device->close();
        }
    }

    // An installation always has a master: a file without one opens with a
    // new master of number 0 and no version yet, which the other modules
    // join; a file that has its master gets no second one.
    void fileWithoutMasterOpensWithOne()
    {
        MyOifManager made;
        made.createSystemClocks(true);
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(1), 5, QVersionNumber(3, 0, 0)));
        const quint32 relay = made.getModuleList().first()->getSerial();
        QVERIFY(made.getMasterModuleHash().isEmpty());
        MyOifManager opened;
        QVERIFY(openBytes(opened, saveBytes(made)));
        QCOMPARE(opened.getMasterModuleHash().size(), 1);
        const QBaseModule *master = opened.getModuleBySerial(opened.getMasterModuleHash().keys().first());
        QVERIFY(master);
        QCOMPARE(master->getModuleType(), QBaseModuleDefs::TypeOhuv04);
        QCOMPARE(master->getSerial() & 0xFFFFFFu, 0u);
        QCOMPARE(master->getVersion(), QVersionNumber(0, 0, 0));
        QCOMPARE(master->getName(), QStringLiteral("Module OHUV04"));
        QCOMPARE(opened.getModuleList().size(), 2);
        QCOMPARE(quint32(opened.getModuleBySerial(relay)->getParent().first), master->getSerial());

        MyOifManager again;
        QVERIFY(openBytes(again, saveBytes(opened)));
        QCOMPARE(again.getMasterModuleHash().keys(), opened.getMasterModuleHash().keys());
        QCOMPARE(again.getModuleList().size(), 2);
    }

    void readFromPath()
    {
        QTemporaryDir dir;
        MyOifManager oif;
        oif.getParamGlobal()->setCloudMode(1);
        const QString path = dir.filePath("Chalet.oif");
        {
            MyOifFileReader writer(&oif);
            QVERIFY(writer.saveOifToDisk(path, true, true, true));
        }
        MyOifManager other;
        MyOifFileReader reader(&other);
        QVERIFY(!reader.read(QString(), false));
        QVERIFY(!reader.read(dir.filePath("missing.oif"), false));
        QVERIFY(reader.read(path, false));
        QCOMPARE(other.getAppInformation().getName(), QString("Chalet"));
        QCOMPARE(reader.getFileMd5(), QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5));
    }
};

QTEST_GUILESS_MAIN(TestMyOifFileReader)
#include "tst_myoiffilereader.moc"
