#ifndef QVIDEOIO_H
#define QVIDEOIO_H

#include <QCoreApplication>

#include "IoObj/qbaseio.h"

// The video popup of a touch screen: shows a door station's stream and takes
// its calls. Its only datum is the popup state the screen reports (bits of
// MyOvEnum::DoorStationStatus); no editor that picks IOs offers it.
class QVideoIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QVideoIo)
public:
    QVideoIo(QBaseModule *module, quint8 index);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    // Storing a state always counts as a change.
    bool setPopupState(const quint32 &state);
    quint32 getPopupState() const { return m_popupState; }
    // The touch screens' status names for the same state.
    bool setStatus(const quint32 &state) { return setPopupState(state); }
    quint32 getStatus() const { return m_popupState; }

private:
    quint32 m_popupState = 0;

protected:
    ~QVideoIo() override;
};

#endif // QVIDEOIO_H
