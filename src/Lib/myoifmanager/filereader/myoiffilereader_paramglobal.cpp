// The installation-wide parameters: the "MyParamGlobal" QtData record the
// save adds, and the legacy "Parametre Global" record with the sun table of
// the installation's city in three "Parametre 127" records, which the
// master reads and which older files hold alone.
#include "filereader/myoiffilereader.h"

#include <QDataStream>
#include <QTextCodec>
#include <QVariant>
#include <QtDebug>

#include "ParamObj/myparamglobal.h"
#include "Tools/qsun.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
constexpr int kSunTable = 11;     // three table bytes 11..13
constexpr int kSunRecord = 14;    // three index words 14, 16, 18
constexpr int kSunBlock = 132;
constexpr int kSunBlocks = 3;
constexpr int kSunFirstBlock = 4;
constexpr int kSunCity = 16;      // in the first record
constexpr int kSunCountry = 48;
constexpr int kSunTextWidth = 32;
} // namespace

bool MyOifFileReader::createParamGlobalObject()
{
    MyParamGlobal *target = m_installation->getParamGlobal();
    const QList<QVariant> records = m_tables.getQtData(QStringLiteral("MyParamGlobal"));
    if (!records.isEmpty()) {
        // the last one of the file
        const QVariant &value = records.first();
        if (!value.canConvert<MyParamGlobal>()) {
            qWarning() << "Wrong metatype. Expect MyParamGlobal" << value.typeName();
            return false;
        }
        const MyParamGlobal read = value.value<MyParamGlobal>();
        *target = read;
        // assignment leaves the module-type values behind; the file's own
        // block keeps them, so that what another writer stored is saved again
        target->setModuleTypeValues(read.getModuleTypeValues());
        return true;
    }
    if (m_tables.GetTableCount(OvTableParamGlobal) <= 0) {
        qWarning() << "ERROR paramGlobal not found -> get default value";
        return true;
    }
    qDebug() << "Import MyParamGlobal from Legacy PARAMGLOBAL table";
    const QByteArray *record = m_tables.getItemInOif(OvTableParamGlobal, 0);
    if (!record || OvBytes::getU8(*record, 0) == 0) {
        qDebug() << "ERROR paramGlobal Used flag not set -> get default value";
        return true;
    }
    SParamGlobal legacy;
    legacy.setBytes(*record);
    target->fillParamFromStruct(&legacy);
    // The save writes the parameters as a QtData record, whose stream gives
    // the set points back in single precision: taken through it now, the
    // installation saves and reopens unchanged.
    {
        QByteArray stream;
        QDataStream out(&stream, QIODevice::WriteOnly);
        out << *target;
        QDataStream in(stream);
        MyParamGlobal normalised = *target;
        in >> normalised;
        if (in.status() == QDataStream::Ok)
            *target = normalised;
    }
    const QSun sun{QString(), QTimeZone()};
    if (OvBytes::getU8(*record, kSunTable) != OvTableParam127) {
        target->setCity(0);
        qDebug() << "No city information. Load default" << sun.getCityAt(0).name;
        return true;
    }
    const QByteArray *block = m_tables.getItemInOif(OvTableParam127, OvBytes::getLe16(*record, kSunRecord));
    if (!block) {
        qWarning() << "Sun table of the installation's city not found";
        return false;
    }
    // The writer stores the names in the file's own code page.
    const QTextCodec *codec = QTextCodec::codecForName(target->getCodecName().toLatin1());
    if (!codec)
        codec = m_tables.getCodec();
    const QString city = OvBytes::getText(*block, kSunCity, kSunTextWidth, const_cast<QTextCodec *>(codec));
    const QString country = OvBytes::getText(*block, kSunCountry, kSunTextWidth, const_cast<QTextCodec *>(codec));
    sCity found;
    if (sun.getCitybyIndex(city, country, found) && found.valid)
        target->setCity(found.id);
    return true;
}

bool MyOifFileReader::createParamGlobalList(const QTextCodec *codec)
{
    const MyParamGlobal *param = m_installation->getParamGlobal();
    SParamGlobal record;
    if (!param->fillOv2Table(&record)) {
        qWarning() << "Error : unable to create param global";
        return false;
    }
    const QSun sun{QString(), QTimeZone()};
    const sCity city = param->getCity();
    int index = sun.getCityIndex(city.name, city.country);
    if (index < 0) {
        // A city index the list does not have (a damaged file) must not make
        // the installation impossible to save: the table describes the
        // list's first city, as the sun table itself does for such an index.
        qWarning() << "The installation's city" << param->getCityIndex()
                   << "is not in the city list: the sun table is that of the first city";
        index = 0;
    }
    SSunData data;
    if (!sun.getSunApplicationData(index, param->getTimeZone(), data, codec)) {
        qWarning() << "Unable to compute the sun table of" << city.name;
        return false;
    }
    QByteArray &b = record.bytes();
    for (int n = 0; n < kSunBlocks; ++n) {
        const int at = m_tables.AddInTable(OvTableParam127, data.bytes.mid(kSunFirstBlock + n * kSunBlock, kSunBlock));
        if (at < 0)
            return false;
        OvBytes::putU8(b, kSunTable + n, OvTableParam127);
        OvBytes::putLe16(b, kSunRecord + 2 * n, quint16(at));
    }
    return m_tables.AddInTable(OvTableParamGlobal, b) >= 0;
}
