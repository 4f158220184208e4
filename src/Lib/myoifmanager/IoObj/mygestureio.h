#ifndef MYGESTUREIO_H
#define MYGESTUREIO_H

#include <QList>
#include <QMap>
#include <QPair>

#include "IoObj/qbaseio.h"
#include "Tools/myovenum.h"

// The gesture sensor of a touch screen: the last hand movement reported,
// an input event for links; no state to show, no condition.
class MyGestureIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyGestureIo)
public:
    MyGestureIo(QBaseModule *parent, quint8 ioIndex);

    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    // Every report is an event, the same gesture again included: true.
    bool setGesture(const MyOvEnum::GestureType &gesture);
    MyOvEnum::GestureType getGesture() const { return m_gesture; }

    static QMap<QString, MyOvEnum::GestureType> getGestureTexts();
    static QList<QPair<QString, MyOvEnum::GestureType>> getSelectableGestures();

private:
    MyOvEnum::GestureType m_gesture = MyOvEnum::GestureType(0);

protected:
    ~MyGestureIo() override;
};

#endif // MYGESTUREIO_H
