// A script runner that answers with the bytes it is given, for the Lua
// runner fuzz target: its one argument names a file of
//   byte 0:    bit 0 set: the engine runs two scripts; bits 1-7: the size of
//              the pieces the answers are written in, less one
//   bytes 1-2: the length of the answer to run 1 (little-endian)
//   then that answer, then the answer to run 2
// It reads each request, takes its run number, and writes that run's
// answer in pieces, each written apart, so the engine reads them split.
// It ends after the last run's answer, or when no request comes, so an
// answer the engine waits for in vain ends the run at once instead of at
// the engine's time limit.
#include <cstdint>
#include <cstdio>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxRequest = 1u << 20;
// Pieces written apart before the rest goes in one write.
constexpr int kSplitPieces = 16;

bool readAll(char *data, size_t size, int timeoutMs)
{
    while (size > 0) {
        pollfd input{0, POLLIN, 0};
        if (poll(&input, 1, timeoutMs) <= 0)
            return false;
        const ssize_t got = read(0, data, size);
        if (got <= 0)
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

uint32_t le32(const char *p)
{
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16
        | uint32_t(uint8_t(p[3])) << 24;
}

void writeInPieces(const std::string &bytes, size_t piece)
{
    size_t at = 0;
    for (int count = 0; at < bytes.size(); ++count) {
        const size_t size = count < kSplitPieces ? std::min(piece, bytes.size() - at) : bytes.size() - at;
        if (write(1, bytes.data() + at, size) != ssize_t(size))
            return;
        at += size;
        usleep(100);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    std::FILE *file = std::fopen(argv[1], "rb");
    if (!file)
        return 2;
    std::string input;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        input.append(buffer, got);
    std::fclose(file);
    if (input.size() < 3)
        return 2;
    const int runs = (uint8_t(input[0]) & 1) + 1;
    const size_t piece = (uint8_t(input[0]) >> 1) + 1u;
    const size_t first = std::min<size_t>(uint8_t(input[1]) | uint8_t(input[2]) << 8, input.size() - 3);
    const std::string answers[2] = {input.substr(3, first), input.substr(3 + first)};

    // the first request comes as soon as the runner has started; a later
    // one only once the engine has taken an answer
    for (int timeoutMs = 5000;; timeoutMs = 200) {
        char head[4];
        if (!readAll(head, sizeof head, timeoutMs))
            return 0;
        const uint32_t length = le32(head);
        if (length < 4 || length > kMaxRequest)
            return 2;
        std::string request(length, '\0');
        if (!readAll(&request[0], length, timeoutMs))
            return 0;
        const uint32_t run = le32(request.data());
        if (run >= 1 && run <= 2)
            writeInPieces(answers[run - 1], piece);
        if (int(run) >= runs)
            return 0;
    }
}
