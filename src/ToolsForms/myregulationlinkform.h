#ifndef MYREGULATIONLINKFORM_H
#define MYREGULATIONLINKFORM_H

#include <QDialog>
#include <QList>
#include <functional>

#include "LinkObj/mycondition.h"

class MyOifManager;
class QRegulationLink;
class UserPrompts;

namespace Ui {
class MyRegulationLinkForm;
}

// Edits one regulation link from a temperature sensor to what heats or cools:
// on/off, proportional or fan-coil regulation, heating and/or cooling, the
// proportional presets, the offset, the inverted output and the conditions.
// It works on its controls and a copy of the conditions and writes the link
// only on OK.
class MyRegulationLinkForm : public QDialog
{
    Q_OBJECT
public:
    struct Preset {
        float negativeDelta;
        float positiveDelta;
        quint16 periodSeconds;
    };
    static constexpr Preset kFast{1.0f, 0.5f, 300};
    static constexpr Preset kMedium{1.5f, 1.0f, 600};
    static constexpr Preset kSlow{2.0f, 1.5f, 1200};

    // `prompts` answers the boxes (real boxes when null); `runDialog` runs the
    // condition editor and the sensor window (exec when empty).
    MyRegulationLinkForm(QWidget *parent, QRegulationLink *link, MyOifManager *oif, UserPrompts *prompts = nullptr,
                         std::function<int(QDialog *)> runDialog = {});
    ~MyRegulationLinkForm() override;

    const QList<MyCondition> &workingConditions() const { return m_conditions; }

public slots:
    void on_radioButtonProportional_toggled(bool checked);
    void on_radioButtonOnOff_toggled(bool checked);
    void on_radioButtonFast_toggled(bool checked);
    void on_radioButtonMedium_toggled(bool checked);
    void on_radioButtonSlow_toggled(bool checked);
    void on_radioButtonUser_toggled(bool checked);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_tableCondition_customContextMenuRequested(const QPoint &pos);
    void cb_addConditionToForm();
    void cb_deleteCondition();
    void on_pushButtonEditSensor_clicked();

private:
    bool hasReadableOutput();
    void showActionOf(int action);
    void recognisePreset();
    void applyPreset(const Preset &preset);
    void checkSensorProfiles();
    QStringList writtenOtherwise() const;
    void refreshConditionTable();
    int runChild(QDialog *dialog);
    void refuse(const QString &text);

    Ui::MyRegulationLinkForm *ui;
    QRegulationLink *m_link = nullptr;
    MyOifManager *m_oif = nullptr;
    UserPrompts *m_prompts = nullptr;
    std::function<int(QDialog *)> m_runDialog;
    QList<MyCondition> m_conditions;
    // the controls show the link: from now on a missing profile unchecks
    bool m_opened = false;
    bool m_stored = false;
};

#endif // MYREGULATIONLINKFORM_H
