#ifndef QBASEMODULE_H
#define QBASEMODULE_H

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QVersionNumber>

#include <type_traits>
#include <utility>

#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/tmodule.h"
#include "status/mystatusdata.h"

class MyCloudNotificationObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QBaseParam;
class QMemoObj;
class QRegulationLink;
class QTempIo;
class QVarObj;
class QVarSysObj;
class QZoneObj;
class QTextCodec;
class SParamJEX;
class SParamHOVIZ01;
class SData16;
class SData127;
class STKVO_Param;
class SOptGSM;

// Abstract root of every module of the installation: identity (serial with
// the type code in its high byte, firmware version, name), presence and tree
// flags, record index in the modules table, parameter block, dynamic IOs and
// the parent/child relation between an interface module and its modules.
class QBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QBaseModule)
public:
    typedef QPair<quint32, QBaseModule *> ParentPair;
    typedef QHash<quint32, QBaseModule *> ChildHash;

    // A null record is refused: the module logs it and stays invalid
    // (`isValid` false); the class table never hands out such a module.
    QBaseModule(const TModule *record, const QTextCodec *codec);
    QBaseModule(quint32 serial, QVersionNumber version);
    QBaseModule(const QBaseModule &) = delete;
    QBaseModule &operator=(const QBaseModule &) = delete;

    // A module freed while others name it or its IOs leaves them a freed
    // pointer: only the installation that holds it frees it (through its
    // changes, which ask every use first), and a module no installation
    // holds is freed through Discard.
    struct Discard {
        void operator()(QBaseModule *module) const { discard(module); }
        static void cleanup(QBaseModule *module) { discard(module); }   // for QScopedPointer
    };
    // Frees a module no installation holds (one made and not taken, a
    // dialog's module not yet added). A module of an installation is kept,
    // with a line in the log: its installation's changes free it.
    static void discard(QBaseModule *module);
    template <typename Modules>
    static void discardAll(const Modules &modules)
    {
        for (QBaseModule *module : modules)
            discard(module);
    }
    // Whether an installation holds the module in its modules.
    bool isHeld() const { return m_held; }
    // Whether an installation holds a module at that address. Only the
    // address is compared, so that a module that may be gone already (the
    // module of an IO made and never handed over) can be asked about.
    static bool isHeldAt(const QBaseModule *module);
    // Whether the module lists the IO, among its IOs or its dynamic IOs.
    bool lists(const QBaseIo *io) const;
    // Makes a module of class T: a delete-expression of any module class
    // outside the installation is refused when compiled, so a module is made
    // here rather than by a new-expression (which names the same deallocation).
    // Every module class keeps its destructor protected, so that none lives
    // on the stack or in a member either: each class made here is checked
    // for it.
    template <typename T, typename... Args>
    static T *make(Args &&...args)
    {
        static_assert(std::is_base_of<QBaseModule, T>::value, "make() makes modules");
        static_assert(!std::is_destructible<T>::value,
                      "a module class keeps its destructor protected: only the installation, its changes "
                      "and Discard free a module");
        return new T(std::forward<Args>(args)...);
    }

    // --- virtual operations, in slot order ---
protected:
    // the deallocation of every module class: only the installation, its
    // changes and Discard reach it
    static void operator delete(void *module) { ::operator delete(module); }
    virtual ~QBaseModule();
public:
    virtual void setVersion(const QVersionNumber &version);
    virtual QVersionNumber getDefaultVersion() const;
    virtual void setSubVersion(const QVersionNumber &version);
    virtual QString getReferenceName() const;
protected:
    // Makes a dynamic IO of that kind and IO index and takes it (the file's
    // reader, and a module making its own); any other one comes through the
    // installation's changes.
    virtual QBaseIo *createDynamicIo(const quint32 &kind, const quint16 &index);
