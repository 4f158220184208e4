#ifndef MYFRAMEDECENUM_H
#define MYFRAMEDECENUM_H

#include <QFlags>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

// Command codes of the bus (one byte on the wire) with their protocol names.
// One table feeds both the enumeration and the name map, so they cannot drift.
#define MYFRAMEDEC_COMMANDS(X) \
    X(CONONE, 0) \
    X(COACKN, 1) \
    X(CONACK, 2) \
    X(COBUSY, 3) \
    X(COREADY, 4) \
    X(COCARDAWAY, 5) \
    X(CODEBUGFRAME, 6) \
    X(COSETDEBUGLVL, 7) \
    X(COGETDEBUGLVL, 8) \
    X(CODEBUGLVL, 9) \
    X(COWRITEMEM, 16) \
    X(COREADMEM, 17) \
    X(CODATAMEM, 18) \
    X(COERASEMEM, 19) \
    X(COTRANSSECTMEM, 20) \
    X(COASKTABLE, 21) \
    X(COTRANSTABLE, 22) \
    X(COTRANSIMG, 23) \
    X(COWRITEMEMEXT, 24) \
    X(COREADMEMEXT, 25) \
    X(CODATAMEMEXT, 26) \
    X(COERASEMEMEXT, 27) \
    X(COCHECKSUMEXT, 28) \
    X(COASKDATA, 29) \
    X(CODATA, 30) \
    X(COSETDATA, 31) \
    X(COTIME, 32) \
    X(COASKTIME, 33) \
    X(COASKVERSION, 34) \
    X(COVERSION, 35) \
    X(COTESTPROD, 36) \
    X(CORESETSOFT, 37) \
    X(COMODELOADER, 38) \
    X(COMODEPROGRAM, 39) \
    X(COGIVEMASTERID, 40) \
    X(COASKMASTERID, 41) \
    X(COANSMASTERID, 42) \
    X(COMODEMASTER, 43) \
    X(COASKMODEMASTER, 44) \
    X(COFRAMECOPY, 45) \
    X(COINITAPP, 46) \
    X(COINITREPORT, 47) \
    X(COSILENCE, 48) \
    X(COSCAN, 49) \
    X(COHELLO, 50) \
    X(COGIVELOCALADR, 51) \
    X(COREADLOCALADR, 52) \
    X(COGIVEABSOLADR, 53) \
    X(COREADABSOLADR, 54) \
    X(COGIVENBRMOD, 55) \
    X(COGIVEGSMIMEI, 56) \
    X(COINFONEWCARDS, 57) \
    X(CODIDRESET, 58) \
    X(COREADPARAM, 64) \
    X(COPARAMBUTTONS, 65) \
    X(COPARAMTEMPERAT, 66) \
    X(COPARAMDIMMER, 67) \
    X(COPARAMMODEM, 68) \
    X(COPARAMUART, 69) \
    X(COPARAMGSM, 70) \
    X(COPARAMADRLOCAL, 71) \
    X(COPARAMWYZ, 72) \
    X(COPARAMIRCODE, 73) \
    X(COPARAMBACKLIGHT, 74) \
    X(COPARAMMOD10V, 75) \
    X(COTOGGLEOUTPUTNG, 80) \
    X(COLINKLOOPNG, 81) \
    X(COTOGGLEOUTPUT, 96) \
    X(COLINKLOOP, 97) \
    X(COGETTASK, 98) \
    X(COSENDTASK, 99) \
    X(COASKTASK, 100) \
    X(COSTRING, 101) \
    X(COSMS, 102) \
    X(COREADSMS, 103) \
    X(CODELSMS, 104) \
    X(COPINPUK, 105) \
    X(COTIMEOUTPUT, 106) \
    X(CODCF, 107) \
    X(COPOPUP, 108) \
    X(COINFOSMS, 109) \
    X(COPC, 110) \
    X(COBUZZER, 111) \
    X(COCALLMODEM, 112) \
    X(COINITMODEM, 113) \
    X(CODATAMODEM, 114) \
    X(COASKMODEMSTAT, 115) \
    X(COMODEMSTATUS, 116) \
    X(COPASSWORD, 117) \
    X(COSENDPASSWORD, 118) \
    X(COASKPASSWORD, 119) \
    X(COGIVEPASSWORD, 120) \
    X(COGSMSTATUS, 121) \
    X(COSOUND, 122) \
    X(CODATAPULSE, 123) \
    X(CODYNSTAT, 124) \
    X(CODYNACT, 125) \
    X(COREADSTATE, 128) \
    X(COBUTTONSTATE, 129) \
    X(COLCDSTRINGOUT, 130) \
    X(COCLRLINE, 131) \
    X(COTORON, 132) \
    X(COTOROFF, 133) \
    X(COTORSTATUS, 134) \
    X(COGIVEVALUE, 135) \
    X(COVALUES, 136) \
    X(COTEMPERATURE, 137) \
    X(COACTIONT2, 138) \
    X(COSTARTDIM, 139) \
    X(COSTOPDIM, 140) \
    X(COLCDACTION, 141) \
    X(COACTIONTELECO, 142) \
    X(COIRACTION, 143) \
    X(COASKVAR, 144) \
    X(COVARDATA, 145) \
    X(COPULSE, 146) \
    X(COGRAPH, 147) \
    X(COSHUTDIM, 148) \
    X(COGRBUTTON, 149) \
    X(COSETTOR, 150) \
    X(COETH, 151) \
    X(COETHSTAT, 152) \
    X(COBLINK, 153) \
    X(COVALUES10V, 154) \
    X(COPHONECALL, 155) \
    X(CODMX, 156) \
    X(CODAIKIN, 157) \
    X(COVIDEO, 158) \
    X(CORGB, 159) \
    X(COANY, 255)

