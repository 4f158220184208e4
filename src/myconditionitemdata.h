#ifndef MYCONDITIONITEMDATA_H
#define MYCONDITIONITEMDATA_H

#include <QHash>
#include <QWidget>

class MyCondition;
class QAmbScene;
class QBaseIo;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QMemoObj;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QVBoxLayout;
class QVarObj;
class QVarSysObj;

// The editor of one condition row: it owns its condition, shows the actions
// the tested object offers and the value widgets that suit the object and
// the chosen action, and writes those values back on request. The dialog
// puts the object widget, the editor itself and the settings widget into
// the three columns of its table.
class MyConditionItemData : public QWidget {
    Q_OBJECT
public:
    MyConditionItemData(QWidget *parent, QBaseIo *io, int row);
    MyConditionItemData(QWidget *parent, QMemoObj *memo, int row);
    MyConditionItemData(QWidget *parent, QVarObj *variable, int row);
    MyConditionItemData(QWidget *parent, QVarSysObj *variable, int row);
    MyConditionItemData(QWidget *parent, QAmbScene *scene, int row);
    // Kind code 5: a clock condition, "After" 00:00 on every day.
    MyConditionItemData(QWidget *parent, quint8 kind, int row);
    // A row on the same object as an existing condition, with its action and
    // data; not valid when that object is gone.
    MyConditionItemData(QWidget *parent, const MyCondition *existing, int row);
    ~MyConditionItemData() override;

    bool isValid() const { return m_valid; }
    MyCondition *getConditionItem();
    QString getObjectText() const;
    QWidget *getObjectWidget() const { return m_objectWidget; }
    QWidget *getSettingsWidget() const { return m_settingsWidget; }
    int getCurrentAction() const;
    void orderBetweenValues();
    // A clock time the condition holds unset shows as 00:00: with `keep`
    // (the editor left untouched) the read-back leaves such a condition as
    // it came; otherwise it takes the time as shown.
    void keepUnsetTimes(bool keep) { m_keepUnsetTimes = keep; }

    static QString getTemperatureModeText(int mode);
    static QString getRegulationModeText(int mode);
    // The group actions by group kind; empty for groups a count cannot test.
    static QHash<QString, int> buildGroupActions(int memoType);

    // The value widgets, for the dialog's checks and for tests.
    QComboBox *actionCombo() const { return m_actionCombo; }
    QSpinBox *firstValue() const { return m_value1; }
    QSpinBox *secondValue() const { return m_value2; }
    QDoubleSpinBox *firstRealValue() const { return m_real1; }
    QDoubleSpinBox *secondRealValue() const { return m_real2; }
    QComboBox *choiceCombo() const { return m_choiceCombo; }
    QComboBox *modeCombo() const { return m_modeCombo; }
    QComboBox *regulationModeCombo() const { return m_regulationCombo; }
    QTimeEdit *fromTime() const { return m_fromTime; }
    QTimeEdit *toTime() const { return m_toTime; }
    QCheckBox *dayBox(int index) const { return index >= 0 && index < 7 ? m_days[index] : nullptr; }
    QCheckBox *dayFromBox() const { return m_dayFromBox; }
    QCheckBox *monthFromBox() const { return m_monthFromBox; }
    QRadioButton *angleButton() const { return m_angleButton; }
    QRadioButton *speedButton() const { return m_speedButton; }

signals:
    void geometryChanged(int row, int h);

public slots:
    void currentComboChanged(int index);
    void checkBoxDayChanged(int state);
    void checkBoxMonthChanged(int state);
    void cb_itemSpinboxValueChanged(int value);
    void cb_itemSpinboxBtwValueChanged(int value);
    void cb_itemRbKnotsClicked(bool checked);

private:
    void init(int kind, int row);
    void selectFirstAction();
    void buildWidgets();
    void fillActionList();
    void buildClockSettings();
    void buildGroupSettings();
    void buildVariableSettings();
    void buildIoSettings();
    void ioActionChanged(int action);
    void readIoBack(int action);
    void dateBoxChanged(QCheckBox *changed, QCheckBox *other, QSpinBox *a, QSpinBox *b);
    QSpinBox *makeValue(int min, int max, int value, int maxWidth, const QString &suffix = QString());
    QDoubleSpinBox *makeReal(double min, double max, const QString &suffix);
    void addNoSettings();
    QVarObj *testedVariable() const;
    int layoutHeight() const;
    void fillDmxCombo();
    void selectTemperatureModeFilter(int mode);
    quint8 &data(int i);

    bool m_valid = true;
    bool m_keepUnsetTimes = false;
    QHash<QString, int> m_actions;
    QComboBox *m_actionCombo = nullptr;
    QComboBox *m_modeCombo = nullptr;
    QComboBox *m_regulationCombo = nullptr;
    QHBoxLayout *m_conditionLayout = nullptr;
    QHBoxLayout *m_settingsLayout = nullptr;
    QSpinBox *m_value1 = nullptr;
    QSpinBox *m_value2 = nullptr;
    QDoubleSpinBox *m_real1 = nullptr;
    QDoubleSpinBox *m_real2 = nullptr;
    QComboBox *m_choiceCombo = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    int m_kind = 0;
    QWidget *m_settingsWidget = nullptr;
    QLabel *m_objectTextLabel = nullptr;
    QLabel *m_objectIconLabel = nullptr;
    QWidget *m_objectWidget = nullptr;
    QVBoxLayout *m_clockLayout = nullptr;
    QTimeEdit *m_fromTime = nullptr;
    QTimeEdit *m_toTime = nullptr;
    QCheckBox *m_days[7] = {};
    QCheckBox *m_dayFromBox = nullptr;
    QCheckBox *m_monthFromBox = nullptr;
    QSpinBox *m_dayFrom = nullptr;
    QSpinBox *m_monthFrom = nullptr;
    QSpinBox *m_dayTo = nullptr;
    QSpinBox *m_monthTo = nullptr;
    QLabel *m_dayToLabel = nullptr;
    QLabel *m_monthToLabel = nullptr;
    QRadioButton *m_speedButton = nullptr;
    QRadioButton *m_angleButton = nullptr;
    int m_row = 0;
    MyCondition *m_condition = nullptr;
};

#endif // MYCONDITIONITEMDATA_H
