#ifndef MYLUARUNNERWIRE_H
#define MYLUARUNNERWIRE_H

#include <cstdint>
#include <cstddef>
#include <cstring>
#include <string>

// What the engine and its script runner say to each other: requests on the
// runner's standard input, answers on the channel the runner was started with
// as its standard output, which it keeps apart from the standard output of
// the scripts (what a script prints is dropped, never read as an answer).
// Messages of a 32-bit length followed by that many bytes, the first four the
// number of the run they belong to; inside them 8-bit tags, 32-bit numbers
// and byte strings with a 32-bit length, all little-endian. Plain C++, so the
// runner needs nothing but the Lua library.
namespace MyLuaRunnerWire {

// Bounds of every run. The runner's own limits follow from them; the engine
// kills a runner that has not answered within the time limit.
constexpr int kTimeLimitSeconds = 3;
constexpr int kInstructionBudget = 2000000;
constexpr size_t kMemoryCap = 32u * 1024u * 1024u;
constexpr size_t kAddressSpace = 1024u * 1024u * 1024u;

// A message is never larger: a request holds the script and its inputs, a
// reply the results, and the state holds at most 32 MiB of either.
constexpr uint32_t kMaxMessage = 80u * 1024u * 1024u;

// An input of the script.
enum InputTag : uint8_t { InputNil = 0, InputBoolean = 1, InputNumber = 2, InputString = 3 };

// A request: the run number, the script, the count of inputs and the inputs.
// An answer: the number of the run it answers, then how the run ended.

// How a run ended.
enum Status : uint8_t {
    StatusResults = 0,      // the script returned, results follow
    StatusLoadError = 1,    // the text is no Lua chunk; the message follows
    StatusRunError = 2,     // the script raised an error; the message follows
    StatusTooManyInputs = 3,
    StatusTooLarge = 4,     // the results do not fit in one reply
    StatusNoState = 5,      // the runner could not make its Lua state
};
// After the status: the message of a failure (possibly empty), or the
// results; then the height of the state's stack once the run is over.

// A result: a number, a text, or another value of which only the Lua type
// code is sent.
enum ResultTag : uint8_t { ResultNumber = 0, ResultString = 1, ResultOther = 2 };

class Writer
{
public:
    void u8(uint8_t value) { m_bytes.push_back(char(value)); }
    void u32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(char((value >> shift) & 0xFF));
    }
    void f32(float value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        u32(bits);
    }
    void bytes(const char *data, size_t size)
    {
        u32(uint32_t(size));
        m_bytes.append(data, size);
    }
    void append(const Writer &other) { m_bytes += other.m_bytes; }
    size_t size() const { return m_bytes.size(); }
    // The message with its length in front.
    std::string framed() const
    {
        Writer head;
        head.u32(uint32_t(m_bytes.size()));
        return head.m_bytes + m_bytes;
    }

private:
    std::string m_bytes;
};

// Reads one message; every read past its end fails and leaves the reader
// failed, so a caller checks ok() once at the end.
class Reader
{
public:
    Reader(const char *data, size_t size) : m_data(data), m_left(size) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_left == 0; }
    uint8_t u8()
    {
        if (!take(1))
            return 0;
        return uint8_t(m_data[-1]);
    }
    uint32_t u32()
    {
        if (!take(4))
            return 0;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= uint32_t(uint8_t(m_data[i - 4])) << (8 * i);
        return value;
    }
    float f32()
    {
        const uint32_t bits = u32();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A byte string: points into the message, valid while it lives.
    const char *bytes(size_t &size)
    {
        size = u32();
        if (!m_ok || size > m_left) {
            m_ok = false;
            size = 0;
            return nullptr;
        }
        take(size);
        return m_data - size;
    }

private:
    bool take(size_t count)
    {
        if (!m_ok || count > m_left) {
            m_ok = false;
            return false;
        }
        m_data += count;
        m_left -= count;
        return true;
    }

    const char *m_data;
    size_t m_left;
    bool m_ok = true;
};

// The length at the front of a message, from its four first bytes.
inline uint32_t frameLength(const char *head)
{
    Reader reader(head, 4);
    return reader.u32();
}

} // namespace MyLuaRunnerWire

#endif // MYLUARUNNERWIRE_H