public:
    virtual bool canAddDynamicIo(int kind) const;
    virtual QString getAddressInString(bool hex) const;
    virtual QString getNumberInString(bool hex) const;
    virtual QBaseModule *getModuleUsingIo(QBaseIo *io);
    virtual bool isUsingIo(QBaseIo *io) const;
    // Adds to `ios` every IO isUsingIo and getModuleUsingIo answer for, for a
    // pass that asks about many IOs; false when the module cannot list them
    // and is to be asked IO by IO. Here, where both answer for none, there is
    // nothing to list: a class that answers them lists anew what it answers.
    virtual bool listUsedIos(QSet<const QBaseIo *> &ios) const;
    virtual int getParamType() const;
    virtual QString getNodeIcon() const = 0;
    virtual bool isIpModule() const = 0;
    virtual MyStatusData updateStatus(MyStatusData status) = 0;
    virtual MyStatusData getStatusData(const quint32 &kind) const = 0;
    virtual QBaseIo *getInputOfLedFollow(QBaseIo *led) const;
    virtual QBaseIo *getLedIOInput(QBaseIo *input) const;
    virtual int getIoCount() const = 0;
    virtual int getIoCountOfKind(const quint32 &kind) const = 0;
    virtual int getOutputCount() const;
    virtual int getMaxDynamicIo() const;
    virtual QBaseIo *getIo(int index) const = 0;
    // The IO at that position, 0 to getIoCount() - 1: getIo, for the modules
    // whose getIo takes a position.
    virtual QBaseIo *getIoAt(int position) const { return getIo(position); }
    virtual QBaseIo *getIoOfKind(const quint32 &kind, int index) const = 0;
    virtual QBaseIo *getInputIo(int index) const;
    virtual QBaseIo *getOutputIo(int index) const;
    virtual QBaseIo *getSensorIo(int index) const;
    virtual int getIoTypeIndex(const QBaseIo *io) const = 0;
    virtual QString getModuleDescription(bool hex, bool useNumber) const;
    virtual bool isUpdatable() const;
    virtual bool isStm32Updatable() const;
    virtual bool isFtpUpdatable() const;
    virtual bool isTcpUpdatable() const;
    virtual QDataStream &serializeParam(QDataStream &s) const;
    virtual QDataStream &deSerializeParam(QDataStream &s);
    virtual int getParamTypeOv2() const;
    virtual bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec);
    virtual bool fillOv2Table(SParamJEX *record, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamHOVIZ01 *record, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SData16 *record, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SData127 *record, const QTextCodec *codec) const;
    virtual bool fillOv2Table(STKVO_Param *record, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SOptGSM *record, const QTextCodec *codec) const;
    // Inline parameters: the two bytes at offsets 17 and 18 of the module
    // record, used when the module has no parameter table (byte 16 is 0).
    virtual bool fillOv2Table(quint8 *inlineBytes, const QTextCodec *codec) const;
    virtual bool setParamOv2Offset(int offset);
    virtual bool getParamOv2Offset(int &offset) const;

    // --- identity and flags ---
    bool isValid() const { return m_valid; }
    QBaseModuleDefs::ModuleType getModuleType() const;
    quint32 getSerial() const;
    QString getName() const;
    virtual void setName(const QString &name);
    QVersionNumber getVersion() const;
    // The module record keeps one 16-bit number of the firmware version; a
    // version it cannot give back as it is (10.1, 3.0.0, none at all) goes
    // with the module's parameter stream.
    bool recordHoldsVersion() const;
    QString getVersionInString() const;
    bool isVirtualModule() const;
    // a device of another maker reached through a Modbus interface: no bus module of its own
    bool isModbusDevice() const { return m_modbusDevice; }
    bool isAway() const;
    void setAway(bool away);
    bool isTreeExpanded() const;
    void setTreeExpanded(bool expanded);
    bool isBuiltIn() const;
    void setBuiltIn(bool builtIn);
    bool isExcludedFromScan() const;
    // True when the module writes a parameter stream of its own.
    virtual bool hasVersionedParam() const;
    void setVersionedParam(bool versioned);
    quint16 getOv2Offset() const;
    void setOv2Offset(quint16 offset);
    quint8 incrementFrameCounter();
    // The counter the last frame that carries one was sent with.
    quint8 frameCounter() const { return m_frameCounter; }
    void setFrameCounter(quint8 counter) { m_frameCounter = counter; }
    // Flag set by the base constructors and cleared by the input-only modules.
    bool hasOutputs() const;
    // Category number some constructors set (1 door station, touch screen,
    // gateway; 2 LED module; 3 energy meter and masters); 0 by default.
    int getModuleCategory() const;

    // Module record flags: bit 6 away, bit 7 tree node expanded.
    quint8 getFlagsByte() const;
    void setFlagsByte(quint8 flags);

    // --- parent and children ---
    ParentPair getParent() const;
    void setParent(QBaseModule *parent);
    void setParentModule(QBaseModule *parent);
    ChildHash getChildList() const;
    void setChildList(const ChildHash &children);
    void addChild(QBaseModule *child);
    void addChildren(const ChildHash &children);
    void insertChildren(const ChildHash &children);
    int removeChild(quint32 serial);
    bool hasChildOfType(QBaseModuleDefs::ModuleType type) const;

    // --- dynamic IOs, keyed by IO kind, each list in insertion order ---
    QList<QBaseIo *> getDynamicIos() const;
    int getDynamicIoCount() const;
    int getDynamicIoCount(int kind) const;
    QList<QBaseIo *> getDynamicIosOfKind(int kind) const;
    bool isDynamicIo(QBaseIo *io) const;
    // The IO's position within the dynamic IOs of its kind, -1 when it is not
    // one of them.
    int dynamicIoPositionInKind(const QBaseIo *io) const;
    // The dynamic IO at that position of getDynamicIos, null outside it.
    QBaseIo *dynamicIoAt(int position) const;

    // --- searches over the links of the module's IOs (qbasemodule_search.cpp)
    // Links whose output is the object, in IO then link order.
    QList<QBaseLink *> searchLinksWithIo(const QBaseIo *io) const;
    QList<QBaseLink *> searchLinksWithMemo(const QMemoObj *memo) const;
    QList<QBaseLink *> searchLinksWithAmbScene(const QAmbScene *scene) const;
    QList<QBaseLink *> searchLinksWithVariable(const QVarObj *variable) const;
    QList<QBaseLink *> searchLinksWithVarSys(const QVarSysObj *varSys) const;
    QList<QBaseLink *> searchLinksWithZone(const QZoneObj *zone) const;
    QList<QBaseLink *> searchLinksWithCloudNotif(const MyCloudNotificationObj *notif) const;
    // A condition of a link tests the object.
    bool isInCondition(const QBaseIo *io) const;
    bool isInCondition(const QMemoObj *memo) const;
    bool isInCondition(const QVarObj *variable) const;
    bool isInCondition(const QVarSysObj *varSys) const;
    bool isInCondition(const QAmbScene *scene) const;
    // Links with a condition on the object: each link once for an IO, once
    // per matching condition for the other objects.
    QList<QBaseLink *> searchCondition(const QBaseIo *io) const;
    QList<QBaseLink *> searchCondition(const QMemoObj *memo) const;
    QList<QBaseLink *> searchCondition(const QVarObj *variable) const;
    QList<QBaseLink *> searchCondition(const QVarSysObj *varSys) const;
    QList<QBaseLink *> searchCondition(const QAmbScene *scene) const;
    // Regulation links of the module's temperature IOs.
    bool isIoInRegulLinks(const QBaseIo *io) const;
    bool isInRegulCondition(const QBaseIo *io) const;
    QList<QRegulationLink *> searchRegulLinksWithIo(const QBaseIo *io) const;
    QList<QRegulationLink *> searchRegulLinksWithMemo(const QMemoObj *memo) const;
    QList<QRegulationLink *> searchRegulLinksWithVar(const QVarObj *variable) const;
    QList<QRegulationLink *> searchRegulCondition(const QBaseIo *io) const;
    // The module's other temperature IOs that list the sensor as a slave
    // (once per entry).
    bool isSlaveSensor(const QTempIo *sensor) const;
    QList<QTempIo *> searchSlaveSensor(const QTempIo *sensor) const;

    // Version code that makes a virtual push-button version (248 + code)
    // decode back to the family.
    static quint8 getVirtualFamilyCode(int family);

    // Meta types of the module pointers and the type code; the installation
    // object calls this when it is set up.
    static void registerMetaTypes();

    bool operator==(const QBaseModule &other) const { return m_serial == other.m_serial; }
    bool operator<(const QBaseModule &other) const { return m_serial < other.m_serial; }

