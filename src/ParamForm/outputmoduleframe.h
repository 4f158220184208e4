#ifndef OUTPUTMODULEFRAME_H
#define OUTPUTMODULEFRAME_H

#include <memory>

#include <QList>
#include <QObject>
#include <QPair>

#include "myvoiceassistantioconfig.h"
#include "mytreatcompc.h"

class MyFrameDec;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

// What the output-module dialogs share: the module settings box, the voice
// rows and their embedded form, the two ways out when there is no module to
// edit, and the operating time of each output that the module counts.
namespace OutputModuleFrame {

struct ModuleBox {
    QLineEdit *name = nullptr;
    QLabel *model = nullptr;
    QLabel *version = nullptr;
    QLabel *address = nullptr;
};

// Name, model reference, version text and decimal address, in that order;
// without a model label the form's model text stays.
void fillModuleBox(const ModuleBox &box, const QBaseModule *module);

// The IO's voice row, appended when its type may be offered to the voice assistant.
void appendVoiceRow(QList<MyVoiceAssistantIoConfig> &rows, QBaseIo *io);

// Puts `widget` into `page` without margin, in the page's own layout or a new horizontal one.
void embedInPage(QWidget *page, QWidget *widget);

// The voice form of `rows`, working embedded in `page` of `owner`.
MyVoiceAssistantIoConfigForm *embedVoiceForm(QDialog *owner, QWidget *page, MyTreatComPc *engine,
                                             const QList<MyVoiceAssistantIoConfig> &rows);

// The exits of a dialog opened without a module: a box, then a queued close;
// or a warning line, then a queued reject. Either way exec() returns Rejected.
void closeWithMessage(QDialog *dialog);
// The first text whose check failed, in an "Error" box, then a queued close;
// false when every check holds.
bool closeOnFirstMissing(QDialog *dialog, const QList<QPair<bool, QString>> &checks);
void rejectWithLog(QDialog *dialog, const char *warning);

// The minutes each output has been on, from a COTIMEOUTPUT answer: three
// little-endian bytes per output after two leading bytes, outputs 0, 1, ...
// `complete` is false when the data ran out before `outputs` were read.
QList<quint32> decodeOperatingTimes(const QByteArray &data, int outputs, bool *complete);

// "%n days hh:mm:ss", translated in the dialog's context.
QString operatingTimeText(const char *context, quint32 minutes);

// Applies a hello answer to the module's version: "LDR" at its end is the
// loader (version 0), byte 3 otherwise; an answer without byte 3 changes
// nothing. Returns the "Version changed" text, translated in the dialog's
// context, when the version number changed, else an empty text.
QString applyHelloVersion(const char *context, QBaseModule *module, const QByteArray &data);

// True for a frame that carries operating times; a refusal is logged and dropped.
bool isOperatingTimeAnswer(const MyFrameDec &frame);

// Asks the module for its operating times, the answers going to the
// dialog's cb_treatFrame; nothing without an engine or for a virtual module.
// The read ends with its answer or once the engine gives its request up: the
// dialog then hears the engine no more.
bool askOperatingTimes(MyTreatComPc *engine, QBaseModule *module);
quint32 serialOf(const QBaseModule *module);
template <typename Dialog> void askOperatingTimes(Dialog *dialog, MyTreatComPc *engine, QBaseModule *module)
{
    if (!engine || !module)
        return;
    auto links = std::make_shared<QList<QMetaObject::Connection>>();
    const auto end = [links] {
        for (const QMetaObject::Connection &link : qAsConst(*links))
            QObject::disconnect(link);
        links->clear();
    };
    *links << QObject::connect(engine, &MyTreatComPc::newFrameReceived, dialog, [dialog, end](MyFrameDec frame) {
        if (frame.getCommand() == MyFrameDecEnum::COTIMEOUTPUT)
            end();
        dialog->cb_treatFrame(frame);
    });
    const quint32 serial = serialOf(module);
    *links << QObject::connect(engine, &MyTreatComPc::errorSendFrame, dialog,
                               [engine, serial, end](MyTreatComPc::ComError, const MyFrameDec &frame) {
                                   if (frame.getCommand() == MyFrameDecEnum::COTIMEOUTPUT
                                       && frame.getRxAbsAddress() == serial && !engine->isWaiting())
                                       end();
                               });
    if (!askOperatingTimes(engine, module))
        end();
}

} // namespace OutputModuleFrame

#endif // OUTPUTMODULEFRAME_H
