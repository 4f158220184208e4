// The script runner: one sandboxed Lua state in a process of its own, which
// runs the device scripts the engine sends over standard input and answers
// on the channel it was started with as standard output, one reply per
// request, each with the number of its run. The scripts' own standard output
// (where print writes) is elsewhere, so no text of a script is an answer. Scripts come from
// descriptions of other makers; whatever one does (finalisers that loop or
// fail, message handlers that never return, C calls of the string library
// that run for seconds), it can only end this process, never the program:
// the engine kills the runner at its deadline and starts a fresh one.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "lua.hpp"
#include "myluarunnerwire.h"

namespace {

namespace W = MyLuaRunnerWire;

// The count hook fires every so many instructions; once the budget is spent
// it fires at every instruction, so a script that catches the error with
// pcall is stopped again at its next instruction.
constexpr int kHookStep = 1000;

// What the state may still spend. The allocator and the count hook find it
// through the state's allocator data.
struct RunBudget
{
    size_t used = 0;
    long long instructions = 0;
};

RunBudget g_budget;

// Refuses any growth past the cap; Lua then raises "not enough memory" in
// the script, which ends the run like any error.
void *cappedAlloc(void *ud, void *ptr, size_t osize, size_t nsize)
{
    auto *budget = static_cast<RunBudget *>(ud);
    const size_t old = ptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        budget->used -= old;
        return nullptr;
    }
    if (nsize > old && budget->used - old + nsize > W::kMemoryCap)
        return nullptr;
    void *grown = std::realloc(ptr, nsize);
    if (grown)
        budget->used = budget->used - old + nsize;
    return grown;
}

void countHook(lua_State *L, lua_Debug *)
{
    g_budget.instructions += kHookStep;
    if (g_budget.instructions <= W::kInstructionBudget)
        return;
    lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "script stopped: it ran more than %d instructions", int(W::kInstructionBudget));
}

