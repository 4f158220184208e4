#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QDataStream>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "ovstream.h"

// What every fuzz target shares: the stream set-up of the program, the
// write-back check and the seeds.
namespace FuzzSupport {

// Silences the program's log lines (readers log each refusal; printing them
// would be most of the run), fixes the clock and registers the model's value
// types, as the installation does before it reads anything.
void init();

// The application object of the targets whose readers need one (the
// pictures' decoder plug-ins, an event loop), made on the first call and
// kept for the whole run.
void coreApplication(const char *name);

// When BRISALTO_FUZZ_SEEDS names a folder, builds the seeds with `seeds`,
// writes each there as one file and ends the program; otherwise does nothing,
// so that a fuzz run does not pay for building seeds it never uses.
using Seeds = QList<QByteArray> (*)();
void writeSeedsIfAsked(Seeds makeSeeds);

// Ends the run as a crash, so libFuzzer keeps the input; shows the two
// written forms when they are given.
[[noreturn]] void fail(const char *what, const QByteArray &once = QByteArray(), const QByteArray &twice = QByteArray());

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// Bytes of whatever `write` puts on a stream set up as the program does.
template <typename Write>
QByteArray written(Write write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    write(s);
    return bytes;
}

template <typename T, typename = void>
struct HasEquality : std::false_type {};
template <typename T>
struct HasEquality<T, std::void_t<decltype(std::declval<const T &>() == std::declval<const T &>())>>
    : std::true_type {};

// Equal by the type's own comparison, where it has one.
template <typename T>
bool sameValue(const T &a, const T &b)
{
    if constexpr (HasEquality<T>::value)
        return a == b;
    else
        return false;
}

// Reads an object of type T from `bytes` with `read` (which answers false, or
// leaves the stream bad, on refusal). When the read succeeds, the object is
// written back, read into a fresh object, and written again: the second read
// must succeed and give the same bytes (or, for a type with a comparison,
// an equal object: Qt writes hashes in no fixed order), so that what was read
// from bad bytes is still a valid object. `make` builds the fresh objects.
template <typename Make, typename Read, typename Write>
void roundTrip(const QByteArray &bytes, Make make, Read read, Write write)
{
    auto first = make();
    {
        QDataStream s(bytes);
        OvStream::prepare(s);
        if (!read(s, *first) || s.status() != QDataStream::Ok)
            return;
    }
    const QByteArray once = written([&](QDataStream &s) { write(s, *first); });
    auto second = make();
    {
        QDataStream s(once);
        OvStream::prepare(s);
        if (!read(s, *second) || s.status() != QDataStream::Ok)
            fail("what was read does not read back");
    }
    const QByteArray twice = written([&](QDataStream &s) { write(s, *second); });
    if (once != twice && !sameValue(*first, *second))
        fail("what was read back differs", once, twice);
}

// The round trip through a value type's own stream operators.
template <typename T>
void streamRoundTrip(const QByteArray &bytes)
{
    roundTrip(
        bytes, [] { return std::make_unique<T>(); },
        [](QDataStream &s, T &v) {
            s >> v;
            return true;
        },
        [](QDataStream &s, const T &v) { s << v; });
}

// For records that promise it: what was read, written and read again, is
// equal to what was read first, by the type's own comparison (a field the
// writer leaves out is a loss, even when both writes agree).
// `seed` prepares the record read back from the first one, for a field the
// written form leaves out on purpose and a read leaves as it was.
template <typename T, typename Seed>
void streamDecodesEqual(const QByteArray &bytes, Seed seed)
{
    T first;
    {
        QDataStream s(bytes);
        OvStream::prepare(s);
        s >> first;
        if (s.status() != QDataStream::Ok)
            return;
    }
    const QByteArray once = written([&](QDataStream &s) { s << first; });
    T second;
    seed(first, second);
    QDataStream s(once);
    OvStream::prepare(s);
    s >> second;
    if (s.status() != QDataStream::Ok)
        fail("what was read does not read back", once);
    if (!(second == first))
        fail("what was read back is not equal", once, written([&](QDataStream &w) { w << second; }));
}

template <typename T>
void streamDecodesEqual(const QByteArray &bytes)
{
    streamDecodesEqual<T>(bytes, [](const T &, T &) {});
}

template <typename T>
QByteArray streamed(const T &value)
{
    return written([&](QDataStream &s) { s << value; });
}

// Targets that serve several readers take the first byte as the choice of
// reader (modulo the number of readers) and give it the rest.
using Reader = void (*)(const QByteArray &);
inline void dispatch(const QList<Reader> &readers, const uint8_t *data, size_t size)
{
    if (size == 0 || readers.isEmpty())
        return;
    readers.at(data[0] % readers.size())(bytesOf(data + 1, size - 1));
}

// A seed for reader `index` of such a target.
inline QByteArray choice(int index, const QByteArray &bytes)
{
    return QByteArray(1, char(index)) + bytes;
}

} // namespace FuzzSupport

// The two entry points of a target: `seeds()` gives its seed corpus (written
// when asked, see writeSeedsIfAsked), `test(data, size)` reads one input.
#define BRISALTO_FUZZ_TARGET(seeds, test)                                      \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                       \
    {                                                                          \
        FuzzSupport::init();                                                   \
        FuzzSupport::writeSeedsIfAsked(&seeds);                                \
        return 0;                                                              \
    }                                                                          \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)    \
    {                                                                          \
        test(data, size);                                                      \
        return 0;                                                              \
    }

#endif // FUZZSUPPORT_H
