// Every text box of the edit dialogs at its limit and one past it: the box
// takes what the installation file keeps of its text, a character past that
// is refused as it is typed, and what was typed comes back after OK, save
// and reopen. The table below has one row per box; a box without a row
// fails, so that a new box gets its row.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "../OHOVIZ/hovizimagedb.h"
#include "mainwindow.h"
#include "IoObj/qhorlobj.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "paramformwindow.h"
#include "paramformprompts.h"
#include "mainwindowdialogs.h"
#include "Widgets/recordtext.h"
#include "ModuleObj/qbasemodule.h"
#include <QTextCodec>
#include <QTimer>
#include "hardtexts.h"
#include "tst_dialogroundtrip_site.h"

namespace {

// The 64-byte name fields of the file's records keep 63 bytes of text and
// their zero; the installation's code page takes one byte a character.
constexpr int kName = 63;
// A text the file keeps whole (a string of the QtData section).
constexpr int kWhole = -1;
// A box whose text OK does not keep, or which is no free text.
constexpr int kNone = 0;

// One text box: the dialog's class ("*": any dialog), the box's object name
// (for the boxes a list makes without a name, the list's), the number of
// characters the file keeps of it, where the file keeps it, and the
// characters typed when the box takes only some (cut to the length typed).
struct TextLimit {
    // Compared whole with the class name the dialog's meta-object gives, so a renamed dialog class
    // needs its rows renamed too.
    const char *dialog;
    // The last part of the path pathOf makes, or, for unnamed boxes, any named level above them.
    // One row can therefore serve a whole list of boxes.
    const char *box;
    // Counted in characters, which equal bytes in a one-byte code page. A positive limit is tried
    // with one character more; kWhole and kNone are not lengths and are tested for before any
    // arithmetic.
    int limit;
    const char *keeps;
    // Needed where an input pattern would refuse the accented letters of typedText. The pattern is
    // repeated and cut: "Pw9" at limit 10 is typed as "Pw9Pw9Pw9Pw", and the box must hold
    // "Pw9Pw9Pw9P".
    const char *typed = nullptr;
    // false: a button of the dialog writes the text at once, not OK; only
    // the box's limit is tried
    bool keptByOk = true;
};

const char *const kModuleName = "the module's name: \"Modules\" record, 63 bytes and its zero";
const char *const kIoName = "the IO's name: \"Inputs\" record, 63 bytes and its zero";

// rowOf takes the first row that fits, so the order matters once two rows could match the same
// box. The "*" row comes first and claims "leFilter" in any dialog. A new dialog needs rows for
// its fixed and read-only-by-rule boxes too: a box that is not to be typed into gets kNone with
// its reason, as a box without a row counts as a failure.
const TextLimit kLimits[] = {
    {"*", "leFilter", kNone, "filters the voice-assistant list on screen, no setting"},
    {"horloge_form", "lineEditName", kName, "the clock's name: \"Horloge\" record, 63 bytes and its zero"},
    {"MyContactForm", "nameCell", kName, "the contact's name: a \"Contact\" line keeps 63 bytes of it"},
    {"MyContactForm", "phoneCell", 24, "the phone number: \"Contact\" record, 24 bytes", "+3247516161612345678901234"},
    {"MyIpCameraForm", "lineEditCamName", 64, "the camera's name: \"Camera List\" record, 64 bytes"},
    {"MyIpCameraForm", "lineEditUser", 32, "the user name: \"Camera List\" record, 32 bytes"},
    {"MyIpCameraForm", "lineEditPwd", 32, "the password: \"Camera List\" record, 32 bytes"},
    {"MyIpCameraForm", "lineEditUrl", kNone,
     "the address: its path and query, 128 bytes, and its scheme, 8, are refused longer by the dialog"},
    {"Memo_Form", "edMemoName", kName,
     "the group's or zone's name: \"Memo\" or \"Zone\" record, 63 bytes and its zero"},
    {"ambiance_form", "lineEditName", kName, "the scene's name: \"Ambiance\" record, 63 bytes and its zero"},
    {"qvariableform", "lineEditName", kName, "the variable's name: \"Variable\" record, 63 bytes and its zero"},
    {"NotificationForm", "lineEditName", kWhole, "a string of the notification's QtData record"},
    {"NotificationForm", "lineEditNotification", kWhole, "a string of the notification's QtData record"},
    {"NotificationForm", "lineEditTitle", kWhole, "a string of the notification's QtData record"},
    {"hozform", "lineEditModuleName", kName, kModuleName},
    {"hozform", "lineEdit1", kName, kIoName},
    {"hozform", "lineEdit2", kName, kIoName},
    {"hozform", "lineEditDoor1", kName, kIoName},
    {"hozform", "lineEditDoor2", kName, kIoName},
    {"hozform", "leZone1", 71, "a display line: the display's record keeps 71 bytes of it and its zero"},
    {"hozform", "leZone2", 71, "a display line: the display's record keeps 71 bytes of it and its zero"},
    {"hozform", "leZone3", 71, "a display line: the display's record keeps 71 bytes of it and its zero"},
    {"hozform", "lineEditIpAdr", kNone, "the station's address, taken only as an IPv4 address"},
    {"ethform", "lineEditModuleName", kName, kModuleName},
    {"ethform", "lineEditIP", kNone, "the module's address, taken only as an IPv4 address"},
    {"ethform", "lineEditPort", kNone, "the listening port, taken only as a number from 0 to 65535"},
    {"ethform", "lineEditPassword", 10,
     "the session password: its record keeps 12 bytes, the box takes 4 to 10 letters, digits and signs", "Pw9"},
    {"ohuv02form", "lineEditModuleName", kName, kModuleName},
    {"ohuv02form", "lineEditOut10V1", kName, kIoName},
    {"ohuv02form", "lineEditOut10V2", kName, kIoName},
    {"ohuv02form", "lineEditAccess", kName, kIoName},
    {"ohuv02form", "lineEditO1", kName, kIoName},
    {"ohuv02form", "lineEditO2", kName, kIoName},
    {"ohuv02form", "MyInputIoListWidget", kName, kIoName},
    {"ohuv02form", "MyTorIoListWidget", kName, kIoName},
    {"ohuv02form", "MyWyzIoListWidget", kName, kIoName},
    {"b1form", "lineEditModuleName", kName, kModuleName},
    {"b1form", "lineEditInput", kName, kIoName},
    {"b1form", "lineEditOutput", kName, kIoName},
    {"ziq01form", "lineEditName", kName, kModuleName},
    {"ziq01form", "lineEditInput1", kName, kIoName},
    {"ziq01form", "lineEditOutput1", kName, kIoName},
    {"b2form", "lineEditModuleName", kName, kModuleName},
    {"b2form", "lineEditInput1", kName, kIoName},
    {"b2form", "lineEditInput2", kName, kIoName},
    {"b2form", "lineEditOutput1", kName, kIoName},
    {"b2form", "lineEditOutput2", kName, kIoName},
    {"ziq02form", "lineEditName", kName, kModuleName},
    {"ziq02form", "lineEditInput1", kName, kIoName},
    {"ziq02form", "lineEditInput2", kName, kIoName},
    {"ziq02form", "lineEditOutput1", kName, kIoName},
    {"ziq02form", "lineEditOutput2", kName, kIoName},
    {"zev02form", "lEModuleName", kName, kModuleName},
    {"zev02form", "lineEditInput1", kName, kIoName},
    {"zev02form", "lineEditInput2", kName, kIoName},
    {"zev02form", "lineEditOutput1", kName, kIoName},
    {"zev02form", "lineEditOutput2", kName, kIoName},
    {"b4form", "lineEditModuleName", kName, kModuleName},
    {"b4form", "lineEditInput1", kName, kIoName},
    {"b4form", "lineEditInput2", kName, kIoName},
    {"b4form", "lineEditInput3", kName, kIoName},
    {"b4form", "lineEditInput4", kName, kIoName},
    {"b4form", "lineEditOutput1", kName, kIoName},
    {"b4form", "lineEditOutput2", kName, kIoName},
    {"b4form", "lineEditOutput3", kName, kIoName},
    {"b4form", "lineEditOutput4", kName, kIoName},
    {"ziq04form", "lineEditName", kName, kModuleName},
    {"ziq04form", "lineEditInput1", kName, kIoName},
    {"ziq04form", "lineEditInput2", kName, kIoName},
    {"ziq04form", "lineEditInput3", kName, kIoName},
    {"ziq04form", "lineEditInput4", kName, kIoName},
    {"ziq04form", "lineEditOutput1", kName, kIoName},
    {"ziq04form", "lineEditOutput2", kName, kIoName},
    {"ziq04form", "lineEditOutput3", kName, kIoName},
    {"ziq04form", "lineEditOutput4", kName, kIoName},
    {"zev04form", "lEModuleName", kName, kModuleName},
    {"zev04form", "lineEditInput1", kName, kIoName},
    {"zev04form", "lineEditInput2", kName, kIoName},
    {"zev04form", "lineEditInput3", kName, kIoName},
    {"zev04form", "lineEditInput4", kName, kIoName},
    {"zev04form", "lineEditOutput1", kName, kIoName},
    {"zev04form", "lineEditOutput2", kName, kIoName},
    {"zev04form", "lineEditOutput3", kName, kIoName},
    {"zev04form", "lineEditOutput4", kName, kIoName},
    {"b6form", "lineEditModuleName", kName, kModuleName},
    {"b6form", "lineEditInput1", kName, kIoName},
    {"b6form", "lineEditInput2", kName, kIoName},
    {"b6form", "lineEditInput3", kName, kIoName},
    {"b6form", "lineEditInput4", kName, kIoName},
    {"b6form", "lineEditInput5", kName, kIoName},
    {"b6form", "lineEditInput6", kName, kIoName},
    {"b6form", "lineEditOutput1", kName, kIoName},
    {"b6form", "lineEditOutput2", kName, kIoName},
    {"b6form", "lineEditOutput3", kName, kIoName},
    {"b6form", "lineEditOutput4", kName, kIoName},
    {"b6form", "lineEditOutput5", kName, kIoName},
    {"b6form", "lineEditOutput6", kName, kIoName},
    {"ziq06form", "lineEditName", kName, kModuleName},
    {"ziq06form", "lineEditInput1", kName, kIoName},
    {"ziq06form", "lineEditInput2", kName, kIoName},
    {"ziq06form", "lineEditInput3", kName, kIoName},
    {"ziq06form", "lineEditInput4", kName, kIoName},
    {"ziq06form", "lineEditInput5", kName, kIoName},
    {"ziq06form", "lineEditInput6", kName, kIoName},
    {"ziq06form", "lineEditOutput1", kName, kIoName},
    {"ziq06form", "lineEditOutput2", kName, kIoName},
    {"ziq06form", "lineEditOutput3", kName, kIoName},
    {"ziq06form", "lineEditOutput4", kName, kIoName},
    {"ziq06form", "lineEditOutput5", kName, kIoName},
    {"ziq06form", "lineEditOutput6", kName, kIoName},
    {"zev06form", "lEModuleName", kName, kModuleName},
    {"zev06form", "lineEditInput1", kName, kIoName},
    {"zev06form", "lineEditInput2", kName, kIoName},
    {"zev06form", "lineEditInput3", kName, kIoName},
    {"zev06form", "lineEditInput4", kName, kIoName},
    {"zev06form", "lineEditInput5", kName, kIoName},
    {"zev06form", "lineEditInput6", kName, kIoName},
    {"zev06form", "lineEditOutput1", kName, kIoName},
    {"zev06form", "lineEditOutput2", kName, kIoName},
    {"zev06form", "lineEditOutput3", kName, kIoName},
    {"zev06form", "lineEditOutput4", kName, kIoName},
    {"zev06form", "lineEditOutput5", kName, kIoName},
    {"zev06form", "lineEditOutput6", kName, kIoName},
    {"OhovizDialog", "editTileText", kName, kIoName},
    {"OhovizDialog", "editName", kName, kModuleName},
    {"OjemvotDialog", "editTileText", kName, kIoName},
    {"OjemvotDialog", "editName", kName, kModuleName},
    {"okvo02form", "lineEditModuleName", kName, kModuleName},
    {"okvo02form", "lineEditInput1", kName, kIoName},
    {"okvo02form", "lineEditInput2", kName, kIoName},
    {"okvo02form", "lineEditInput3", kName, kIoName},
    {"okvo02form", "lineEditInput4", kName, kIoName},
    {"okvo02form", "lineEditOutput1", kName, kIoName},
    {"okvo02form", "lineEditOutput2", kName, kIoName},
    {"okvo02form", "lineEditOutput3", kName, kIoName},
    {"okvo02form", "lineEditOutput4", kName, kIoName},
    {"okvo02form", "lineEditCode", 4, "the screen lock code, a 16-bit number of the module's parameters, four digits",
     "0123456789"},
    {"okvo02form", "lineEditScreenLock", kName, kIoName},
    {"okvo05form", "lineEditModuleName", kName, kModuleName},
    {"okvo05form", "LineEditKEW1", kName, kIoName},
    {"okvo05form", "LineEditKEW2", kName, kIoName},
    {"okvo05form", "LineEditKEW3", kName, kIoName},
    {"okvo05form", "LineEditKEW4", kName, kIoName},
    {"okvo05form", "lineEditGesture1", kName, kIoName},
    {"okvo05form", "lineEditLed1", kName, kIoName},
    {"okvo05form", "lineEditLed2", kName, kIoName},
    {"okvo05form", "lineEditLed3", kName, kIoName},
    {"okvo05form", "lineEditLed4", kName, kIoName},
    {"ojyw01form", "lineEditModuleName", kName, kModuleName},
    {"gsmform", "lEModuleName", kName, kModuleName},
    {"gsmform", "lineEditMessageCenterNumber", 24,
     "\"Parametre 127\" record, 24 bytes; the number pattern takes 24 characters at most",
     "+3247516161612345678901234"},
    {"gsmform", "lineEditPINCode", 6, "\"Parametre 127\" record, 6 bytes; the PIN pattern takes 6 digits at most",
     "0123456789"},
    {"gsmform", "lineEditInput", kName, kIoName},
    {"gsmform", "lineEditOutput", kName, kIoName},
    {"gsmform", "lineEditGSMModuleOutOff", 36, "\"Parametre 127\" record, 36 bytes"},
    {"gsmform", "lineEditGsmModuleUnder", 36, "\"Parametre 127\" record, 36 bytes"},
    {"zw01form", "lineEditModuleName", kName, kModuleName},
    {"zw02form", "lineEditModuleName", kName, kModuleName},
    {"VoxAl02Form", "lineEditModuleName", kName, kModuleName},
    {"DmxDialog", "editModuleName", kName, kModuleName},
    {"DmxDialog", "editOutputName", kName, kIoName},
    {"DmxDialog", "viewChannels", 7, "\"Param DmxIO\" record, 8 bytes a channel name"},
    {"MyKyb02Form", "editModuleName", kName, kModuleName},
    {"MyKyb02Form", "editOutputName", kName, kIoName},
    {"OwosKefaForm", "lineEditName", kName, kModuleName},
    {"daliform", "lineEditIoName", kName, kIoName},
    {"Ojoqew01Form", "leNameValue", kName, kModuleName},
    {"XwIoForm", "le_name", kName, kIoName},
    {"owejform", "lEModuleName", kName, kModuleName},
    {"owejform", "lineEditOutput", kName, kIoName},
    {"kuj_form", "lineEditName", kName, kModuleName},
    {"kuj_form", "edInput1", kName, kIoName},
    {"kuj_form", "edInput2", kName, kIoName},
    {"kuj_form", "edInput3", kName, kIoName},
    {"kuj_form", "edInput4", kName, kIoName},
    {"kuj_form", "edInput5", kName, kIoName},
    {"kuj_form", "edInput6", kName, kIoName},
    {"kuj_form", "edInput7", kName, kIoName},
    {"kuj_form", "edInput8", kName, kIoName},
    {"foyform", "lEModuleName", kName, kModuleName},
    {"foyform", "lEName1", kName, kIoName},
    {"foyform", "lEName2", kName, kIoName},
    {"foyform", "lEName3", kName, kIoName},
    {"foyform", "lEName4", kName, kIoName},
    {"oxjform", "lineEditName", kName, kModuleName},
    {"oxjform", "MyTorIoListWidget", kName, kIoName},
    {"ledform", "lEModuleName", kName, kModuleName},
    {"ledform", "lineEditOutput_1", kName, kIoName},
    {"ledform", "lineEditOutput_2", kName, kIoName},
    {"ledform", "lineEditOutput_3", kName, kIoName},
    {"ledform", "lineEditOutput_4", kName, kIoName},
    {"wyzform", "lEModuleName", kName, kModuleName},
    {"wyzform", "lineEditName_1", kName, kIoName},
    {"wyzform", "lineEditName_2", kName, kIoName},
    {"wyzform", "lineEditName_3", kName, kIoName},
    {"wyzform", "lineEditName_4", kName, kIoName},
    {"foykform", "lEModuleName", kName, kModuleName},
    {"foykform", "lineEditName_1", kName, kIoName},
    {"foykform", "lineEditName_2", kName, kIoName},
    {"wyzjoform", "lEModuleName", kName, kModuleName},
    {"wyzjoform", "lineEditName", kName, kIoName},
    {"ozqform", "lEModuleName", kName, kModuleName},
    {"ozqform", "lineEdit1", kName, kIoName},
    {"ozqform", "lineEditOuxiliary1", kName, kIoName},
    {"ozqform", "lineEditOuxiliary2", kName, kIoName},
    {"dim_form", "lineEditName", kName, kModuleName},
    {"dim_form", "lineEditName_1", kName, kIoName},
    {"dim_form", "lineEditName_2", kName, kIoName},
    {"dim_form", "lineEditName_3", kName, kIoName},
    {"dim_form", "lineEditName_4", kName, kIoName},
    {"dim_form", "lineEditName_5", kName, kIoName},
    {"dim_form", "lineEditName_6", kName, kIoName},
    {"dim_form", "lineEditName_7", kName, kIoName},
    {"dim_form", "lineEditName_8", kName, kIoName},
    {"xw01_form", "lineEditName", kName, kModuleName},
    {"xw01_form", "lineEditName_1", kName, kIoName},
    {"out10vform", "lEModuleName", kName, kModuleName},
    {"out10vform", "lineEditInputOutput", kName, kIoName},
    {"Ovezk01Form", "le_name1", kName, kIoName},
    {"Ovezk01Form", "le_name", kName, kModuleName},
    {"MyAmpliDialog", "editModuleName", kName, kModuleName},
    {"MyAmpliDialog", "editAux1", 15, "the source's name: \"Parametre 127\" record, 15 bytes"},
    {"MyAmpliDialog", "editAux2", 15, "the source's name: \"Parametre 127\" record, 15 bytes"},
    {"MyAmpliDialog", "editAux3", 15, "the source's name: \"Parametre 127\" record, 15 bytes"},
    {"MyAmpliDialog", "editAux4", 15, "the source's name: \"Parametre 127\" record, 15 bytes"},
    {"MyAmpliDialog", "editNameHp1", kName, kIoName},
    {"MyAmpliDialog", "editNameHp2", kName, kIoName},
    {"MyAmpliDialog", "editNameHp3", kName, kIoName},
    {"MyAmpliDialog", "editNameHp4", kName, kIoName},
    {"folkaz01form", "lineEditNameIr", kName,
     "the name of the next IR code, which Add writes: \"Code IR\" record, 63 bytes and its zero", nullptr, false},
    {"folkaz01form", "lineEditModuleName", kName, kModuleName},
    {"folkaz01form", "lineEditInputOutput1", kName, kIoName},
    {"folkaz01form", "lineEditInputOutput2", kName, kIoName},
    {"folkaz01form", "lineEditInputOutput3", kName, kIoName},
    {"myPeriodicForm", "lineEditName", kName, "the event's name: \"Periodic\" record, 63 bytes and its zero"},
    {"irform", "lEModuleName", kName, kModuleName},
    {"irform", "lineEditSensorIR", kName, kIoName},
    {"MyTemperatureSensorWindow", "editSensorSettingsIoName", kName, kIoName},
    {"MyTemperatureSensorWindow", "editSensorSettingsModName", kName, kModuleName},
    {"movform", "lEModuleName", kName, kModuleName},
    {"movform", "le_luxName", kName, kIoName},
    {"movform", "lineEditInput", kName, kIoName},
    {"za10j02form", "lineEditMeasurementUnit", 7, "the unit: the analog input record, 7 bytes"},
    {"za10j02form", "lEModuleName", kName, kModuleName},
    {"za10j02form", "lineEditName", kName, kIoName},
    {"kruvasip01form", "leName", kName, kModuleName},
    {"kruvasip01form", "leIoName", kName, kIoName},
    {"wunosax01form", "lEModuleName", kName, kModuleName},
    {"wunosax01form", "lineEditNameA", kName, kIoName},
    {"wunosax01form", "lineEditNameB", kNone, "the three-phase meter has one energy IO: phase B is not stored"},
    {"wunosax01form", "lineEditNameC", kNone, "the three-phase meter has one energy IO: phase C is not stored"},
    {"okyz01form", "le_ModuleName", kName, kModuleName},
    {"okyz01form", "le_ioHumName", kName, kIoName},
    {"okyz01form", "le_ioLuxName", kName, kIoName},
    {"okyz01form", "le_ioPreName", kName, kIoName},
    {"okyz01form", "le_ioTempName", kName, kIoName},
    {"Okyz02Form", "le_coName", kName, kIoName},
    {"Okyz02Form", "le_humidiyName", kName, kIoName},
    {"Okyz02Form", "le_tempName", kName, kIoName},
    {"Okyz02Form", "le_Name", kName, kModuleName},
    {"Obryx01Form", "le_ioName", kName, kIoName},
    {"Obryx01Form", "le_name", kName, kModuleName},
    {"ozobu01form", "le_name", kName, kModuleName},
    {"ozobu01form", "le_ioName", kName, kIoName},
    {"kew04form", "lEModuleName", kName, kModuleName},
    {"kew04form", "edInput1", kName, kIoName},
    {"kew04form", "edInput2", kName, kIoName},
    {"kew04form", "edInput3", kName, kIoName},
    {"kew04form", "edInput4", kName, kIoName},
    {"Kew08_form", "lineEditName", kName, kModuleName},
    {"Kew08_form", "edInput1", kName, kIoName},
    {"Kew08_form", "edInput2", kName, kIoName},
    {"Kew08_form", "edInput3", kName, kIoName},
    {"Kew08_form", "edInput4", kName, kIoName},
    {"Kew08_form", "edInput5", kName, kIoName},
    {"Kew08_form", "edInput6", kName, kIoName},
    {"Kew08_form", "edInput7", kName, kIoName},
    {"Kew08_form", "edInput8", kName, kIoName},
    {"kew20form", "lineEditName", kName, kModuleName},
    {"kew20form", "edInput1", kName, kIoName},
    {"kew20form", "edInput10", kName, kIoName},
    {"kew20form", "edInput11", kName, kIoName},
    {"kew20form", "edInput12", kName, kIoName},
    {"kew20form", "edInput13", kName, kIoName},
    {"kew20form", "edInput14", kName, kIoName},
    {"kew20form", "edInput15", kName, kIoName},
    {"kew20form", "edInput16", kName, kIoName},
    {"kew20form", "edInput17", kName, kIoName},
    {"kew20form", "edInput18", kName, kIoName},
    {"kew20form", "edInput19", kName, kIoName},
    {"kew20form", "edInput2", kName, kIoName},
    {"kew20form", "edInput20", kName, kIoName},
    {"kew20form", "edInput3", kName, kIoName},
    {"kew20form", "edInput4", kName, kIoName},
    {"kew20form", "edInput5", kName, kIoName},
    {"kew20form", "edInput6", kName, kIoName},
    {"kew20form", "edInput7", kName, kIoName},
    {"kew20form", "edInput8", kName, kIoName},
    {"kew20form", "edInput9", kName, kIoName},
    {"kusaveno01form", "leName", kName, kModuleName},
    {"MyWebradioEditorForm", "leName", kNone,
     "the name of the next radio, which Save writes at once to the radio list, no setting of OK"},
    {"MyWebradioEditorForm", "leUrl", kNone,
     "the address of the next radio, which Save writes at once to the radio list, no setting of OK"},
    {"MyHouseCreationForm", "editHouseName", kName, "the house's name: \"MyHouse\" record, 63 bytes and its zero"},
};

// Nodes whose dialog does not come up on the small site, by a check of its
// own that needs what the site does not hold; matched on the start of the label.
const QPair<const char *, const char *> kTargetsLeftOut[] = {
    {"link Input 1 [257-1] -> Ir emitter", "the IR emitter of the site has learned no code for the link to send"},
};

// An empty answer means the target is tried; otherwise the text is the reason the tests give to
// QSKIP. Matching the start of the label lets an entry go without the label's changing end.
QString targetLeftOut(const QString &label)
{
    for (const auto &out : kTargetsLeftOut)
        if (label.startsWith(QLatin1String(out.first)))
            return QString::fromLatin1(out.second);
    return QString();
}

// Finds the row for a box from the dialog's class and the box's path; null when the table has
// none, which checkDialog reports and checkHardText passes over.
const TextLimit *rowOf(const QString &dialog, const QString &path)
{
    for (const TextLimit &row : kLimits) {
        if (qstrcmp(row.dialog, "*") != 0 && dialog != QLatin1String(row.dialog))
            continue;
        // a row for the boxes a list makes without a name names the list
        const QString box = QString::fromLatin1(row.box);
        // An unnamed box has a path that ends in "/#" and a rank, such as
        // "page/MyTorIoListWidget/#2". The rank is cut off and the row's name is looked for as a
        // whole level, either inside "page/MyTorIoListWidget/" or at its start. The slashes around
        // the name keep "edInput1" from matching "edInput10". A named box must match the last
        // level of its path instead.
        const int rank = path.lastIndexOf(QLatin1String("/#"));
        if (rank >= 0 ? (path.left(rank) + QLatin1Char('/')).contains(QLatin1Char('/') + box + QLatin1Char('/'))
                            || path.startsWith(box + QLatin1Char('/'))
                      : path == box || path.endsWith(QLatin1Char('/') + box))
            return &row;
    }
    return nullptr;
}

// The object names from the dialog down to the box, the unnamed levels left out.
QString pathOf(const QWidget *box, const QWidget *dialog)
{
    // The path is the key under which a text typed in one opening is found again in the next, so
    // it must come out the same for both. It rests on object names and sibling ranks, not on
    // addresses.
    QStringList names;
    // a box made by the dialog without a name: its rank among its siblings
    if (box->objectName().isEmpty() && box->parent()) {
        // Counts the unnamed line edits that come before the box under the same parent: the third
        // of them becomes "#2". Named siblings and other widgets do not count, so adding a label
        // does not shift the ranks.
        int rank = 0;
        for (const QObject *sibling : box->parent()->children()) {
            if (sibling == box)
                break;
            if (qobject_cast<const QLineEdit *>(sibling) && sibling->objectName().isEmpty())
                ++rank;
        }
        names << QStringLiteral("#%1").arg(rank);
    }
    // Climbs from the box to the dialog and puts each name in front, so the outermost comes first;
    // the dialog's own name stays out. Names starting with "qt_" belong to Qt's inner widgets,
    // such as the viewport of a scroll area, and say nothing about the dialog. An unnamed box adds
    // no name here, its rank is already in the list.
    for (const QObject *o = box; o && o != dialog; o = o->parent())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(o->objectName());
    return names.join(QLatin1Char('/'));
}

// Whether the installer can reach the box: shown, or on a page of a tab or
// stack that is not the current one.
bool reachable(const QWidget *box, const QWidget *dialog)
{
    // isHidden tells whether a widget was itself hidden, not whether an ancestor is, so the levels
    // are checked one by one up to the dialog.
    for (const QWidget *w = box; w && w != dialog; w = w->parentWidget()) {
        // A stack hides the pages that are not current, and a tab widget keeps its pages in such a
        // stack. A hidden page is therefore forgiven, while a hidden group or box inside a page is
        // not.
        const bool page = qobject_cast<const QStackedWidget *>(w->parentWidget()) != nullptr;
        if (w->isHidden() && !page)
            return false;
    }
    return true;
}

// The free text boxes of a dialog by path: the line edits the installer
// types into, not those inside spin boxes or combo boxes.
QMap<QString, QLineEdit *> textBoxes(QDialog *dialog)
{
    // The map is ordered by path, which makes the order of typing, and with it the rank in each
    // typed text, the same from run to run. Two boxes with the same path would share one entry, so
    // names must be distinct under a parent.
    QMap<QString, QLineEdit *> out;
    for (QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
        // Spin boxes and editable combo boxes hold a line edit of their own, whose text is a
        // number, a date or a choice and not a free text.
        if (qobject_cast<QAbstractSpinBox *>(box->parentWidget()) || qobject_cast<QComboBox *>(box->parentWidget()))
            continue;
        // isEnabledTo looks at the levels between the box and the dialog, so a box in an unticked
        // group is left out. This is why some plays must tick a group or an edit mode before the
        // boxes are gathered.
        if (box->isReadOnly() || !box->isEnabledTo(dialog) || !reachable(box, dialog))
            continue;
        out.insert(pathOf(box, dialog), box);
    }
    return out;
}

// The text typed into the box of rank `rank`: Windows-1252 letters that are
// no ASCII, the rank, then letters up to `length`.
QString typedText(int rank, int length)
{
    // Rank 1 and length 8 give "é1àçabcd". The rank stands near the front so that it survives in
    // short boxes, and it makes the texts of two boxes differ: names stored in each other's place
    // are noticed.
    QString text = QStringLiteral("é%1àç").arg(rank);
    const QString fill = QStringLiteral("abcdefghijklmnopqrstuvwxyzüñ");
    // The 28 letters of `fill` go round as often as needed: 64 characters with a one-digit rank
    // take 60 of them, two rounds and then "abcd". The final cut serves lengths shorter than the
    // opening characters.
    for (int i = 0; text.size() < length; ++i)
        text += fill.at(i % fill.size());
    return text.left(length);
}

// What the installer does in a dialog whose boxes are not all open at once:
// before typing, before OK, and before the boxes are read after reopening.
struct DialogPlay {
    // The class name by which playOf finds the play. The three steps that follow may be empty, and
    // callers test each before they run it.
    const char *dialog;
    std::function<void(QDialog *)> beforeTyping;
    std::function<void(QDialog *)> beforeOk;
    std::function<void(QDialog *)> beforeReading;
};

// Does nothing when the dialog has no such button, and Qt ignores click() on a disabled one. A
// play that pressed nothing shows up later, when a text is missing after reopening.
void click(QDialog *d, const char *button)
{
    if (auto *b = d->findChild<QAbstractButton *>(QLatin1String(button)))
        b->click();
}

// The plays add an entry and then work on the last one at the top level, so they rely on a new
// entry going to the end. An empty or missing tree is left alone.
void selectLast(QDialog *d, const char *tree)
{
    if (auto *t = d->findChild<QTreeWidget *>(QLatin1String(tree)); t && t->topLevelItemCount() > 0)
        t->setCurrentItem(t->topLevelItem(t->topLevelItemCount() - 1));
}

// The phone and name cells of the last contact, each in an editor named
// after its column.
void editLastContact(QDialog *d)
{
    // Used both before typing and before reading, so the same two paths exist in the two openings.
    // Without a list or a contact there is no cell to open.
    auto *view = d->findChild<QTableView *>(QStringLiteral("tableViewGsmList"));
    if (!view || view->model()->rowCount() == 0)
        return;
    const int row = view->model()->rowCount() - 1;
    const std::pair<int, const char *> cells[] = {{1, "phoneCell"}, {2, "nameCell"}};
    for (const auto &cell : cells) {
        const QModelIndex index = view->model()->index(row, cell.first);
        // Persistent editors keep both cells open together, as line edits that textBoxes can find.
        // Left unnamed they would be known by rank alone; the names given here are the ones their
        // two rows in kLimits use.
        view->openPersistentEditor(index);
        if (QWidget *editor = view->indexWidget(index))
            editor->setObjectName(QLatin1String(cell.second));
    }
}

// The opposite step of editLastContact, run before OK: open editors hold their text for
// themselves, and it reaches the model through the delegate's setModelData.
void commitLastContact(QDialog *d)
{
    auto *view = d->findChild<QTableView *>(QStringLiteral("tableViewGsmList"));
    if (!view || view->model()->rowCount() == 0)
        return;
    const int row = view->model()->rowCount() - 1;
    for (int column : {1, 2}) {
        const QModelIndex index = view->model()->index(row, column);
        // The text is written before the editor is closed, since closing a persistent editor this
        // way does not commit it. itemDelegateForColumn gives null for a column without a delegate
        // of its own, so the dialog must have set one on both columns.
        if (QWidget *editor = view->indexWidget(index))
            view->itemDelegateForColumn(column)->setModelData(editor, view->model(), index);
        view->closePersistentEditor(index);
    }
}

// A dialog needs an entry when its boxes come up disabled, closed or without an object to edit, or
// when its texts take more than OK to be stored. For other dialogs playOf gives null and the tests
// go straight to the boxes.
const DialogPlay kPlays[] = {
    {"MyIpCameraForm",
     [](QDialog *d) {
         // The order counts: the camera is added, then selected, and only then is its edit mode
         // switched on, so that the typed texts go to the new camera and not to one the site
         // already had.
         click(d, "pushButtonAddCam");
         selectLast(d, "treeWidget");
         if (auto *modify = d->findChild<QCheckBox *>(QStringLiteral("checkBoxModif")))
             modify->setChecked(true);
         // the address the user name and password go into
         if (auto *url = d->findChild<QLineEdit *>(QStringLiteral("lineEditUrl")))
             url->setText(QStringLiteral("http://10.0.0.7/video"));
     },
     [](QDialog *d) {
         // Apply comes first, as it takes the texts over from the boxes; leaving edit mode before
         // it would change what the boxes stand for.
         click(d, "pushButtonApply");
         // the editor stays in edit mode after Apply: OK closes once it is left
         if (auto *modify = d->findChild<QCheckBox *>(QStringLiteral("checkBoxModif")))
             modify->setChecked(false);
     },
     [](QDialog *d) {
         // The same camera is selected again, and edit mode is on before the boxes are gathered,
         // since textBoxes passes over boxes that are disabled or read-only.
         selectLast(d, "treeWidget");
         if (auto *modify = d->findChild<QCheckBox *>(QStringLiteral("checkBoxModif")))
             modify->setChecked(true);
     }},
    {"MyContactForm",
     [](QDialog *d) {
         // A contact of its own is made for the typed texts; its cells are then opened, committed
         // before OK, and opened once more for reading.
         click(d, "pushButtonNew");
         editLastContact(d);
     },
     commitLastContact, editLastContact},
    // a module without password shows its box unticked, and so disabled
    {"ethform",
     [](QDialog *d) {
         if (auto *password = d->findChild<QGroupBox *>(QStringLiteral("groupBoxAdvanced")))
             password->setChecked(true);
     },
     nullptr, nullptr},
};

// What the boxes of the reopened dialog show, by path, into `back`; then Cancel.
std::function<void(QDialog *)> readBack(const DialogPlay *play, QMap<QString, QString> &back)
{
    // The returned function writes into `back` through a reference, so the map must outlive the
    // opening of the dialog. `play` points into kPlays, or is null.
    return [play, &back](QDialog *d) {
        if (play && play->beforeReading)
            play->beforeReading(d);
        // Takes any free text box, with or without a row; the callers look up just the paths they
        // typed into. Cancel then leaves the reopened dialog without an edit.
        const QMap<QString, QLineEdit *> boxes = textBoxes(d);
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
            back.insert(it.key(), it.value()->text());
        pressButton(d, QDialogButtonBox::Cancel);
    };
}

// Null for a dialog that needs no preparation. The pointer leads into a constant table and can be
// kept for the second opening, as both checks do.
const DialogPlay *playOf(const QString &dialog)
{
    for (const DialogPlay &play : kPlays)
        if (dialog == QLatin1String(play.dialog))
            return &play;
    return nullptr;
}

// Dialogs the texts are not tried on, and why.
const QPair<const char *, const char *> kHardTextsLeftOut[] = {
    {"MyContactForm", "the list orders the contacts by name: the play finds its contact again by rank, which a "
                      "leading space or letter moves; the phone cell keeps its own pattern"},
};

// The class name must match in full here, unlike the label in targetLeftOut. An empty answer means
// the texts are tried.
QString hardTextLeftOut(const QString &dialog)
{
    for (const auto &out : kHardTextsLeftOut)
        if (dialog == QLatin1String(out.first))
            return QString::fromLatin1(out.second);
    return QString();
}

// The boxes a name is asked in outside the edit dialogs, as the program
// makes them, each opened on `text`.
struct NameBox {
    const char *name;
    // A plain function pointer is enough, as the lambdas of the table capture nothing. The call
    // returns once the modal box is closed, so the player has to be set up before it; `ok` tells
    // whether the box was confirmed.
    QString (*ask)(const QString &text, bool *ok);
};

const NameBox kNameBoxes[] = {
    {"the trees' rename box",
     [](const QString &text, bool *ok) {
         return MessageBoxDialogs().getText(nullptr, QStringLiteral("Rename item"), QStringLiteral("New name:"), text, ok);
     }},
    {"the trees' rename box with its check",
     [](const QString &text, bool *ok) {
         // The state of the check box has to go somewhere but is not looked at: this row is about
         // the text.
         bool checked = true;
         return MessageBoxDialogs().getTextWithCheck(nullptr, QStringLiteral("Rename item"), QStringLiteral("New name:"),
                                                     text, QStringLiteral("Also apply to input"), &checked, ok);
     }},
    {"the module dialogs' name box (the access card's alias)",
     [](const QString &text, bool *ok) {
         return ParamFormPrompts().getText(nullptr, QStringLiteral("Set an alias"), QStringLiteral("Alias"), text, ok);
     }},
    {"the tool dialogs' name box (the screen layout's rename)",
     [](const QString &text, bool *ok) {
         return MessageBoxPrompts().getText(nullptr, QStringLiteral("Rename item"), QStringLiteral("New name:"), text, ok);
     }},
};

// Plays the modal name box that comes up next: enters `hard` over its text
// and presses OK; `shown` gets what the box showed then.
void playNameBox(const HardText &hard, QString *shown)
{
    // To be called just before the box is opened. The opening call blocks in the box's own event
    // loop, and there the timer fires, with the box already up. `hard` is held by reference and
    // `shown` as a pointer, so both must live until the box has returned.
    QTimer::singleShot(0, [&hard, shown] {
        QWidget *box = QApplication::activeModalWidget();
        QLineEdit *edit = box ? box->findChild<QLineEdit *>() : nullptr;
        // A modal box without a text field is closed, which ends its event loop instead of leaving
        // the test waiting. `shown` stays as it was and the caller sees that no OK came.
        if (!edit) {
            if (box)
                box->close();
            return;
        }
        // The text is made from what the box holds at that moment. `shown` is read after the
        // entry, so that characters the box refused are not expected back later.
        enter(edit, hard.make(edit->text()), hard.entry);
        *shown = edit->text();
        if (auto *buttons = box->findChild<QDialogButtonBox *>())
            buttons->button(QDialogButtonBox::Ok)->click();
    });
}

} // namespace