protected:
    // A module of an installation takes another number through its changes
    // (renumberModule), which keep the installation's look-ups and the
    // numbers others keep of it whole; a module class sets its own as it
    // is made.
    void setSerial(quint32 serial);
    // A dynamic IO comes and leaves through the installation's changes,
    // which ask every use first as one leaves.
    void addDynamicIo(QBaseIo *io);
    void addDynamicIos(const QList<QBaseIo *> &ios);
    QBaseIo *takeDynamicIo(QBaseIo *io);
    QList<QBaseIo *> takeDynamicIos(const QList<QBaseIo *> &ios);
    void deleteDynamicIo(QBaseIo *io);
    void deleteDynamicIos(const QList<QBaseIo *> &ios);
    // A module frees its own IOs, as it goes or as it lets one go.
    static void freeIo(QBaseIo *io);
    template <typename Ios>
    static void freeIos(const Ios &ios)
    {
        for (auto *io : ios)
            freeIo(io);
    }
    // The first dynamic IO, in the order of getDynamicIos, whose IO index is
    // ioIndex; null when none has it.
    QBaseIo *dynamicIoWithIndex(int ioIndex) const;
    // The IOs of typed lists, one list after the other: the order modules
    // that keep their IOs by kind answer by index.
    template <typename... Lists>
    static QList<QBaseIo *> joinIoLists(const Lists &...lists)
    {
        QList<QBaseIo *> ios;
        auto append = [&ios](const auto &list) {
            for (auto *io : list)
                ios.append(io);
        };
        (append(lists), ...);
        return ios;
    }

    void setModuleType(QBaseModuleDefs::ModuleType type) { m_type = type; }
    void setParam(QBaseParam *param) { m_param = param; }
    QBaseParam *getParam() const { return m_param; }
    void setExcludedFromScan(bool excluded) { m_excludedFromScan = excluded; }
    void setModbusDevice(bool device) { m_modbusDevice = device; }
    void setHasOutputs(bool has) { m_hasOutputs = has; }
    void setModuleCategory(int category) { m_moduleCategory = category; }
    // For a subclass whose own arguments are unusable.
    void markInvalid() { m_valid = false; }

