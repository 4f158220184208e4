#ifndef LINKFORM_H
#define LINKFORM_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QTime>

#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselinkdefs.h"
#include "Widgets/untouched.h"

class LinkFormPrompts;
class MyCloudNotificationObj;
class MyOifManager;
class QAbstractButton;
class QAbstractSpinBox;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QCameraObj;
class QCheckBox;
class QColorShape;
class QComboBox;
class QDmxIo;
class QDoubleSpinBox;
class QHorlObj;
class QLabel;
class QMemoObj;
class QMouseEvent;
class QPeriodicObj;
class QRadioButton;
class QSpinBox;
class QTableWidgetItem;
class QVarObj;
class QVarSysObj;
class QZoneObj;

namespace Ui {
class link_form;
}

// The link editor: the input event, the command among those the output
// offers, the command's values on the option pages, the delay and the
// conditions of one link. Nothing reaches the link before OK, and OK writes
// only once every check has passed, so a refused OK or Cancel leaves the
// link and the objects around it as they were.
class link_form : public QDialog {
    Q_OBJECT
public:
    // The page indexes of the form.
    enum Page {
        PageInput = 0, PageOutput, PageCondition, PageDelay, PageTempo, PageDimmer, PageVolet, PagePulseVolet,
        PageIr, PageSpeed, PageValue, PageText, PageSetpoint, PageMode, PageRegulation, PageSpeedLoop, PagePulse,
        PageColor, PageBlink, PageCamera, PageDmx, PageFrequency, PageStation, PageKyb02, PageCount
    };

    link_form(QWidget *parent, QBaseLink *link, MyOifManager *installation, LinkFormPrompts *prompts = nullptr);
    ~link_form() override;

    QBaseLink *getLink() const { return m_link; }
    Ui::link_form *form() const { return ui; }
    const QList<MyCondition> &conditions() const { return m_conditions; }
    QBaseLinkDefs::EnumCommand currentAction() const { return m_currentAction; }
    QWidget *page(int index) const { return m_tabPages.value(index); }
    // The input box's widgets (null when the input kind has none).
    QRadioButton *shortPushButton() const { return m_rbShortPush; }
    QRadioButton *longPushButton() const { return m_rbLongPush; }
    QCheckBox *endOfPushBox() const { return m_chkEndOfPush; }
    QCheckBox *handleLongPushBox() const { return m_chkHandleLongPush; }
    QComboBox *irKeyCombo() const { return m_cbIrKey; }
    QComboBox *inputTextCombo() const { return m_cbInputText; }
    QComboBox *accessCardCombo() const { return m_cbAccessCard; }
    QComboBox *gestureCombo() const { return m_cbGesture; }
    QComboBox *analogFunctionCombo() const { return m_cbFunction; }
    QRadioButton *thresholdButton(int event) const;
    QDoubleSpinBox *firstRealValue() const { return m_dsbValue1; }
    QDoubleSpinBox *secondRealValue() const { return m_dsbValue2; }
    QSpinBox *firstLux() const { return m_sbLux1; }
    QSpinBox *secondLux() const { return m_sbLux2; }
    QComboBox *firstLevel() const { return m_cbValue1; }
    QComboBox *secondLevel() const { return m_cbValue2; }
    QRadioButton *onChangeButton(int event) const;