// Four checks on one site that is built once and shared. The two dialog checks take a row per
// target and the name box check a row per box, while the clock and rename tests have no rows. The
// path is the same in all that store something: enter texts, confirm, save, load the file again
// and compare with what is shown or held then. Loading replaces the model's objects, so tests
// carry labels, paths and serials across it, not pointers.
class TestDialogTextLimits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyTextBoxAtItsLimit_data();
    void everyTextBoxAtItsLimit();
    void userClock();
    void everyTextBoxTakesWhatAnInstallerMeets_data();
    void everyTextBoxTakesWhatAnInstallerMeets();
    void everyNameBoxTakesWhatAnInstallerMeets_data();
    void everyNameBoxTakesWhatAnInstallerMeets();
    void treeRenameComesBackAfterReopening();

private:
    using Opener = std::function<OpenedDialog(const std::function<void(QDialog *)> &)>;
    // Types every box of the dialog `openDialog` opens to its limit and one
    // past it, then OK, save, reopen and compare.
    void checkDialog(const QString &label, const Opener &openDialog);
    // The opener keeps a reference to the target, which must outlive it. The callers pass an
    // element of m_site.targets, a list these tests do not change while an opener is in use.
    Opener openerOf(const DialogTarget &t)
    {
        return [this, &t](const std::function<void(QDialog *)> &act) { return m_site.openTarget(t, act); };
    }
    // Enters `hard` into the boxes of the dialog (all at once, or the one at
    // `only`), then OK: a box refuses the text as it is entered, or the
    // dialog refuses OK and says why, or what the box showed comes back
    // after save and reopen. Returns the failures; `refused` tells whether
    // OK was refused.
    QStringList checkHardText(const Opener &openDialog, const HardText &hard, const QString &only, bool *refused);

    // Shared by all tests and rows, so what one of them saves is there for the next. The members
    // go in reverse order of declaration, `images` before `window`, which is why cleanupTestCase
    // closes the window first.
    BuiltSite m_site;
};

