#ifndef QBASEIO_H
#define QBASEIO_H

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <type_traits>
#include <utility>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseiodefs.h"
#include "IoObj/tin.h"
#include "LinkObj/mycondition.h"
#include "ParamObj/myparamvoicecontrol.h"

class QAmbScene;
class QBaseLink;
class QBaseModule;
class QBaseParam;
class QDataStream;
class QMemoObj;
class QTempIo;
class QTextCodec;
class QVarObj;
class QZoneObj;
class MyCloudNotificationObj;
class MyRoomObject;
class SParamDimmer;
class SParamHOVIZOUT;
class SParamLedColor;

// Root of every input and output of a bus module, and of the variables (IOs
// without a module). Owns the links that start from it; refers to its module,
// its room and the object it follows without owning them.
class QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QBaseIo)
public:
    static constexpr int kStateCount = 4;
    static const char *const kDefaultIcon;
    static const char *const kAwayIcon;

    QBaseIo(QBaseModule *parent, quint8 ioIndex);

    // An IO freed while others name it leaves them a freed pointer: only
    // its module (as it goes, or as it lets the IO go) and the
    // installation's changes, which ask every use first, free one that a
    // module lists. An IO no module lists (one made and not handed over)
    // is freed through Discard; the installation's changes discard one a
    // module lists but the installation never took up.
    struct Discard {
        void operator()(QBaseIo *io) const { discard(io); }
        static void cleanup(QBaseIo *io) { discard(io); }   // for QScopedPointer
    };
    // Frees an IO no installation holds: one made and never handed over,
    // or one a module refused or gave back; nothing names it. An IO an
    // installation holds (listed by one of its modules, or a variable it
    // lists) is kept, with a line in the log: its installation's changes
    // free it.
    static void discard(QBaseIo *io);
    // Whether an installation holds the IO: a module it holds lists it, or
    // it lists the IO itself (a variable). The IO's module, when no
    // installation holds it, is not asked: it may be gone already.
    bool isHeld() const;
    template <typename Ios>
    static void discardAll(const Ios &ios)
    {
        for (QBaseIo *io : ios)
            discard(io);
    }
    // Makes an IO of class T: a delete-expression of an IO outside the
    // model is refused when compiled, and a new-expression names the same
    // deallocation, so an IO is made here. Every IO class keeps its
    // destructor protected, so that none lives on the stack or in a member
    // either: each class made here is checked for it.
    template <typename T, typename... Args>
    static T *make(Args &&...args)
    {
        static_assert(std::is_base_of<QBaseIo, T>::value, "make() makes IOs");
        static_assert(!std::is_destructible<T>::value,
                      "an IO class keeps its destructor protected: only its module, the installation's "
                      "changes and Discard free an IO");
        return new T(std::forward<Args>(args)...);
    }

protected:
    // the deallocation of every IO class: only the IOs' modules, the
    // installation, its changes and Discard reach it
    static void operator delete(void *io) { ::operator delete(io); }
    virtual ~QBaseIo();