    void checkAppui(QBaseLinkDefs::EnumCommand cmd);
    void handleTabs(QBaseLinkDefs::EnumCommand cmd);
    void fillConditionTable();
    QRadioButton *getActionButton(int index) const;
    QCheckBox *getDmxChannelCheckBox(int index) const;
    QSpinBox *getDmxChannelSpinBox(int index) const;

public slots:
    void on_actionButton1_clicked();
    void on_actionButton2_clicked();
    void on_actionButton3_clicked();
    void on_actionButton4_clicked();
    void on_actionButton5_clicked();
    void on_actionButton6_clicked();
    void on_actionButton7_clicked();
    void on_actionButton8_clicked();
    void on_actionButton9_clicked();
    void on_actionButton10_clicked();
    void on_actionButton11_clicked();
    void on_actionButton12_clicked();
    void on_actionButton13_clicked();
    void on_actionButton14_clicked();
    void on_actionButton15_clicked();
    void on_actionButton16_clicked();
    void on_tableCondition_customContextMenuRequested(const QPoint &pos);
    void on_tableCondition_itemDoubleClicked(QTableWidgetItem *item);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_checkBoxDaliBroadcast_toggled(bool checked);
    void on_comboBoxTimeRaise_currentIndexChanged(int index);
    void on_comboBoxPeriod_currentIndexChanged(int index);
    void on_pushButtonModifyColor_clicked();
    void on_pushButtonPhoneContactList_clicked();
    void on_cbRgbValue_clicked();
    void on_cbWhiteChannel_clicked();
    void on_cbColor_clicked();
    void on_pbColorKyb02_clicked();
    void cb_InputGroup_clicked();
    void cb_IrKeyChanged();
    void cb_RbShortPush_clicked();
    void cb_RadioAnalog_clicked(bool checked);
    void cb_RadioWind_clicked(bool checked);
    void selectedColorPbl_clicked(QColorShape *shape, QMouseEvent *event);
    void selectedColorPbr_clicked(QColorShape *shape, QMouseEvent *event);
    void AddConditionToForm();
    void DeleteCondition();

private:
    // construction
    bool resolveInput();
    bool resolveOutput();
    void CreateFirstTab();
    void fillInfoPage(QWidget *page, const QList<QPair<QString, QString>> &rows);
    QList<QPair<QString, QString>> ioRows(QBaseIo *io) const;
    QList<QPair<QString, QString>> clockRows() const;
    void fillTimerCombos();
    void fillSpeedCombo();
    void createTabType();
    void fillDaliFadeCombo(QComboBox *combo);
    void applyDaliBroadcast(bool on);
    void failOpening(const char *slot);

    // input box (linkform_input.cpp)
    bool handleInputType();
    void handleOnChangeInputTab();
    bool setupTextInput();
    bool setupIrInput();
    bool setupMotionInput();
    bool setupThresholdInput();
    void setupAccessInput();
    void setupGestureInput();
    bool setupPushInput();
    void showPushEvent(int event);
    static QString pushEventName(int event);
    void sayOpeningChanges();
    void addDoorStationWarning();

    // actions and values (linkform_actions.cpp)
    bool enableActions();
    void fitToScreen();
    bool prepareOutput(bool *dimmerLike);
    void prepareStations();
    bool prepareIrCodes();
    bool prepareDmxChannels(QBaseIo *io);
    void prepareCameras(QBaseIo *video);
    bool showCommandValues(bool dimmerLike);
    bool showDmxValues(int cmd);
    bool showCameraValues();
    void fillAnalogFunctions(QComboBox *combo);
    // The analog function editor, from the button beside the function
    // choice; the choice then follows the function current in the editor.
    void editAnalogFunctions();

    // pages (linkform_tabs.cpp)
    void insertPage(int index, const QString &title);
    bool handleDmxTabs(int cmd);
    void applySingleChannelForm();
    void applyColorCycleLayout();
    bool isKyb02output();
    bool isRgbwOutput() const;
    bool hasCheckedDmxChannel() const;
    QDmxIo *outputDmxIo(bool warn) const;
    void setDmxSpinBoxVisible(bool on);
    void setDmxCheckBoxEnable(bool on);
    QBaseIo *outputOrFirstMemoIo() const;

    // OK (linkform_save.cpp)
    bool checkLinkIntegrity();
    bool checkSave();
    bool checkInputSave();
    bool checkCommandSave();
    bool checkDmxSave();
    void saveAction();
    void saveInput();
    void saveCommand();
    void saveDmx();
    bool saveDelay();
    void saveOnChangeEvent();
    bool getGestureInputData(bool write);
    int pushEvent() const;
    QStringList openingNotes() const;
    // the long push box, the command or the input changed since opening
    bool longPushEdited() const;
    quint8 kyb02ChannelMask(bool *ok);
    void refuse(QWidget *focus, const QString &text);
    // The checks of OK; a refusal always shows a box.
    bool checkBeforeSave();
    bool textTooLong(QComboBox *combo);
    int effectiveCommand() const;