// The vocabulary of the bus protocol shared by frames, the link and the engine.
class MyFrameDecEnum {
    Q_GADGET

public:
#define MYFRAMEDEC_COMMAND_ENUMERATOR(name, code) name = code,
    enum Command { MYFRAMEDEC_COMMANDS(MYFRAMEDEC_COMMAND_ENUMERATOR) };
#undef MYFRAMEDEC_COMMAND_ENUMERATOR

    // Error codes carried by a negative acknowledgement (CONACK).
    enum CONACK_Error {
        ERRADDRESS = 1,
        ERRFLASHNOTFREE = 2,
        ERRTOOLONG = 3,
        ERRFRAMENOTSEC = 4,
        ERRRAMFAIL = 5,
        ERRFLASHFAIL = 6,
        ERRBUSFAIL = 7,
        ERRBUTTON1 = 8,
        ERRBUTTON2 = 9,
        ERRBUTTON3 = 10,
        ERRBUTTON4 = 11,
        ERRFORMAT = 12,
        ERRPARAM = 13,
        ERRNOPROGRAM = 14,
        ERRLENDATA = 15,
        ERRBADTYPE = 16,
        ERRNOTSUPPORTED = 17,
        ERRNOAPP = 18,
        ERRMODEM = 19,
        ERRIRFAIL = 20,
        ERRMODEMCONNECTED = 21,
        ERRMODEMCONFIG = 22,
        ERRPASSWORD = 23,
        ERRNOPASSWORD = 24,
        ERRFRAMELOSTRS = 25,
        ERRFRAMELOSTBUS = 26,
        ERRNONETWORK = 27,
        ERRBUSY = 28,
        ERRGSM = 29,
        ERRGSMINIT = 30,
        ERRCARDAWAY = 31,
        ERRFLASHTOUCH = 32,
        ERRFAT = 33,
        ERRSCAN = 34,
        ERRTASKTIMEOUT = 35,
        ERRMEMO = 36,
        ERRIONUM = 37,
        ERRIO = 38,
        ERRLINK = 39,
        ERROVERPERIODIC = 40,
        ERRGSMIO = 41,
        ERRSTRINGIO = 42,
        ERRHORLOGE = 43,
        ERRPERIODIC = 44,
        ERRMAXIMUM = 45,
        ERRTOOMUCHTEXT = 46,
        ERRTOOMUCHFOY = 47,
        ERRBUSCOLLISIONS = 48,
        ERRPILE = 49,
        ERR_IR_TIMEOUT = 50,
        ERR_IR_LEARN = 51,
        ERR_IR_BUFFER_FULL = 52,
        ERR_IR_FC = 53,
        ERR_IR_MISSING_CODE = 54,
        ERR_JUSTLIST = 55,
        ERR_DEPEND = 56,
        ERR_ZONE = 57,
        ERR_PARAM48 = 58,
        ERR_PICTURES = 59,
        ERR_ETH_PROTOCOL = 60,
        ERRTEMPLINK = 61,
        ERR_GSM_OSC_WAKEUP = 62,
        ERR_DMX_BAD_OUTPUT = 63,
        ERR_DMX_BAD_CHAN = 64,
        ERR_ETH_SERVICE = 65,
        ERR_SUN_DATA = 66,
        ERR_ETH_IPTYPE = 67,
        ERRNOSERIAL = 68,
        ERRBADCRC = 69,
        ERRFLASHPROTECT = 70,
        ERRBADAPP = 71
    };
    Q_ENUM(CONACK_Error)