public:
    // --- virtual operations, in their order
    virtual void setName(const QString &name);
    virtual void setValueFormat(const QString &format);
    virtual bool fillParamFromStruct(TIn *record, const QTextCodec *codec);
    virtual bool fillOv2Table(TIn *record, const QTextCodec *codec) const;
    virtual bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec);
    virtual bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const;
    virtual bool reservedCheck(int value);
    virtual void reservedNotify(int a, int b);
    virtual QString getAbsoluteAdrInString(bool hex) const;
    virtual QString getAbsoluteNumberInString(bool hex) const;
    virtual bool isAway() const;
    virtual QBaseParam *getParam() const;
    virtual QString getNodeIcon(bool useStatus) const;
    virtual bool setParamOv2Offset(int offset);
    virtual bool getParamOv2Offset(int &offset) const;
    virtual bool fillOv2Table(SParamHOVIZOUT *record, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamDimmer *record, const QTextCodec *codec) const;
    virtual bool fillOv2Table(SParamLedColor *record, const QTextCodec *codec) const;
    virtual bool isStatusOn() const;
    virtual QString getStatusText() const;
    virtual MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                         const QVariant &value) = 0;
    virtual QDataStream &serializeParam(QDataStream &s);
    virtual QDataStream &deSerializeParam(QDataStream &s);
    virtual void resetStatus() = 0;
    // The room sensor this IO is, whatever kind of sensor derives from it;
    // what a cast to QTempIo gives, without the walk of the class tree that
    // a pass over every IO of the installation pays for.
    virtual QTempIo *asTempIo() { return nullptr; }

    // --- identity
    QBaseIoDefs::TypeIo getTypeIo() const { return m_typeIo; }
    void setTypeIo(const QBaseIoDefs::TypeIo &type)
    {
        m_typeIo = type;
        noteLayoutChange();
    }
    int getIoSubType() const { return m_ioSubType; }
    void setIoSubType(const int &subType) { m_ioSubType = subType; }
    QBaseModule *getParentModule() const { return m_parentModule; }
    // An SMS input or output of a GSM module: the file names it in the GSM
    // IO table, not among the module IOs.
    bool isGsmIo() const
    {
        return getTypeIo() == QBaseIoDefs::TypeGsmInput || getTypeIo() == QBaseIoDefs::TypeGsmOutput;
    }
    quint8 getIoIndex() const { return m_ioIndex; }
    void setIoIndex(quint8 index) { m_ioIndex = index; }
    int getParamTableOv2() const { return m_paramTableOv2; }
    int getParamType() const { return m_paramType; }
    quint8 getTypeModuleOfParent() const;

    // --- legacy tables
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(quint16 offset)
    {
        m_ov2Offset = offset;
        noteLayoutChange();
    }
    // Changes whenever any IO is made, destroyed, renumbered or given another
    // kind: a table of IOs by number taken while it had one value still names
    // living IOs under their numbers while it keeps that value.
    static quint32 layoutStamp() { return s_layoutStamp.load(std::memory_order_relaxed); }
    int getOv2Type() const { return m_ov2Type; }
    void setOv2Type(const int &type) { m_ov2Type = type; }
    void setModuleOv2Offset(quint16 offset) { m_moduleOv2Offset = offset; }
    quint16 getModuleOv2Offset() const;
    // Bit 6 is the away mark: the module's, or an IO's own (isAway).
    static constexpr quint8 kAwayFlag = 0x40;
    quint8 getLegacyFlags() const;
    void setLegacyFlags(quint8 flags);
    static bool isValidOv2Type(const int &value, int &result);

    // --- name and texts
    QString getName() const { return m_name; }
    QString getNameAndStatus(bool withStatus) const;
    QString getIoText(bool withStatus, bool hex, bool byNumber) const;
    // " [part]" appended in place, as the object texts add their details
    static void appendTextPart(QString &text, const QString &part);
    QString getNodeDescrition(bool withRoom) const;

    // --- icons and images
    void setNodeIconOn(const QString &icon) { m_iconOn = icon; }
    void setNodeIconOff(const QString &icon) { m_iconOff = icon; }
    QString getNodeIconOn() const { return m_iconOn; }
    QString getNodeIconOff() const { return m_iconOff; }
    QString getIconOnPattern() const { return m_iconOnPattern; }
    quint16 getImage(int state) const;
    void setImage(quint16 image, int state);
    qint32 getDbImageId(int state) const;
    void setDbImageId(qint32 id, int state);
    QString getImgOkvo05(const int &picture) const;
    void setImgOkvo05(const QString &image, const int &picture);

    // --- capability flags
    bool isDisplayable() const { return m_displayable; }
    void setDisplayable(bool on) { m_displayable = on; }
    bool isMemoAllowed() const { return m_memoAllowed; }
    void setMemoAllowed(const bool &on) { m_memoAllowed = on; }
    bool isSimulationAllowed() const { return m_simulationAllowed; }
    void setSimulationAllowed(const bool &on) { m_simulationAllowed = on; }
    bool isRestoreAllowed() const { return m_restoreAllowed; }
    void setRestoreAllowed(const bool &on) { m_restoreAllowed = on; }
    bool isConditionAllowed() const { return m_conditionAllowed; }
    void setConditionAllowed(const bool &on) { m_conditionAllowed = on; }
    bool isSceneAllowed() const { return m_sceneAllowed; }
    void setSceneAllowed(const bool &on) { m_sceneAllowed = on; }
    bool canFollow() const { return m_canFollow; }
    bool isAutoFollow() const { return m_autoFollow; }
    bool isOnChangeAllowed() const { return m_onChangeAllowed; }

    // --- user flags
    bool isRestoreOn() const { return m_restoreOn; }
    void setRestoreOn(bool on) { m_restoreOn = m_restoreAllowed && on; }
    bool isSimulationOn() const { return m_simulationOn; }
    void setSimulationOn(bool on) { m_simulationOn = m_simulationAllowed && on; }
    bool isHiddenInHouseLayout() const { return m_hiddenInHouseLayout; }
    void setHiddenInHouseLayout(bool on) { m_hiddenInHouseLayout = on; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool on) { m_expanded = on; }
    bool isDynamicIo() const { return m_dynamicIo; }
    void setDynamicIo(bool on) { m_dynamicIo = on; }

    // --- placement
    MyRoomObject *getRoom() const { return m_room; }
    void setRoom(MyRoomObject *room) { m_room = room; }
    quint16 getConso() const { return m_conso; }
    void setConso(quint16 conso) { m_conso = conso; }

    // --- extra value, runtime
    int getExtraValue() const { return m_extraValue; }
    void setExtraValue(const int &value) { m_extraValue = value; }
    bool isStatusReceived() const { return m_statusReceived; }
    void setStatusReceived(const bool &on) { m_statusReceived = on; }
    int getDetectionOrder() const { return m_detectionOrder; }
    void setDetectionOrder(const int &order) { m_detectionOrder = order; }
    void resetDetectionOrder() { m_detectionOrder = -1; }

    // --- voice assistant
    // The embedded record, which the dialogs edit in place.
    MyParamVoiceControl *getParamVoiceControl() { return &m_voiceControl; }
    const MyParamVoiceControl *getParamVoiceControl() const { return &m_voiceControl; }
    void setParamVoiceControl(const MyParamVoiceControl &v) { m_voiceControl = v; }

    // --- conditions
    QHash<QString, int> getConditionActions() const { return m_conditionActions; }

    // --- links
    int getNumberOfLink() const { return m_links.size(); }
    bool hasLink() const { return !m_links.isEmpty(); }
    QBaseLink *getLink(int index) const;
    QList<QBaseLink *> getLinkList() const { return m_links; }
    QList<QBaseLink *> &linkList() { return m_links; }
    QBaseLink *getFirstLinkUsingIo(QBaseIo *io) const;
    bool hasConditionOnIo(QBaseIo *io) const;
    QList<QBaseLink *> getLinksWithConditionOnIo(QBaseIo *io) const;
    QList<QBaseLink *> getLinksWithOutputIo(QBaseIo *io) const;
    QList<QBaseLink *> getLinksWithOutputMemo(QMemoObj *memo) const;
    QList<QBaseLink *> getLinksWithOutputVariable(QVarObj *variable) const;
    QList<QBaseLink *> getLinksWithOutputAmbScene(QAmbScene *scene) const;
    QList<QBaseLink *> getLinksWithOutputZone(QZoneObj *zone) const;
    QList<QBaseLink *> getLinksWithOutputCloudNotif(MyCloudNotificationObj *notif) const;

    bool addLink(QBaseLink *link, bool reorder);
    bool addOnChangeLink(QBaseLink *link, bool reorder);
    // Puts the links into the order of their legacy chains. The file reader
    // adds a whole IO's links without reordering and calls this once after
    // the last one: the result is the same as reordering after every link.
    void reorderLinks();
    bool deleteLink(int index);
    bool deleteLink(QBaseLink *link);
    QBaseLink *takeLink(QBaseLink *link);
    QList<QBaseLink *> takeLinks();
    void takeOverLinks(const QList<QBaseLink *> &links);
    void addLinks(const QList<QBaseLink *> &links) { takeOverLinks(links); }
    void deleteAllLinks();
    bool moveLink(QBaseLink *link, QBaseLink *before);

    // --- followers
    bool isFollower() const { return m_followed.getType() != MyAbstractObject::KindNone; }
    MyAbstractObject getFollowedObject() const { return m_followed; }
    void clearFollowedObject() { m_followed.clear(); }
    bool setFollowedObject(const MyAbstractObject &object);
    bool setFollowedIo(QBaseIo *io);
    bool setFollowedMemo(QMemoObj *memo);
    QBaseIo *getFirstFollowableIoinLink() const;
    QString getFollowDescription(bool hex, bool byNumber) const;
    QString getFollowIcon(bool useStatus) const;

    // --- on-change
    bool getOnChangeStatus() const { return m_onChangeAllowed && m_onChangeStatus; }
    void setOnChangeStatus(bool on);
    bool ioIsOnChangeItems(QBaseIo *io) const;

