#ifndef QBASELINKDEFS_H
#define QBASELINKDEFS_H

#include <QString>

// Command numbers of a link. They are stored in byte 9 of the link record and
// executed by the master, so every number is fixed.
class QBaseLinkDefs {
public:
    // fixed underlying type: a record carries any byte 0-255 here
    enum EnumCommand : int {
        CmdNone = 0,
        CmdOnOff = 1,
        CmdOn = 2,
        CmdOff = 3,
        CmdMaintain = 4,
        CmdValue = 5,
        CmdDimmerFunction = 6,
        CmdTimer = 7,
        CmdUp = 10,
        CmdDown = 11,
        CmdUpHold = 12,
        CmdDownHold = 13,
        CmdShutterFunction = 14,
        CmdValueOff = 15,
        CmdIncrease = 16,
        CmdDecrease = 17,
        CmdSendText = 18,
        CmdSendSms = 19,
        CmdExecuteScene = 23,
        CmdMemoriseScene = 24,
        CmdSelectSource = 25,
        CmdNextSource = 26,
        CmdPreviousSource = 27,
        CmdAudioOff = 28,
        CmdVolumeUp = 29,
        CmdVolumeDown = 30,
        CmdVolume = 31,
        CmdVolumeOff = 32,
        CmdVolumeFunction = 33,
        CmdSeekUp = 34,
        CmdSeekDown = 35,
        CmdFrequency = 36,
        CmdStation = 37,
        CmdNextStation = 38,
        CmdPreviousStation = 39,
        CmdDimmerTimer = 41,
        CmdIrSend = 42,
        CmdIrMaintain = 43,
        CmdUsShutterRaise = 45,
        CmdUsShutterDrop = 46,
        CmdUsShutterFunction = 47,
        CmdUpPulse = 48,
        CmdDownPulse = 49,
        CmdSetpointValue = 54,
        CmdMode = 55,
        CmdModeIncrement = 56,
        CmdModeDecrement = 57,
        CmdAutomaticMode = 58,
        CmdDimmerRaise = 60,
        CmdDimmerDrop = 61,
        CmdBlinking = 62,
        CmdDmxOnOff = 67,
        CmdDmxOn = 68,
        CmdDmxOff = 69,
        CmdDmxMaintain = 70,
        CmdDmxValue = 71,
        CmdDmxDimmerFunction = 72,
        CmdDmxTimer = 73,
        CmdDmxValueOff = 74,
        CmdDmxRaise = 75,
        CmdDmxDrop = 76,
        CmdDmxColorCycle = 77,
        CmdAudioOn = 79,
        CmdStartCamera = 80,
        CmdStopCamera = 81,
        CmdRegulationMode = 82,
        CmdSendColor = 87,
        CmdColorCycle = 98,
        CmdStartNextVideo = 102
    };

    // How a command is driven by the length of a press.
    enum CommandPushClass {
        PushClassFunction = 8,   // function and ramp commands
        PushClassFree = 9,       // the input event is the user's choice
        PushClassHold = 10       // the key must stay pressed
    };

    // One row of the command table.
    struct CommandInfo {
        int number;
        const char *text;   // short action text, translation context "QBaseLink"
        int forcedEvent;    // input event the command implies, 0 for none
        int pushClass;
        bool accepted;      // stored by a link (a refused number becomes 0)
    };

    // The row of a command number; numbers above the table answer a refused row.
    static CommandInfo commandInfo(int number);
    static bool isAcceptedCommand(int number);
    static int getForcedInputEvent(int number);
    // Short action text as the table gives it (before the output-dependent forms).
    static QString getDefaultActionText(int number);
};

// A link's command lists hold the numbers themselves, not one allocation each.
Q_DECLARE_TYPEINFO(QBaseLinkDefs::EnumCommand, Q_PRIMITIVE_TYPE);

#endif // QBASELINKDEFS_H
