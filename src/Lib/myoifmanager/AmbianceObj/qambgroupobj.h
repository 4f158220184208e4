#ifndef QAMBGROUPOBJ_H
#define QAMBGROUPOBJ_H

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "ParamObj/qbaseparam.h"

class QAmbScene;
class QBaseIo;
class QTextCodec;

// Record of the "AmbianceGroup" table (table 25, 80 bytes).
class SAmbianceGroup : public QOv2Record
{
public:
    static constexpr int kSize = 80;
    static constexpr int kFlags = 4;
    static constexpr int kName = 16;
    static constexpr int kNameWidth = 64;
    SAmbianceGroup() : QOv2Record(kSize) {}
};

// An atmosphere: a set of output IOs and the scenes defined over exactly that
// set. Owns its scenes; refers to its IOs.
class QAmbGroupObj
{
    Q_DECLARE_TR_FUNCTIONS(QAmbGroupObj)
public:
    static constexpr quint8 kExpandedBit = 0x80;

    QAmbGroupObj();
    QAmbGroupObj(SAmbianceGroup *record, const QTextCodec *codec);
    virtual ~QAmbGroupObj();
    virtual QString getNodeIcon(bool withState) const;

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    quint8 getFlags() const { return m_flags; }
    bool isExpanded() const { return m_flags & kExpandedBit; }
    void setExpanded(bool on);

    int getNumberOfScene() const { return m_scenes.size(); }
    QAmbScene *getScene(int index) const;
    const QList<QAmbScene *> &getSceneList() const { return m_scenes; }

    int getNumberOfIo() const { return m_ios.size(); }
    QBaseIo *getIo(int index) const;
    const QList<QBaseIo *> &getIoList() const { return m_ios; }
    bool hasIo(QBaseIo *io) const { return m_ios.contains(io); }
    bool containsIo(QBaseIo *io) const { return hasIo(io); }

    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }

    int addScene(QAmbScene *scene);
    QAmbScene *addNewScene();
    bool deleteScene(QAmbScene *scene);

    void addIo(QBaseIo *io);
    bool removeIo(int index);
    bool removeIoOccurrences(QBaseIo *io);
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo);

private:
    Q_DISABLE_COPY(QAmbGroupObj)

    QList<QAmbScene *> m_scenes;
    QList<QBaseIo *> m_ios;
    quint8 m_flags = 0;
    QString m_name;
    int m_ov2Offset = 0;
};

#endif // QAMBGROUPOBJ_H