    Ui::link_form *ui;
    LinkFormPrompts *m_prompts = nullptr;
    QBaseLink *m_link = nullptr;
    MyOifManager *m_oifManager = nullptr;
    QBaseIo *m_inputIo = nullptr;
    QHorlObj *m_inputClock = nullptr;
    QPeriodicObj *m_inputPeriodic = nullptr;
    QBaseIo *m_outputIo = nullptr;
    QMemoObj *m_outputMemo = nullptr;
    QAmbScene *m_outputScene = nullptr;
    QVarObj *m_outputVariable = nullptr;
    QZoneObj *m_outputZone = nullptr;
    QVarSysObj *m_outputVarSys = nullptr;
    MyCloudNotificationObj *m_outputNotif = nullptr;
    QList<QWidget *> m_tabPages;
    QList<QString> m_pageTitles;
    QList<MyCondition> m_conditions;
    QBaseLinkDefs::EnumCommand m_currentAction = QBaseLinkDefs::EnumCommand(0);
    QBaseLinkDefs::EnumCommand m_previousAction = QBaseLinkDefs::EnumCommand(0);
    QBaseLinkDefs::EnumCommand m_actions[16] = {};
    QRadioButton *m_rbShortPush = nullptr;
    QRadioButton *m_rbLongPush = nullptr;
    QCheckBox *m_chkEndOfPush = nullptr;
    QCheckBox *m_chkHandleLongPush = nullptr;
    QComboBox *m_cbIrKey = nullptr;
    QRadioButton *m_rbOnChangeOn = nullptr;
    QRadioButton *m_rbOnChangeOff = nullptr;
    QRadioButton *m_rbOnChangeState = nullptr;
    QComboBox *m_cbGesture = nullptr;
    QLabel *m_lbGesture = nullptr;
    QComboBox *m_cbInputText = nullptr;
    QRadioButton *m_rbAbove = nullptr;
    QRadioButton *m_rbUnder = nullptr;
    QRadioButton *m_rbEqual = nullptr;
    QRadioButton *m_rbBetween = nullptr;
    QRadioButton *m_rbFunction = nullptr;
    QLabel *m_lbFrom = nullptr;
    QLabel *m_lbTo = nullptr;
    QComboBox *m_cbValue1 = nullptr;
    QComboBox *m_cbValue2 = nullptr;
    QDoubleSpinBox *m_dsbValue1 = nullptr;
    QDoubleSpinBox *m_dsbValue2 = nullptr;
    QSpinBox *m_sbLux1 = nullptr;
    QSpinBox *m_sbLux2 = nullptr;
    QRadioButton *m_rbWindSpeed = nullptr;
    QRadioButton *m_rbWindAngle = nullptr;
    QComboBox *m_cbAccessCard = nullptr;
    QComboBox *m_cbFunction = nullptr;
    QMap<QString, int> m_blinkTimes;
    QMap<QString, int> m_fanSpeeds;
    bool m_daliDimmerTab = false;
    bool m_daliTimerTab = false;
    QDmxIo *m_kyb02Io = nullptr;
    QList<QCameraObj *> m_cameras;
    // The event forced by opening a push link on an input that only knows
    // end of push: kept here and written on OK.
    int m_openingEvent = -1;
    // The link's command at opening, and the installer's edits of its timer
    // box: a timer the box cannot show (0 s, a shutter's past 59:59) stays
    // as stored while the command is kept and the box left untouched.
    int m_openingCommand = -1;
    // The input and the "Handle long push" box as the dialog opened: an
    // input whose box and command were left as shown keeps its mode byte
    // and its links' events.
    const QBaseIo *m_openingInput = nullptr;
    bool m_openingLongPush = false;
    int m_openingKey = -1;
    // the blink period and raise codes the link held at opening
    QPair<quint8, quint8> m_openingBlink{0, 0};
    Untouched::Edits m_tempoEdits;
    // The threshold and set-point boxes given the link's values, and the
    // installer's edits of them: a value beyond a box stays as stored while
    // the box is left untouched.
    QSet<const QAbstractSpinBox *> m_shownValues;
    Untouched::Edits m_valueEdits;
};

#endif // LINKFORM_H