// `load` for text chunks only: a binary chunk is not checked by Lua and can
// crash the interpreter. The environment stays the one the caller gives, or
// the sandbox's globals.
int textOnlyLoad(lua_State *L)
{
    if (lua_gettop(L) < 3)
        lua_settop(L, 3);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Opens the libraries a device script may use and takes out what reaches
// files, processes or the environment. Runs in protected mode.
int openSandbox(lua_State *L)
{
    luaopen_base(L);
    luaL_requiref(L, "string", luaopen_string, 1);
    luaL_requiref(L, "math", luaopen_math, 1);
    luaL_requiref(L, "os", luaopen_os, 1);
    lua_settop(L, 0);

    for (const char *name : {"dofile", "loadfile"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    lua_getglobal(L, "load");
    lua_pushcclosure(L, textOnlyLoad, 1);
    lua_setglobal(L, "load");

    lua_getglobal(L, "os");
    lua_createtable(L, 0, 4);
    for (const char *name : {"clock", "date", "difftime", "time"}) {
        lua_getfield(L, 1, name);
        lua_setfield(L, 2, name);
    }
    lua_setglobal(L, "os");
    lua_settop(L, 0);
    return 0;
}

// An error left unprotected: the state cannot go on, so neither does the
// runner; the engine reports it and starts another.
int panic(lua_State *)
{
    _exit(70);
}

// The error object as text, without allocating in the state: a number is
// written as Lua writes it.
std::string errorText(lua_State *L, int index)
{
    if (lua_type(L, index) == LUA_TSTRING) {
        size_t size = 0;
        const char *text = lua_tolstring(L, index, &size);
        return std::string(text, size);
    }
    if (lua_type(L, index) == LUA_TNUMBER) {
        char buffer[64];
        if (lua_isinteger(L, index)) {
            std::snprintf(buffer, sizeof buffer, LUA_INTEGER_FMT, LUAI_UACINT(lua_tointeger(L, index)));
        } else {
            std::snprintf(buffer, sizeof buffer, LUA_NUMBER_FMT, LUAI_UACNUMBER(lua_tonumber(L, index)));
            if (buffer[std::strspn(buffer, "-0123456789")] == '\0')
                std::strcat(buffer, ".0");
        }
        return buffer;
    }
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

struct Input
{
    uint8_t tag = W::InputNil;
    bool boolean = false;
    float number = 0;
    std::string text;
};

struct Request
{
    std::string script;
    std::vector<Input> inputs;
};

// Pushes the inputs and calls the chunk, inside the run's protected call, so
// a failing allocation is one more error of the script.
int callChunk(lua_State *L)
{
    const auto *request = static_cast<const Request *>(lua_touserdata(L, 1));
    lua_remove(L, 1);
    if (!lua_checkstack(L, int(request->inputs.size())))
        return luaL_error(L, "too many inputs");
    for (const Input &input : request->inputs) {
        switch (input.tag) {
        case W::InputBoolean: lua_pushboolean(L, input.boolean); break;
        case W::InputNumber: lua_pushnumber(L, lua_Number(input.number)); break;
        case W::InputString: lua_pushlstring(L, input.text.data(), input.text.size()); break;
        default: lua_pushnil(L); break;
        }
    }
    lua_call(L, int(request->inputs.size()), LUA_MULTRET);
    return lua_gettop(L);
}

int collectGarbage(lua_State *L)
{
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}

bool parseRequest(const std::string &message, uint32_t &run, Request &request)
{
    W::Reader reader(message.data(), message.size());
    run = reader.u32();
    size_t size = 0;
    const char *script = reader.bytes(size);
    if (!reader.ok())
        return false;
    request.script.assign(script, size);
    const uint32_t count = reader.u32();
    // every input takes at least its tag
    if (!reader.ok() || count > message.size())
        return false;
    request.inputs.resize(count);
    for (Input &input : request.inputs) {
        input.tag = reader.u8();
        if (input.tag == W::InputBoolean) {
            input.boolean = reader.u8() != 0;
        } else if (input.tag == W::InputNumber) {
            input.number = reader.f32();
        } else if (input.tag == W::InputString) {
            const char *text = reader.bytes(size);
            if (text)
                input.text.assign(text, size);
        }
    }
    return reader.ok() && reader.atEnd();
}

void replyFailure(W::Writer &reply, W::Status status, const std::string &message)
{
    reply = W::Writer();
    reply.u8(status);
    reply.bytes(message.data(), message.size());
}

// The values between `base` and the top, as the engine takes them.
void replyResults(lua_State *L, int base, W::Writer &reply)
{
    const int top = lua_gettop(L);
    reply.u8(W::StatusResults);
    reply.u32(uint32_t(top - base));
    for (int index = base + 1; index <= top; ++index) {
        if (lua_isnumber(L, index)) {
            reply.u8(W::ResultNumber);
            reply.f32(float(lua_tonumber(L, index)));
        } else if (lua_isstring(L, index)) {
            // the text up to its first zero byte, as the program reads it
            const char *text = lua_tostring(L, index);
            reply.u8(W::ResultString);
            reply.bytes(text, std::strlen(text));
        } else {
            reply.u8(W::ResultOther);
            reply.u8(uint8_t(lua_type(L, index)));
        }
        if (reply.size() > W::kMaxMessage - 16) {
            replyFailure(reply, W::StatusTooLarge, std::string());
            return;
        }
    }
}

void run(lua_State *L, const Request &request, W::Writer &reply)
{
    const int base = lua_gettop(L);
    g_budget.instructions = 0;
    lua_sethook(L, countHook, LUA_MASKCOUNT, kHookStep);
    if (luaL_loadstring(L, request.script.c_str()) != LUA_OK) {
        replyFailure(reply, W::StatusLoadError, errorText(L, -1));
    } else if (request.inputs.size() > size_t(INT32_MAX / 2)
               || !lua_checkstack(L, int(request.inputs.size()) + 4)) {
        replyFailure(reply, W::StatusTooManyInputs, std::string());
    } else {
        lua_pushcfunction(L, callChunk);
        lua_insert(L, -2);
        lua_pushlightuserdata(L, const_cast<Request *>(&request));
        lua_insert(L, -2);
        if (lua_pcall(L, 2, LUA_MULTRET, 0) != LUA_OK)
            replyFailure(reply, W::StatusRunError, errorText(L, -1));
        else
            replyResults(L, base, reply);
    }
    // nothing of a run stays on the stack, and what it left behind is freed
    // before the next one; a finaliser that fails fails the run
    lua_settop(L, base);
    lua_pushcfunction(L, collectGarbage);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK)
        replyFailure(reply, W::StatusRunError, errorText(L, -1));
    lua_settop(L, base);
    lua_sethook(L, nullptr, 0, 0);
    reply.u32(uint32_t(lua_gettop(L)));
}

bool readAll(int fd, char *data, size_t size)
{
    while (size > 0) {
        const ssize_t got = read(fd, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

bool writeAll(int fd, const std::string &bytes)
{
    const char *data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t put = write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= size_t(put);
    }
    return true;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

void setLimit(int resource, rlim_t soft, rlim_t hard)
{
    struct rlimit limit;
    if (getrlimit(resource, &limit) != 0)
        return;
    if (limit.rlim_max != RLIM_INFINITY && hard > limit.rlim_max)
        hard = limit.rlim_max;
    limit.rlim_max = hard;
    limit.rlim_cur = soft < hard ? soft : hard;
    setrlimit(resource, &limit);
}

// The runner dies with the program, writes no core file and cannot grow
// past what the state's cap needs; the sanitizers reserve address space
// of their own, so their builds keep the address space open.
void limitResources()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setLimit(RLIMIT_CORE, 0, 0);
    if (!kSanitized)
        setLimit(RLIMIT_AS, rlim_t(W::kAddressSpace), rlim_t(W::kAddressSpace));
}

// Processor time of one run: a run that spends more than the wall-clock
// bound on the processor is ended by the kernel even if the engine is gone.
void limitProcessorTimeOfNextRun()
{
    struct rusage usage;
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return;
    const rlim_t spent = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1);
    setLimit(RLIMIT_CPU, spent + rlim_t(W::kTimeLimitSeconds) + 1, RLIM_INFINITY);
}

// Takes the answers' channel off the standard output, which then leads
// nowhere: print and anything else a script writes there is dropped, however
// much it writes. The channel is not inherited by anything the runner starts.
int takeAnswerChannel()
{
    const int channel = fcntl(1, F_DUPFD_CLOEXEC, 3);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (channel < 0 || nowhere < 0 || dup2(nowhere, 1) < 0)
        _exit(2);
    close(nowhere);
    return channel;
}

} // namespace

int main()
{
    const int answers = takeAnswerChannel();
    limitResources();
    // the engine is gone: it will not read what is left
    if (getppid() == 1)
        return 0;
    lua_State *L = lua_newstate(cappedAlloc, &g_budget);
    if (L) {
        lua_atpanic(L, panic);
        lua_pushcfunction(L, openSandbox);
        if (lua_pcall(L, 0, 0, 0) != LUA_OK)
            L = nullptr;
    }
    for (;;) {
        char head[4];
        if (!readAll(0, head, sizeof head))
            _exit(0);
        const uint32_t length = W::frameLength(head);
        if (length > W::kMaxMessage)
            _exit(2);
        std::string message(length, '\0');
        if (!readAll(0, &message[0], length))
            _exit(0);
        uint32_t runNumber = 0;
        Request request;
        W::Writer reply;
        if (!parseRequest(message, runNumber, request)) {
            _exit(2);
        } else if (!L) {
            replyFailure(reply, W::StatusNoState, std::string());
            reply.u32(0);
        } else {
            limitProcessorTimeOfNextRun();
            run(L, request, reply);
        }
        W::Writer answer;
        answer.u32(runNumber);
        answer.append(reply);
        if (!writeAll(answers, answer.framed()))
            _exit(0);
    }
}