private:
    // the installation and its changes free the modules they hold
    friend class MyOifManager;
    friend class MyOifChanges;
    friend class MyOifFileReader;   // a module's dynamic IOs as the file holds them
    friend struct MyOifManagerTestAccess;
    // an installation takes the module in (true) or lets it go
    void setHeld(bool held);
    bool m_held = false;
    QBaseParam *m_param = nullptr;
    bool m_away = false;
    bool m_treeExpanded = false;
    bool m_excludedFromScan = false;
    bool m_modbusDevice = false;
    bool m_versionedParam = false;
    bool m_builtIn = false;
    bool m_hasOutputs = true;
    bool m_valid = true;
    QVersionNumber m_version;
    QString m_name;
    int m_moduleCategory = 0;
    QBaseModuleDefs::ModuleType m_type = QBaseModuleDefs::TypeUnknown;
    quint32 m_serial = 0;
    QMap<int, QList<QBaseIo *>> m_dynamicIos;
    // All dynamic IOs in kind order and the first of each IO index, made on
    // first use after a change: IO walks of modules with dynamic IOs index
    // them instead of joining the lists of every kind per call.
    void updateDynamicIoViews() const;
    mutable QList<QBaseIo *> m_dynamicIoList;
    mutable QVector<QBaseIo *> m_dynamicIoByIndex;
    // kind and position within that kind of each dynamic IO (its first place)
    mutable QHash<const QBaseIo *, QPair<int, int>> m_dynamicIoPositions;
    mutable bool m_dynamicIoViewsValid = false;
    ParentPair m_parent{0, nullptr};
    ChildHash m_children;
    quint16 m_ov2Offset = 0xFFFF;
    quint8 m_frameCounter = 0;
};

Q_DECLARE_METATYPE(QBaseModule *)
Q_DECLARE_METATYPE(const QBaseModule *)
Q_DECLARE_METATYPE(QSharedPointer<QBaseModule>)

#endif // QBASEMODULE_H
