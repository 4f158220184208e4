#ifndef SHUTTEROUTPUTSFORM_H
#define SHUTTEROUTPUTSFORM_H

#include <QDialog>

class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QLabel;
class QLineEdit;
class QTime;
class QTimeEdit;
class QWyzIo;

// The shutter modules without motor settings: module and output names, the
// rise and down time of each output, and the outputs' voice settings. Each
// model's dialog sets up its own form of N rows and hands over here.
class ShutterOutputsForm : public QDialog
{
    Q_OBJECT
public:
    ~ShutterOutputsForm() override;

    QLineEdit *getLineEdit(int index) const;
    QTimeEdit *getTimeEditUp(int index) const;
    QTimeEdit *getTimeEditDown(int index) const;

protected:
    struct Layout {
        int rows;
        bool rowsFromIoCount;    // fill the outputs the module has, else exactly `rows`
        bool getterWarnings;     // a getter asked outside the table says so
        bool moduleCheckOnOk;
        QLineEdit *moduleName;
        QLabel *version;
        QLabel *address;
        QWidget *voicePage;
    };
    ShutterOutputsForm(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    void setUp(const Layout &layout);
    void okPressed();
    void cancelPressed();
    // The model keeps travel times in 2-second steps: an odd second goes up by one.
    static void keepEvenSecond(QTimeEdit *editor, const QTime &time);

private:
    template <typename T> T *rowWidget(const char *stem, int index) const;
    QWyzIo *outputAt(int index) const;
    int outputCount() const;

    Layout m_layout{};
    QBaseIo *mIo;
    MyTreatComPc *m_engine;
    QBaseModule *m_module = nullptr;
    MyVoiceAssistantIoConfigForm *m_vaForm = nullptr;
};

#endif // SHUTTEROUTPUTSFORM_H