void TestDialogTextLimits::initTestCase()
{
    // A failure here ends the run before any test function, as QtTest does when initTestCase
    // fails, with the reason the site gave.
    QString why;
    QVERIFY2(m_site.open(&why), qPrintable(why));
}

void TestDialogTextLimits::cleanupTestCase()
{
    // Ends the window while the dialogs, prompts and pictures it was opened with still exist.
    m_site.close();
}

void TestDialogTextLimits::init()
{
    // Runs before each row. An edit that an earlier row left unsaved is dropped by loading the
    // file again; texts it did save stay in the file. Window and installation have a modified flag
    // each, and either is enough.
    if (m_site.window && (m_site.window->isModified() || m_site.window->installation()->isModified()))
        QVERIFY(m_site.window->loadOif(m_site.dialogs.savePath));
}

void TestDialogTextLimits::everyTextBoxAtItsLimit_data()
{
    // The column "target" holds an index into m_site.targets, so the list must stay as it is
    // between this call and the rows.
    addTargetRows(m_site.targets);
}

void TestDialogTextLimits::everyTextBoxAtItsLimit()
{
    QFETCH(int, target);
    const DialogTarget &t = m_site.targets.at(target);
    // Asked before anything is opened, so a target left out is shown as skipped with its reason
    // rather than as passed.
    if (const QString reason = targetLeftOut(t.label); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    checkDialog(t.label, openerOf(t));
}

// The clocks the installer adds: the trees' first clock is a system clock,
// whose name is not edited.
void TestDialogTextLimits::userClock()
{
    // A function and not a stored pointer, because checkDialog loads the file between its two
    // openings and the trees' nodes are not the same afterwards. The node type is tested before
    // its data is asked for, and a system clock is passed over. Null when the trees show no clock
    // of the installer's.
    const auto clockNode = [this]() -> QNodeData * {
        for (QTreeWidgetItemIterator it(m_site.window->findChild<MyTreeWidget *>(QStringLiteral("inputTree"))); *it; ++it) {
            QNodeData *node = MyTreeWidget::nodeData(*it);
            QHorlObj *clock = nullptr;
            if (node && node->getNodeType() == 16 && node->getData(&clock) && clock && !clock->isSystemClock())
                return node;
        }
        return nullptr;
    };
    checkDialog(QStringLiteral("user clock"), [&](const std::function<void(QDialog *)> &act) {
        OpenedDialog opened;
        QNodeData *node = clockNode();
        // Without a node `ran` stays false, and checkDialog fails with "no dialog".
        opened.found = node != nullptr;
        if (!node)
            return opened;
        // Goes to the node's edit dialog directly, as this clock is no entry of m_site.targets.
        // `ran` is set inside the callback, so it tells that a dialog really came up, whatever
        // `edit` returns.
        opened.accepted = edit(*m_site.window, node, &opened.dialogClass, [&](QDialog *d) {
            opened.ran = true;
            act(d);
        });
        return opened;
    });
}

void TestDialogTextLimits::checkDialog(const QString &label, const Opener &openDialog)
{
    // These are filled while the dialog is open and read after it has gone, hence declared outside
    // the callback. `typed` holds what must come back, by path; `failures` gathers the faults of
    // all boxes, so one run shows them together.
    QStringList failures;
    QMap<QString, QString> typed;
    QString dialog;
    const DialogPlay *play = nullptr;
    // the limit's worth and one character more, typed into every box
    OpenedDialog opened = openDialog([&](QDialog *d) {
        dialog = QString::fromLatin1(d->metaObject()->className());
        play = playOf(dialog);
        // Run before textBoxes, since it may create, open or enable the boxes that are to be
        // gathered.
        if (play && play->beforeTyping)
            play->beforeTyping(d);
        int rank = 0;
        const QMap<QString, QLineEdit *> boxes = textBoxes(d);
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
            QLineEdit *box = it.value();
            const TextLimit *row = rowOf(dialog, it.key());
            // A missing row is noted with the box's own limit and text, which is what one needs to
            // write the row, and the other boxes are still tried.
            if (!row) {
                failures << QStringLiteral("%1 / %2: no row (takes %3, shows \"%4\")")
                                .arg(dialog, it.key())
                                .arg(box->maxLength())
                                .arg(box->text());
                continue;
            }
            if (row->limit == kNone)
                continue;
            // A name at limit 63 is typed with 64 characters. A text kept whole has no limit to
            // pass, so 201 characters stand for a long one.
            const int length = row->limit == kWhole ? 200 : row->limit;
            QString text = typedText(++rank, length + 1);
            // Replaces the text but not the rank, which is used up all the same; the next box
            // still gets a number of its own.
            if (row->typed)
                text = QString::fromLatin1(row->typed).repeated(length + 1).left(length + 1);
            // The old text is removed first, as it would otherwise take up part of the box's
            // length and the limit would seem reached too early.
            box->setFocus();
            box->selectAll();
            box->del();
            // each character as a key of its own, whatever the keyboard
            for (const QChar c : qAsConst(text))
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            // A limited box must have refused exactly the last character: of 64 typed, the first
            // 63 remain. With kWhole all 201 must be there.
            const QString want = row->limit == kWhole ? text : text.left(length);
            if (box->text() != want) {
                failures << QStringLiteral("%1 / %2: typed %3 characters, the box holds %4 (\"%5\"); the file keeps %6")
                                .arg(dialog, it.key())
                                .arg(text.size())
                                .arg(box->text().size())
                                .arg(box->text())
                                .arg(row->limit == kWhole ? QStringLiteral("all") : QString::number(row->limit));
                // A box that failed here is not put into `typed`, so it is not reported a second
                // time after reopening.
                continue;
            }
            // The IR code's name is written by a button of its own, so OK and reopening say
            // nothing about it and its limit is all that is checked.
            if (row->keptByOk)
                typed.insert(it.key(), want);
        }
        // Must come after the last box is typed and before OK: this is where cell editors are
        // committed and Apply is pressed.
        if (play && play->beforeOk)
            play->beforeOk(d);
        pressButton(d, QDialogButtonBox::Ok);
    });
    QVERIFY2(opened.ran, qPrintable(label + ": no dialog"));
    // A dialog with no text to follow ends here: whether OK was accepted does not matter, and
    // there is nothing to save and compare.
    if (!typed.isEmpty()) {
        QVERIFY2(opened.accepted,
                 qPrintable(dialog + ": OK refused the texts at their limits: " + opened.boxes.join(" / ")));
        // Save and load make the comparison go through the file. Reopening the dialog alone would
        // show the text still held in memory, even one the record had cut.
        QVERIFY(m_site.window->save());
        QVERIFY(m_site.window->loadOif(m_site.dialogs.savePath));
        QMap<QString, QString> back;
        QVERIFY(openDialog(readBack(play, back)).ran);
        // A box that is missing from the reopened dialog gives an empty text, which differs from
        // any typed one and so counts as a failure.
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            if (back.value(it.key()) != it.value())
                failures << QStringLiteral("%1 / %2: typed \"%3\" (%4), shown after reopening \"%5\" (%6)")
                                .arg(dialog, it.key(), it.value())
                                .arg(it.value().size())
                                .arg(back.value(it.key()))
                                .arg(back.value(it.key()).size());
    }
    // The details go out as warnings that name target and box, and the one check after them gives
    // just the number.
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << "TEXT LIMIT" << label << "|" << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 boxes, see TEXT LIMIT lines").arg(failures.size())));
}

