#ifndef TST_OIFROUNDTRIP_GENERATOR_H
#define TST_OIFROUNDTRIP_GENERATOR_H

#include <QList>
#include <QMap>
#include <QRandomGenerator>

class MyOifManager;
class QBaseIo;
class QBaseLink;
class MyRoomObject;

// Builds an installation through the factories, as the trees would: every
// module code the class table builds, every link the link factory makes
// between every input kind and every output kind (IOs of each type, memos,
// variables, scenes, zones, system variables, cloud notifications), from IOs,
// clocks and periodic events, with conditions; regulation links; memos,
// scenes with acts, zones, floors and rooms made interleaved, cameras, texts,
// IR codes and profiles. The seed decides which object of a kind is taken and
// the values set, so that several seeds cover different combinations.
class OifRoundTripGenerator
{
public:
    OifRoundTripGenerator(MyOifManager &oif, quint32 seed) : m_oif(oif), m_rng(seed) {}
    void build();

private:
    void addRooms();
    void addModules();
    void addFreeObjects();
    void addLinks();
    void addRegulationLinks();
    void addGlobalData();
    // Links of analog inputs that follow an analog function of the global data.
    void addFunctionLinks();
    // Conditions and timings on a new link, then attached to its owner.
    void dress(QBaseLink *link);
    template <typename T>
    T *pick(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list.at(int(m_rng.bounded(quint32(list.size()))));
    }
    QBaseIo *pickIo(int typeIo) { return pick(m_iosByType.value(typeIo)); }
    QList<QBaseIo *> allIos() const;

    MyOifManager &m_oif;
    QRandomGenerator m_rng;
    QList<MyRoomObject *> m_rooms;
    QMap<int, QList<QBaseIo *>> m_iosByType;   // by QBaseIoDefs::TypeIo, in module order
};

#endif // TST_OIFROUNDTRIP_GENERATOR_H
