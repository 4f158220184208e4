// The compressed blobs of the installation file, as the program reads them:
// a web radio record and its cover (when the editor lists or shows it), a
// cover's compressed bytes alone, a module's file record, and the bounded
// uncompress they share. Every blob announces its plain length: no single
// allocation passes what the blob's bound allows, and what is given back
// never passes it and is exactly what was announced.
#include "fuzzsupport.h"

#include <sanitizer/allocator_interface.h>

#include "globalclass/mywebradioitem.h"
#include "myframefiledata.h"
#include "ovbytes.h"
#include "ovcompress.h"

using namespace FuzzSupport;

namespace {

// room for the copies and streams around the blob itself: a stream reads a
// string or a byte array a megabyte at a time, and a string's step of 2 MB
// is allocated with room to grow (4 MB)
constexpr size_t kSlack = 8u << 20;
// the bound of the shared uncompress taken alone
constexpr qint64 kBlobBound = 64 * 1024;

size_t g_bound = 0;

void watchAllocation(const volatile void *, size_t size)
{
    if (g_bound != 0 && size > g_bound) {
        g_bound = 0;
        fail("an allocation passes the bound of the blob");
    }
}

void ignoreFree(const volatile void *) {}

template <typename Read>
void watched(size_t bound, Read read)
{
    static const bool hooked = [] {
        __sanitizer_install_malloc_and_free_hooks(watchAllocation, ignoreFree);
        return true;
    }();
    Q_UNUSED(hooked)
    g_bound = bound + kSlack;
    read();
    g_bound = 0;
}

void coverOf(const MyWebradioItem &radio)
{
    const QByteArray cover = radio.getImage(false);
    if (cover.size() > MyWebradioItem::kMaxCoverBytes)
        fail("a cover passes its bound");
}

void webradioRecord(const QByteArray &bytes)
{
    watched(MyWebradioItem::kMaxCoverBytes + size_t(bytes.size()), [&] {
        MyWebradioItem radio;
        QDataStream s(bytes);
        OvStream::prepare(s);
        s >> radio;
        if (s.status() != QDataStream::Ok)
            return;
        coverOf(radio);
        // the compressed bytes go back to the file as they came
        MyWebradioItem back;
        const QByteArray once = streamed(radio);
        QDataStream again(once);
        OvStream::prepare(again);
        again >> back;
        if (again.status() != QDataStream::Ok || back.getImage(true) != radio.getImage(true))
            fail("a web radio's cover does not read back", once);
    });
}

void coverBytes(const QByteArray &bytes)
{
    watched(MyWebradioItem::kMaxCoverBytes, [&] {
        MyWebradioItem radio;
        radio.setImage(bytes, true);
        coverOf(radio);
    });
}

void fileRecord(const QByteArray &bytes)
{
    // a module's file is bounded by what its stream can hold
    watched(size_t(bytes.size()) * OvCompress::kMaxDeflateRatio, [&] {
        MyFrameFileData file;
        QDataStream s(bytes);
        OvStream::prepare(s);
        s >> file;
    });
}

void sharedUncompress(const QByteArray &bytes)
{
    watched(kBlobBound, [&] {
        const QByteArray plain = OvCompress::uncompressBounded(bytes, kBlobBound, "fuzz");
        if (plain.size() > kBlobBound)
            fail("the uncompress passes its bound");
        // a stream that ends early is damaged data, not shorter data
        if (!plain.isEmpty() && plain.size() != OvCompress::announcedLength(bytes))
            fail("the uncompress gives another length than announced", bytes.left(64));
        // what it gives is what Qt's own uncompress gives
        if (!plain.isEmpty() && qUncompress(bytes) != plain)
            fail("the uncompress differs from Qt's", bytes.left(64));
    });
}

const QList<Reader> &readers()
{
    static const QList<Reader> list = {webradioRecord, coverBytes, fileRecord, sharedUncompress};
    return list;
}

void test(const uint8_t *data, size_t size)
{
    dispatch(readers(), data, size);
}

QByteArray announcing(const QByteArray &plain, quint32 length)
{
    QByteArray packed = qCompress(plain);
    OvBytes::putBe32(packed, 0, length);
    return packed;
}

QList<QByteArray> seeds()
{
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, '\x11');
    // a few kilobytes that announce two megabytes
    const QByteArray large = qCompress(QByteArray(2 << 20, '\0'));
    const QList<QByteArray> blobs = {
        qCompress(picture),
        large,
        announcing(picture, 16),
        announcing(picture, 0x7fffffff),
        announcing(picture, quint32(picture.size() + 1)),
        QByteArray(4, '\0'),
        QByteArray(),
    };
    QList<QByteArray> all;
    for (const QByteArray &blob : blobs) {
        MyWebradioItem radio;
        radio.setName(QStringLiteral("Jazz"));
        radio.setUrl(QUrl(QStringLiteral("http://radio.invalid/jazz")));
        radio.setImage(blob, true);
        all << choice(0, streamed(radio)) << choice(1, blob) << choice(3, blob);
        // a module's file record of version 1 carrying the blob
        all << choice(2, written([&](QDataStream &s) {
            s << qint32(1) << QUrl(QStringLiteral("file:///a")) << QUrl(QStringLiteral("file:///b")) << blob;
        }));
    }
    return all;
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