void TestDialogTextLimits::everyTextBoxTakesWhatAnInstallerMeets_data()
{
    everyTextBoxAtItsLimit_data();
}

void TestDialogTextLimits::everyTextBoxTakesWhatAnInstallerMeets()
{
    QFETCH(int, target);
    const DialogTarget &t = m_site.targets.at(target);
    if (const QString reason = targetLeftOut(t.label); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    const Opener open = openerOf(t);
    // each text from the site as the row found it
    const QString path = m_site.dialogs.savePath;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes of the site as this row finds it, kept in memory: checkHardText saves over the
    // same file, and each text is to start from the same state.
    const QByteArray site = file.readAll();
    file.close();
    // Puts file and window back to that state and tells whether it worked. When the bytes are
    // equal and nothing is modified, the costly reload is left out. Both halves are needed, as a
    // refused or cancelled dialog may leave edits in the window without touching the file.
    const auto restore = [&] {
        QFile now(path);
        const bool same = now.open(QIODevice::ReadOnly) && now.readAll() == site;
        now.close();
        if (same && !m_site.window->isModified() && !m_site.window->installation()->isModified())
            return true;
        QFile out(path);
        // `out` is still open while loadOif reads the same path, so flush has to hand the bytes
        // over first. A short write gives false and ends the row.
        return out.open(QIODevice::WriteOnly) && out.write(site) == site.size() && out.flush()
               && m_site.window->loadOif(path);
    };
    QStringList failures;
    for (const HardText &hard : kHardTexts) {
        bool refused = false;
        QStringList found = checkHardText(open, hard, QString(), &refused);
        // With all boxes filled at once, a refusal does not tell which text caused it, so that
        // first result is dropped and the boxes are tried one at a time.
        if (refused) {
            // which box the dialog refused: each alone
            found.clear();
            QStringList paths;
            // An opening just to learn the paths, ended by Cancel.
            open([&](QDialog *d) {
                paths = textBoxes(d).keys();
                pressButton(d, QDialogButtonBox::Cancel);
            });
            for (const QString &path : qAsConst(paths)) {
                // A refusal is no failure in itself here: checkHardText adds one only when OK was
                // refused without a reason shown. The state is restored after each box, so that
                // one box's text does not weigh on the next.
                found << checkHardText(open, hard, path, &refused);
                QVERIFY(restore());
            }
        }
        failures << found;
        QVERIFY(restore());
    }
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << "HARD TEXT" << t.label << "|" << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 boxes, see HARD TEXT lines").arg(failures.size())));
}

QStringList TestDialogTextLimits::checkHardText(const Opener &openDialog, const HardText &hard, const QString &only,
                                                bool *refused)
{
    QStringList failures;
    QMap<QString, QString> shown;
    QString dialog;
    const DialogPlay *play = nullptr;
    // Stays true when the dialog has no button box or no OK in it, so a refusal there needs a
    // message box to count as explained.
    bool okEnabled = true;
    *refused = false;
    const OpenedDialog opened = openDialog([&](QDialog *d) {
        dialog = QString::fromLatin1(d->metaObject()->className());
        // Such a dialog is cancelled with `shown` still empty, so the method returns without a
        // failure and without `refused`.
        if (!hardTextLeftOut(dialog).isEmpty()) {
            pressButton(d, QDialogButtonBox::Cancel);
            return;
        }
        play = playOf(dialog);
        if (play && play->beforeTyping)
            play->beforeTyping(d);
        const QMap<QString, QLineEdit *> boxes = textBoxes(d);
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
            const TextLimit *row = rowOf(dialog, it.key());
            // Boxes without a row are left to checkDialog to report. Boxes that OK does not store
            // are left out, and with `only` given, so are all but that one.
            if (!row || row->limit == kNone || !row->keptByOk || (!only.isEmpty() && it.key() != only))
                continue;
            QLineEdit *box = it.value();
            // An empty box gets "Hall" as the text to build on, so that a hard text made from its
            // surroundings has some.
            const QString before = box->text().isEmpty() ? QStringLiteral("Hall") : box->text();
            enter(box, hard.make(before), hard.entry);
            // What the box shows after the entry is the promise to be kept. A text it refused or
            // shortened while it was entered is thus fine, as long as what stayed visible is what
            // comes back.
            shown.insert(it.key(), box->text());
        }
        if (play && play->beforeOk)
            play->beforeOk(d);
        // Read before OK is pressed, while the dialog and its buttons are still there, and after
        // beforeOk, which may change the state of the button.
        if (auto *buttons = d->findChild<QDialogButtonBox *>())
            if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
                okEnabled = ok->isEnabled();
        pressButton(d, QDialogButtonBox::Ok);
    });
    // No dialog, or no box to try, gives no failures here; a target whose dialog does not come up
    // is caught by checkDialog, which demands one.
    if (!opened.ran || shown.isEmpty())
        return failures;
    const QString where = QStringLiteral("%1 / %2").arg(dialog, hard.name);
    // A refusal ends the check, as there is nothing stored to compare. A disabled OK or a box that
    // came up is a visible answer to the installer; neither of them is reported as a refusal
    // without a word.
    if (!opened.accepted) {
        *refused = true;
        // refused as the installer sees it: OK off, or a box saying why
        if (okEnabled && opened.boxes.isEmpty())
            failures << QStringLiteral("%1: OK refused without a word (%2)").arg(where, only.isEmpty() ? "all boxes" : only);
        return failures;
    }
    if (!m_site.window->save() || !m_site.window->loadOif(m_site.dialogs.savePath))
        return failures << where + QStringLiteral(": save and reopen failed");
    QMap<QString, QString> back;
    // Should the dialog not come up again, `back` stays empty and each non-empty text is reported
    // as lost.
    openDialog(readBack(play, back));
    // The texts pass through printable for the message, as they may hold characters that cannot be
    // seen in a log.
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (back.value(it.key()) != it.value())
            failures << QStringLiteral("%1 / %2: showed \"%3\" at OK, \"%4\" after reopening")
                            .arg(where, it.key(), printable(it.value()), printable(back.value(it.key())));
    return failures;
}

