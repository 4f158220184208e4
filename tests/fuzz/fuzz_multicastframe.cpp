// A datagram of the multicast protocol as a module sends it; a frame read
// well is written back and read again, and its texts are built.
#include "fuzzsupport.h"

#include <QDebug>

#include "mymulticastframe.h"

using namespace FuzzSupport;

namespace {

void read(const QByteArray &bytes)
{
    const MyMulticastFrame frame(bytes);
    QString text;
    frame.updateStatusText(&text);
    if (text.size() > MyMulticastFrame::kMaxUpdateStatusLength)
        fail("an update status longer than its cap");
    frame.toString();
    qDebug() << frame;
    if (!frame.isValid())
        return;
    const QByteArray once = written([&](QDataStream &s) { s << frame; });
    const MyMulticastFrame back(once);
    if (!back.isValid() || back.getType() != frame.getType() || back.getSender() != frame.getSender()
        || back.getData() != frame.getData())
        fail("a frame read well does not read back", once);
    if (written([&](QDataStream &s) { s << back; }) != once)
        fail("a frame read back is written differently", once);
}

QList<QByteArray> seeds()
{
    QList<QByteArray> list;
    const auto add = [&list](MyMulticastFrame::FrameType type, const QByteArray &data) {
        MyMulticastFrame f;
        f.setType(type);
        f.setSender(0x12000042);
        f.setData(data);
        f.setValid(true);
        list.append(written([&](QDataStream &s) { s << f; }));
    };
    add(MyMulticastFrame::FrameUpdateStatus, QByteArray("Updating 42%\0rest", 17));
    add(MyMulticastFrame::FrameOvBus, QByteArray("\x02" "A50122C8\x03"));
    add(MyMulticastFrame::FrameDebugStr, QByteArray());
    // a type this program does not know, carried as it came
    add(MyMulticastFrame::FrameType(0x3C), QByteArray("x"));
    return list;
}

void test(const uint8_t *data, size_t size)
{
    read(bytesOf(data, size));
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
