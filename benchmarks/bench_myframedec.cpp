// Frames per second for encoding and decoding one million bus frames in
// every text form.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "myframedec.h"

// Builds one frame with 12 data bytes, then takes the text forms one after another: a million
// encodings, and for the forms that can be read back a million decodings. The decoding works on
// the text the last encoding left behind, so it has to come second. Frames that fail to decode are
// reported in the output and leave the exit status at 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = 1000000;
    MyFrameDec frame;
    frame.buildFrame(1, 4, 0x18, 0x20, 1, 3, 0, 0x12345678, MyFrameDecEnum::COVALUES, QByteArray(12, '\x5A'));
    QTextStream out(stdout);
    const struct {
        MyFrameDecEnum::Frame_Format format;
        const char *name;
        bool decodable;
    } forms[] = {
        {MyFrameDecEnum::FORMAT_ASCII, "ascii (STX hex ETX)", true},
        {MyFrameDecEnum::FORMAT_RAW, "raw", true},
        {MyFrameDecEnum::FORMAT_WORD16_LE, "word16 little-endian", true},
        {MyFrameDecEnum::FORMAT_WORD16_BE, "word16 big-endian (encode only)", false},
        {MyFrameDecEnum::FORMAT_HEX, "hex", true},
    };
    for (const auto &form : forms) {
        QElapsedTimer t;
        t.start();
        qint64 bytes = 0;
        QByteArray text;
        for (int i = 0; i < count; ++i) {
            text = frame.getFrame(form.format);
            bytes += text.size();
        }
        // At least 1 ns, so that the division cannot be by zero; 2 s for the million frames gives
        // 500,000 frames/s.
        const double encodeRate = count / (qMax<qint64>(1, t.nsecsElapsed()) / 1e9);
        double decodeRate = 0;
        if (form.decodable) {
            t.restart();
            // Counting the valid frames checks the decoder and also makes use of every result.
            int valid = 0;
            for (int i = 0; i < count; ++i)
                valid += MyFrameDec(text, form.format).isValid() ? 1 : 0;
            decodeRate = count / (qMax<qint64>(1, t.nsecsElapsed()) / 1e9);
            if (valid != count)
                out << "  decoding failed for " << (count - valid) << " frames\n";
        }
        out << form.name << ": encode " << qRound64(encodeRate) << " frames/s";
        if (form.decodable)
            out << ", decode " << qRound64(decodeRate) << " frames/s";
        out << " (" << bytes / count << " bytes per frame)\n";
    }
    return 0;
}