void TestDialogTextLimits::everyNameBoxTakesWhatAnInstallerMeets_data()
{
    // The row's number is an index into kNameBoxes, which has static life, so its names can serve
    // as row names.
    QTest::addColumn<int>("box");
    for (int i = 0; i < int(std::size(kNameBoxes)); ++i)
        QTest::newRow(kNameBoxes[i].name) << i;
}

// Each name box with every hard text: what it shows at OK is what it gives,
// and the installation's code page keeps all of it, so nothing comes back
// as "?" after save and reopen.
void TestDialogTextLimits::everyNameBoxTakesWhatAnInstallerMeets()
{
    QFETCH(int, box);
    // The code page of the installation decides what the file can hold, so it is taken from the
    // loaded site and not assumed.
    QTextCodec *codec = m_site.window->installation()->getCodec();
    QVERIFY(codec);
    QStringList failures;
    for (const HardText &hard : kHardTexts) {
        QString shown;
        bool ok = false;
        // Set up before `ask`, which does not return until the box is closed. `shown` and `ok` are
        // new for each text, so an earlier answer cannot pass for this one.
        playNameBox(hard, &shown);
        const QString given = kNameBoxes[box].ask(QStringLiteral("Hall"), &ok);
        // The box was not found, had no text field or was not confirmed; there is no text to
        // judge, and the next one is tried.
        if (!ok) {
            failures << QStringLiteral("%1: no OK").arg(hard.name);
            continue;
        }
        // Two rules in turn: the caller gets what the installer saw, and only then is it asked
        // whether the code page holds it. `unheld` above zero means that some of the text would be
        // lost in the file.
        if (given != shown)
            failures << QStringLiteral("%1: showed \"%2\", gave \"%3\"").arg(hard.name, printable(shown), printable(given));
        else if (RecordTextValidator::unheld(given, codec) > 0)
            failures << QStringLiteral("%1: took \"%2\", which the file cannot hold").arg(hard.name, printable(given));
    }
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << "NAME BOX" << kNameBoxes[box].name << "|" << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 texts, see NAME BOX lines").arg(failures.size())));
}

