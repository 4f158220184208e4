/*
 * Ties one temperature sensor to one output and holds the regulation settings between them.
 * m_outputType names the output kind and should match the one output pointer that is set, because
 * the file-related getters choose by it while duplicateLink goes by the pointers. Settings are
 * plain values changed through setters, of which only setAction checks its argument. Two record
 * methods convert the period and deltas to and from a record of their own, separate from the
 * link's main one.
 */
#ifndef QREGULATIONLINK_H
#define QREGULATIONLINK_H

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include "LinkObj/mycondition.h"
#include "ParamObj/qbaseparam.h"

class MyOifManager;
class QBaseIo;
class QMemoObj;
class QTempIo;
class QVarObj;
class QVarSysObj;

// Regulation record of OV2 table 12, chained from its sensor's record.
OV2_DECLARE_RECORD(TLinkTemperature, 40)

// A rule that drives an output (IO, memo, variable or system variable) from a
// temperature sensor: on/off, proportional or fan regulation for heating,
// cooling or both, with its deltas, period, offset and conditions. Owned by
// the sensor; it owns its conditions, not its ends.
class QRegulationLink : public QObject
{
    Q_OBJECT
public:
    // The values are the link's own and differ from the OV2 codes that ov2_getOutputType returns.
    enum OutputType { OutputIo = 1, OutputMemo = 3, OutputVariable = 5, OutputVarSys = 8 };
    // setAction accepts these values except RegulationNone, which is what it falls back to. A new
    // value must be added to its switch and to getRegulationTypeText.
    enum RegulationType {
        RegulationNone = 0,
        RegulationDirect = 8,
        RegulationInverted = 9,
        RegulationProportionalDirect = 50,
        RegulationProportionalInverted = 51,
        RegulationFan = 52,
        RegulationMixed = 85,
        RegulationMixedProportional = 86
    };
    static constexpr int kRecordTable = 12;
    static constexpr int kParamTable = 13;

    // A new link from a drop on the sensor.
    QRegulationLink(MyOifManager *oif, QTempIo *sensor, QBaseIo *output);
    QRegulationLink(MyOifManager *oif, QTempIo *sensor, QMemoObj *output);
    QRegulationLink(MyOifManager *oif, QTempIo *sensor, QVarObj *output);
    QRegulationLink(MyOifManager *oif, QTempIo *sensor, QVarSysObj *output);
    // A link read from the file; the reader sets its fields afterwards.
    QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor, QBaseIo *output);
    QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor, QMemoObj *output);
    QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor, QVarObj *output);
    QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor,
                    QVarSysObj *output);
    // Copies; a null sensor or output keeps the source's.
    QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QBaseIo *output);
    QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QMemoObj *output);
    QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QVarObj *output);
    QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QVarSysObj *output);
    ~QRegulationLink() override;

    // The caller receives a new object to own, or null if no output is set. A null sensor keeps
    // the current one.
    virtual QRegulationLink *duplicateLink(QTempIo *sensor) const;

    void setAction(int action);
    int getAction() const { return m_action; }
    float getPositiveDelta() const { return m_positiveDelta; }
    void setPositiveDelta(float v) { m_positiveDelta = v; }
    float getNegativeDelta() const { return m_negativeDelta; }
    void setNegativeDelta(float v) { m_negativeDelta = v; }
    quint16 getPeriod() const { return m_period; }
    void setPeriod(const quint16 &seconds) { m_period = seconds; }
    float getTemperatureOffset() const { return m_temperatureOffset; }
    void setTemperatureOffset(float v) { m_temperatureOffset = v; }
    // Another name for the temperature offset; both pairs work on the same field.
    float getRegulationOffset() const { return getTemperatureOffset(); }
    void setRegulationOffset(float v) { setTemperatureOffset(v); }
    bool isInvertOutput() const { return m_invertOutput; }
    void setInvertOutput(bool on) { m_invertOutput = on; }

    QTempIo *getInputIo() const { return m_sensor; }
    QBaseIo *getOutputIo() const { return m_outputIo; }
    QVarObj *getOutputVariable() const { return m_outputVariable; }
    QVarSysObj *getOutputVarSys() const { return m_outputVarSys; }
    QMemoObj *getOutputMemo() const { return m_outputMemo; }
    int getOutputType() const { return m_outputType; }

    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    int getNextLinkOffset() const { return m_nextLinkOffset; }
    void setNextLinkOffset(int offset) { m_nextLinkOffset = offset; }
    int ov2_getInputType() const { return 2; }
    int ov2_getOutputType() const;
    int getInputOv2Offset() const;
    // Gives 0 when the output of the current kind is null; getInputOv2Offset does the same for the
    // sensor.
    int getOutputOv2Offset() const;

    // Signed bus temperature; false (and 0, 0) outside -127..127.
    static bool setSignedTempValue(float t, quint8 &b0, quint8 &b1);
    // Turns the two bytes made by setSignedTempValue back into degrees.
    static float getSignedTempValue(quint8 b0, quint8 b1);
    // The table-13 record of the proportional parameters.
    bool fillRegulationParamRecord(SData16 *record) const;
    bool setFromRegulationParamRecord(const SData16 *record);

    static QString getRegulationTypeText(int action);
    QString getRegulationTypeText() const { return getRegulationTypeText(m_action); }
    QString getDescription(bool hex, bool byNumber) const;
    QString getNodeIcon(bool useStatus) const;

    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo);
    void replaceIoInConditions(QBaseIo *oldIo, QBaseIo *newIo);

    int getNumberOfCondition() const { return m_conditions.size(); }
    // Null outside the list.
    const MyCondition *getConditionAt(int index) const;
    MyCondition *getCondition(int index);
    int addCondition(const MyCondition &condition);
    void clearConditions() { m_conditions.clear(); }
    // A copy, so changing it has no effect on the link until it is passed to setConditionList.
    QList<MyCondition> getConditionList() const { return m_conditions; }
    void setConditionList(const QList<MyCondition> &conditions) { m_conditions = conditions; }
    bool areAllConditionsMet() const;
    QString getConditionsHtml(bool withStatus) const;

private:
    QRegulationLink(MyOifManager *oif, QTempIo *sensor, int outputType);
    // Base step of the copies: it leaves the source's output in place for the public overloads to
    // replace.
    QRegulationLink(const QRegulationLink &source, QTempIo *sensor);
    bool sameLegacyType(QBaseIo *oldIo, QBaseIo *newIo) const;
    void startFromRecord(const TLinkTemperature *record, int ov2Offset);

    // The ends are borrowed, so whoever deletes a sensor or output must see that no link still
    // points at it.
    QTempIo *m_sensor = nullptr;
    QBaseIo *m_outputIo = nullptr;
    QVarObj *m_outputVariable = nullptr;
    QVarSysObj *m_outputVarSys = nullptr;
    QMemoObj *m_outputMemo = nullptr;
    MyOifManager *m_oif = nullptr;
    QList<MyCondition> m_conditions;
    int m_action = RegulationNone;
    // Set by the constructors and not changed later; 0 matches no OutputType.
    int m_outputType = 0;
    // The setters keep the sign of a delta, but the record receives only its magnitude.
    float m_positiveDelta = 0.5f;
    float m_negativeDelta = 1.0f;
    float m_temperatureOffset = 0.0f;
    int m_ov2Offset = 0;
    // Stays -1 until setNextLinkOffset gives the position of the next record in the chain.
    int m_nextLinkOffset = -1;
    // In seconds, at most 65535, which fits the two bytes the parameter record has for it.
    quint16 m_period = 300;
    bool m_invertOutput = false;
};

#endif // QREGULATIONLINK_H
