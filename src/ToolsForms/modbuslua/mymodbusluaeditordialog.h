#ifndef MYMODBUSLUAEDITORDIALOG_H
#define MYMODBUSLUAEDITORDIALOG_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QVariant>

#include "mymodbusmodel.h"

namespace Ui {
class MyModbusLuaEditorDialog;
}
class QLabel;
class QRadioButton;
class UserPrompts;
class MyModBusRegisterEditor;

// Edits the two Lua scripts of one bus register of a Modbus IO, their help
// texts and the device registers they use, and tries a script on typed
// values. The caller writes the results back only when the dialog is
// accepted and isModified() holds.
class MyModBusLuaEditorDialog : public QDialog {
    Q_OBJECT
public:
    // `prompts` and `registerEditor` default to the real message boxes and
    // the register definition dialog.
    MyModBusLuaEditorDialog(QWidget *parent, const QString &busRegisterName, const QString &busRegisterDescription,
                            const int &valueCount, QMap<int, QString> *constants,
                            const QList<MyModBusModel> &registers, const QString &storedInputScript,
                            const QString &storedOutputScript, const QString &inputHelp, const QString &outputHelp,
                            bool *inputMandatory, bool *outputMandatory, UserPrompts *prompts = nullptr,
                            MyModBusRegisterEditor *registerEditor = nullptr);
    ~MyModBusLuaEditorDialog() override;

    void setConstantsText(const QString &constants);
    bool isModified() const { return m_modified; }
    QString getScriptIn() const;
    QString getScriptOut() const;
    QString getInputHelp() const { return m_inputHelp; }
    QString getOutputHelp() const { return m_outputHelp; }
    QList<MyModBusModel> getModbusRegisters() const { return m_registers; }

    bool splitStoredScript(const QString &stored, QString &body);
    // A test runs: its button stops it, and its result comes when it ends.
    bool isTestRunning() const { return m_testEngine != nullptr; }

public slots:
    void accept() override;
protected:
    void showEvent(QShowEvent *event) override;
public slots:
    void reject() override;
    void done(int result) override;

private slots:
    void on_inputRadioButton_toggled(bool checked);
    void on_outputRadioButton_toggled(bool checked);
    void on_addModbusPushButton_clicked();
    void cb_testButton_clicked();
    void cb_MyRegisterWidget_insertRegisterName(const QString &name);
    void cb_editModBus(const MyModBusModel &selected);
    void cb_MyModBusLuaWidget_deleteModBus(const MyModBusModel &model);
    void cb_MyModBusLuaWidget_insertModBusName(const MyModBusModel &model);
    void cb_cbLineWrap_stateChanged(int state);
    void cb_cbTestDiRegVal_textChanged(const QString &text);
    void cb_leTestMbRegVal_valueChanged(int value);
    void cb_luaEngine_error(const QString &error);
    void cb_luaEngine_finished(const QList<QVariant> &results);
    void cb_tabWidget_currentChanged(int index);
    void cb_codeTextEdit_textChanged();

private:
    enum class Direction { Input, Output };

    bool isInputShown() const;
    bool hasWritable() const;
    bool hasReadable() const;
    bool isInputMandatory() const { return m_inputMandatory && *m_inputMandatory; }
    bool isOutputMandatory() const { return m_outputMandatory && *m_outputMandatory; }
    bool isAnyMandatory() const { return isInputMandatory() || isOutputMandatory(); }

    void loadStoredScript(const QString &stored, QRadioButton *button, QString &body, QString &initialBody);
    void showDirection(Direction direction);
    void keepDirection(Direction direction);
    void keepShownDirection();
    void refreshHeaderPane();
    QString headerLine(Direction direction) const;
    void updateDirectionButtons();
    void markDirectionButton(QRadioButton *button, bool enabled, bool missing, const QString &noRegisterTip);
    void buildDeviceWidgets();
    void clearDeviceWidgets();
    void updateOutputHelp(bool force);
    bool confirmMandatory(bool haveRegister, const QString &body, QRadioButton *button, const QString &noRegisterText);

    // the test tab
    void setupTestPanel();
    void clearTestRows();
    void buildTestRows();
    void addTestRow(const QString &label, const QString &toolTip, int modelIdx, int extIdx);
    void updateTestButton();
    bool addOutputTestInput(class MyLuaEngine &engine, QString &failure);
    bool addInputTestInputs(class MyLuaEngine &engine, QString &failure);
    QString inputResultLines(const QList<QVariant> &results, QString &counts) const;
    QString outputResultLines(const QList<QVariant> &results, QString &counts) const;

    Ui::MyModbusLuaEditorDialog *ui;
    UserPrompts *m_prompts;
    MyModBusRegisterEditor *m_registerEditor;
    QList<MyModBusModel> m_registers;
    QString m_inputBody;
    QString m_outputBody;
    QString m_initialInputBody;
    QString m_initialOutputBody;
    QString m_inputHelp;
    QString m_outputHelp;
    QString m_initialInputHelp;
    QString m_initialOutputHelp;
    QString m_busRegisterName;
    QString m_busRegisterDescription;
    int m_valueCount;
    QString m_constantsText;
    QMap<int, QString> *m_constants;
    bool *m_inputMandatory;
    bool *m_outputMandatory;
    bool m_modified = false;
    // nothing a script could use: the run ends as soon as it starts
    bool m_closeWhenShown = false;
    QList<MyModBusValueModel> m_valueModels;
    QList<QLabel *> m_testRowLabels;
    // the engine of the test that runs, and the direction it tests
    class MyLuaEngine *m_testEngine = nullptr;
    bool m_testOutput = false;
};

#endif // MYMODBUSLUAEDITORDIALOG_H