// A module renamed in the trees with a text an installer meets comes back
// after save and reopen as the box showed it.
void TestDialogTextLimits::treeRenameComesBackAfterReopening()
{
    // Takes the first node of this type in the input tree. It serves to learn a serial and is not
    // used after the first reload.
    QNodeData *moduleNode = nullptr;
    for (QTreeWidgetItemIterator it(m_site.window->findChild<MyTreeWidget *>(QStringLiteral("inputTree"))); *it; ++it) {
        QNodeData *node = MyTreeWidget::nodeData(*it);
        if (node && node->getNodeType() == 2) {
            moduleNode = node;
            break;
        }
    }
    QVERIFY(moduleNode);
    QBaseModule *module = nullptr;
    QVERIFY(moduleNode->getData(&module));
    // The serial is what stays the same through save and reload; module and node pointers are
    // looked up again from it in each round.
    const quint32 serial = module->getSerial();
    // Brings up the real modal box in place of the silent answer, so that playNameBox has
    // something to type into.
    m_site.dialogs.textBox = [](QWidget *parent, const QString &title, const QString &label, const QString &text,
                                bool *ok) { return MessageBoxDialogs().getText(parent, title, label, text, ok); };
    QStringList failures;
    for (const HardText &hard : kHardTexts) {
        QBaseModule *before = m_site.window->installation()->getModuleBySerial(serial);
        QVERIFY(before);
        // Each round starts from the same short name, so the text made from it does not build on
        // the one saved in the round before.
        before->setName(QStringLiteral("Hall"));
        QString node;
        for (QTreeWidgetItemIterator it(m_site.window->findChild<MyTreeWidget *>(QStringLiteral("inputTree"))); *it;
             ++it) {
            // The node is found by comparing module pointers, which is valid because `before` and
            // the tree come from the same load.
            QNodeData *data = MyTreeWidget::nodeData(*it);
            QBaseModule *m = nullptr;
            if (data && data->getNodeType() == 2 && data->getData(&m) && m == before) {
                QString shown;
                // renameNode blocks in the box, so the player is queued first. The text shown at
                // OK is kept for the comparison.
                playNameBox(hard, &shown);
                m_site.window->renameNode(data);
                node = shown;
                // The loop ends right after the rename, before the iterator could be used on a
                // tree that the rename may have changed.
                break;
            }
        }
        if (node.trimmed().isEmpty())
            continue; // a name of blanks is no name: the rename is not made
        QVERIFY(m_site.window->save());
        QVERIFY(m_site.window->loadOif(m_site.dialogs.savePath));
        const QBaseModule *back = m_site.window->installation()->getModuleBySerial(serial);
        QVERIFY(back);
        // The name is read from the newly loaded module, so the comparison covers both the rename
        // and the file's record.
        if (back->getName() != node)
            failures << QStringLiteral("%1: showed \"%2\", \"%3\" after reopening")
                            .arg(hard.name, printable(node), printable(back->getName()));
    }
    // Clears the hook, and text boxes get the silent answer again.
    m_site.dialogs.textBox = nullptr;
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << "TREE RENAME" << "|" << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 texts, see TREE RENAME lines").arg(failures.size())));
}

// The test class with its Q_OBJECT is declared in a .cpp, so its moc output has to be included
// here, after the class is complete.
QTEST_MAIN(TestDialogTextLimits)
#include "tst_dialogtextlimits.moc"