    enum IpType {
        ETH_IP4_OLD = 0,
        ETH_IP4 = 1,
        ETH_IP4LL = 2,
        ETH_IP6 = 4,
        ETH_IP6LL = 8,
        ETH_ISANSWER = 128,
    };
    Q_DECLARE_FLAGS(IpTypes, IpType)
    Q_FLAG(IpTypes)

    enum GR_Mask {
        GR_MASK_SHORT = 1,
        GR_MASK_LONG = 2,
        GR_MASK_CHANGE = 4,
        GR_MASK_STAT = 8,
    };
    Q_DECLARE_FLAGS(GR_Masks, GR_Mask)
    Q_FLAG(GR_Masks)

    // Addressing type of a frame's sender or receiver (2 bits of header byte 1).
    // Only type 3 carries an address; 1 and 2 tell the master which kind of
    // link the program uses.
    enum HDR_TxRxType {
        TXRX_NOADDR_MASTER = 0,
        TXRX_NOADDR_PLAIN = 1,
        TXRX_NOADDR_SECURE = 2,
        TXRX_ADDRESSED = 3,
    };

    enum FileTransfertFileType {
        FILE_INSTALLATION = 0,
        FILE_MASTER_LOG = 1,
        FILE_TOUCHSCREEN = 2,
    };

    // Byte forms of a raw frame on the wire and in logs.
    enum Frame_Format {
        FORMAT_ASCII = 0,
        FORMAT_RAW = 1,
        FORMAT_WORD16_LE = 2,
        FORMAT_WORD16_BE = 3,
        FORMAT_HEX = 4,
    };

    // The header and address fields of a frame. Bit fields sit at their bit
    // positions in header byte 0, not shifted down.
    struct ovHeader {
        int hdrBits01 = 0;
        int ackRequest = 0;
        int addressSize = 0;
        int hdrBits56 = 0;
        HDR_TxRxType txType = TXRX_NOADDR_SECURE;
        quint32 txAddress = 0;
        quint32 txAbsAddress = 0;
        quint16 txLocalAddress = 0;
        HDR_TxRxType rxType = TXRX_NOADDR_SECURE;
        quint32 rxAddress = 0;
        quint32 rxAbsAddress = 0;
        quint16 rxLocalAddress = 0;
    };

    // A fresh copy of the name table (built once, copied on each call).
    static QMap<int, QString> getCommandMap();
    static QString commandToString(const int &command);
    // True for the codes a received frame may carry: every named code but
    // CONONE and COANY.
    static bool isAcceptedCommand(int code);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyFrameDecEnum::IpTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(MyFrameDecEnum::GR_Masks)
Q_DECLARE_METATYPE(MyFrameDecEnum::GR_Masks)

#endif // MYFRAMEDECENUM_H
