#ifndef QTRIELECMODULE_H
#define QTRIELECMODULE_H

#include "ModuleObj/myelecmetermodule.h"

// The three-phase energy meter OWUNOSAX01; its wiring selects the measures
// its IO takes.
class QTriElecModule : public MyElecMeterModule
{
    Q_DECLARE_TR_FUNCTIONS(QTriElecModule)
public:
    QTriElecModule(const TModule *record, const QTextCodec *codec);
    QTriElecModule(quint32 serial, QVersionNumber version);

    int getWiring() const { return m_wiring; }
    void setWiring(int wiring);
    static bool isValidWiring(int wiring);
    static int updateFlagsOfWiring(int wiring);

    MyStatusData getStatusData(const quint32 &kind) const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/TriElecAIco"); }

protected:
    const char *className() const override { return "QTriElecModule"; }
    void readWiring(quint8 wiring) override;
    quint8 wiringByte() const override { return quint8(m_wiring); }
    bool hasWiring() const override { return true; }

private:
    void createIos();

    int m_wiring = 12;

protected:
    ~QTriElecModule() override = default;
};

#endif // QTRIELECMODULE_H