protected:
    // Offers the condition actions of the list, as `MyCondition` words them
    // for an IO of `typeIo`, beside those already offered (a later equal text
    // in place of an earlier one). An IO that offers none yet shares the
    // table of its kind.
    void addConditionActions(std::initializer_list<MyCondition::EnumConditionAction> actions, int typeIo);
    // The name as the warnings show it.
    QString quotedName() const;
    // The qint32 version that starts a class's own stream record. After a
    // failed read: the class's warning and false.
    bool readStreamVersion(QDataStream &s, const char *className, qint32 &version) const;
    // A version the class does not read: its warning, and the stream marked
    // corrupt, since the record's bytes stay unread.
    void refuseStreamVersion(QDataStream &s, const char *className, qint32 version) const;

    QBaseParam *m_param = nullptr;
    int m_paramTableOv2 = 255;
    QBaseIoDefs::TypeIo m_typeIo = QBaseIoDefs::TypeUnknown;
    int m_ioSubType = 0;
    bool m_displayable = true;
    bool m_memoAllowed = true;
    bool m_simulationAllowed = true;
    bool m_restoreAllowed = true;
    bool m_conditionAllowed = true;
    bool m_sceneAllowed = true;
    bool m_restoreOn = false;
    bool m_hiddenInHouseLayout = false;
    bool m_simulationOn = false;
    bool m_expanded = false;
    bool m_canFollow = false;
    bool m_autoFollow = false;
    bool m_onChangeAllowed = false;
    bool m_onChangeStatus = false;
    bool m_dynamicIo = false;
    QBaseModule *m_parentModule = nullptr;
    int m_extraValue = 0;
    QString m_iconOn;
    QString m_iconOnPattern;
    QString m_iconOff;
    int m_paramType = 0;
    int m_ov2Offset = 0;
    quint16 m_images[kStateCount] = {0, 0, 0, 0};
    QString m_imgOkvo05;
    qint32 m_dbImageIds[kStateCount] = {0, 0, 0, 0};
    quint16 m_conso = 0;
    quint8 m_ioIndex = 0;
    quint16 m_moduleOv2Offset = 0;
    int m_ov2Type = 0;
    QString m_name;
    MyRoomObject *m_room = nullptr;
    QList<QBaseLink *> m_links;
    MyAbstractObject m_followed;
    QHash<QString, int> m_conditionActions;
    bool m_statusReceived = false;
    MyParamVoiceControl m_voiceControl;
    int m_detectionOrder = -1;

private:
    // the containers and the installation's changes free the IOs they hold
    friend class QBaseModule;
    friend class MyOifManager;
    friend class MyOifChanges;
    Q_DISABLE_COPY(QBaseIo)
    // the installation lists the IO itself (a variable)
    bool m_listedByTheInstallation = false;
    static void noteLayoutChange() { s_layoutStamp.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<quint32> s_layoutStamp{0};
};

#endif // QBASEIO_H
