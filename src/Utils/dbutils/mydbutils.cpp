#include "mydbutils.h"

#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/myscreenlayoutset.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "myoifmanager.h"
#include "oifdbimagelookup.h"
#include "oifdbimagesmanager.h"

#include <QDebug>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <set>

namespace {

// The picture number modules show when they have no better one.
constexpr quint16 kFallbackImage = 5;

// One picture of any object, read and written through its own accessors.
struct Picture {
    std::function<quint16()> number;
    std::function<void(quint16)> setNumber;
    std::function<qint32()> id;
    std::function<void(qint32)> setId;
};

template <typename T>
Picture pictureOf(T *object, int state)
{
    return {[object, state]() { return quint16(object->getImage(state)); },
            [object, state](quint16 n) { object->setImage(n, state); },
            [object, state]() { return qint32(object->getDbImageId(state)); },
            [object, state](qint32 id) { object->setDbImageId(id, state); }};
}

Picture pictureOf(MyRoomObject *room)
{
    return {[room]() { return quint16(room->getPicId()); }, [room](quint16 n) { room->setPicId(n); },
            [room]() { return qint32(room->getPicDbIdx()); }, [room](qint32 id) { room->setPicDbIdx(id); }};
}

QList<QBaseIo *> moduleIos(MyOifManager *oif)
{
    QList<QBaseIo *> ios;
    for (QBaseModule *module : oif->getModuleList()) {
        if (!module)
            continue;
        for (int i = 0; i < module->getIoCount(); ++i) {
            if (QBaseIo *io = module->getIo(i))
                ios.append(io);
        }
    }
    return ios;
}

// The installation's house layout, then the own house layouts of the touch
// screens (OKVO02, OKVO04, OKVO05), modules in installation order: every
// layout whose floors and rooms the screen layout dialog gives pictures.
QList<MyRoomObject *> allRooms(MyOifManager *oif)
{
    QList<MyRoomObject *> rooms = oif->getHouseLayout().getAllRooms();
    for (QBaseModule *module : oif->getModuleList()) {
        if (!module || (module->getModuleType() != QBaseModuleDefs::TypeOkvo02 &&
                        module->getModuleType() != QBaseModuleDefs::TypeOkvo04 &&
                        module->getModuleType() != QBaseModuleDefs::TypeOkvo05))
            continue;
        if (auto *screen = dynamic_cast<MyScreenLayoutSet *>(module))
            rooms += screen->getHouseLayout()->getAllRooms();
    }
    return rooms;
}

} // namespace

myDbUtils::myDbUtils(MyOifManager *oif, OifDbImagesManager *images)
    : m_oif(oif), m_images(images)
{
}

QString myDbUtils::legacyImageName(quint16 number)
{
    return QStringLiteral("%1.png").arg(number, 4, 10, QLatin1Char('0'));
}

bool myDbUtils::idOfNumber(OifDbImageLookup &lookup, quint16 number, qint32 &id)
{
    quint32 key = 0;
    if (!lookup.idOfName(legacyImageName(number), key))
        return false;
    id = qint32(key);
    return true;
}

bool myDbUtils::numberOfId(OifDbImageLookup &lookup, qint32 id, quint16 &number)
{
    if (id > 0) {
        QString name;
        if (lookup.nameOfId(quint32(id), name)) {
            const QString digits = name.left(4);
            bool ok = false;
            const int n = digits.toInt(&ok, 10);
            if (ok && n >= 0 && n <= 0xFFFF) {
                number = quint16(n);
            } else {
                qDebug().noquote() << "No image found " + digits;
                number = kFallbackImage;
            }
            return true;
        }
    }
    qDebug().noquote() << QStringLiteral("image not found %1").arg(id);
    return false;
}

void myDbUtils::convertOv2ImagetoDbImage()
{
    if (!m_oif || !m_images)
        return;
    // One picture number is used by many objects: what the database lacks
    // is said once, after the walk.
    std::set<quint16> missing;
    // The few numbers an installation uses are each asked once, and each
    // named once: a walk meets tens of thousands of pictures.
    OifDbImageLookup lookup;
    QHash<quint16, qint32> known;  // -1: not in the database
    auto convert = [&lookup, &missing, &known](const Picture &p) {
        const quint16 number = p.number();
        auto it = known.constFind(number);
        if (it == known.constEnd()) {
            qint32 id = 0;
            it = known.insert(number, idOfNumber(lookup, number, id) ? id : -1);
        }
        if (*it >= 0)
            p.setId(*it);
        else
            missing.insert(number);
    };
    for (QBaseIo *io : moduleIos(m_oif)) {
        // An IO whose first state has a database picture was chosen in the
        // database: all its states are.
        if (io->getDbImageId(0) != 0)
            continue;
        for (int state = 0; state < 4; ++state)
            convert(pictureOf(io, state));
    }
    for (QVarObj *var : m_oif->getVariableList()) {
        for (int state = 0; state < 2; ++state) {
            if (var && var->getDbImageId(state) == 0)
                convert(pictureOf(var, state));
        }
    }
    for (QMemoObj *memo : m_oif->getMemoList()) {
        for (int state = 0; state < 2; ++state) {
            if (memo && memo->getDbImageId(state) == 0)
                convert(pictureOf(memo, state));
        }
    }
    for (MyRoomObject *room : allRooms(m_oif)) {
        if (room)
            convert(pictureOf(room));
    }
    for (QHorlObj *clock : m_oif->getHorlObjList()) {
        if (clock && clock->getDbImageId(0) == 0)
            convert(pictureOf(clock, 0));
    }
    if (!missing.empty()) {
        QStringList names;
        for (quint16 number : missing)
            names << legacyImageName(number);
        qDebug().noquote() << "Images not in the images database:" << names.join(QStringLiteral(", "));
    }
}

void myDbUtils::setImgNumInOif()
{
    if (!m_oif || !m_images)
        return;
    // Without a known id the number stays: a missing or incomplete database
    // must not overwrite the pictures the installation already has.
    OifDbImageLookup lookup;
    auto convert = [&lookup](const Picture &p) {
        quint16 number = 0;
        if (numberOfId(lookup, p.id(), number))
            p.setNumber(number);
    };
    for (QBaseIo *io : moduleIos(m_oif)) {
        for (int state = 0; state < 4; ++state)
            convert(pictureOf(io, state));
    }
    for (QVarObj *var : m_oif->getVariableList()) {
        for (int state = 0; var && state < 2; ++state)
            convert(pictureOf(var, state));
    }
    for (QMemoObj *memo : m_oif->getMemoList()) {
        for (int state = 0; memo && state < 2; ++state)
            convert(pictureOf(memo, state));
    }
    for (MyRoomObject *room : allRooms(m_oif)) {
        if (room)
            convert(pictureOf(room));
    }
    for (QHorlObj *clock : m_oif->getHorlObjList()) {
        if (clock)
            convert(pictureOf(clock, 0));
    }
}
