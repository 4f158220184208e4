#ifndef HELDMEMORY_H
#define HELDMEMORY_H

// The most heap memory a piece of code holds at once, the libraries' own
// included (a decoder's, zlib's): every allocation of the process goes
// through here while a watch runs. Under AddressSanitizer through its hooks,
// as the fuzz targets watch; otherwise malloc and its kin are defined here,
// before the C library's, and call its own. Include it in one file of a test
// program only.
#include <QtGlobal>

#include <atomic>
#include <cstddef>

namespace HeldMemory {
namespace Detail {
inline std::atomic<bool> watching{false};
inline std::atomic<qint64> held{0};
inline std::atomic<qint64> most{0};
inline void install();

inline void taken(qint64 bytes)
{
    const qint64 now = held.fetch_add(bytes) + bytes;
    qint64 seen = most.load();
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
}
} // namespace Detail

// Holds the bytes allocated from now on and not yet freed, and the most of
// them at once; a block freed that was allocated before counts less.
inline void watch()
{
    Detail::install();
    Detail::held = 0;
    Detail::most = 0;
    Detail::watching = true;
}

// The most held at once since watch().
inline qint64 stop()
{
    Detail::watching = false;
    return Detail::most;
}
} // namespace HeldMemory

#if defined(__SANITIZE_ADDRESS__)
#define HELDMEMORY_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HELDMEMORY_SANITIZER 1
#endif
#endif

#ifdef HELDMEMORY_SANITIZER
#include <sanitizer/allocator_interface.h>

namespace HeldMemory::Detail {
inline void allocated(const volatile void *, size_t size)
{
    if (watching)
        taken(qint64(size));
}
inline void freed(const volatile void *block)
{
    if (watching && block)
        held.fetch_sub(qint64(__sanitizer_get_allocated_size(const_cast<const void *>(block))));
}
inline void install()
{
    static const bool installed = (__sanitizer_install_malloc_and_free_hooks(allocated, freed), true);
    Q_UNUSED(installed)
}
} // namespace HeldMemory::Detail
#else
#include <cerrno>
#include <malloc.h>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *block, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *block);
}

namespace HeldMemory::Detail {
// malloc below is the process's own from the start
inline void install() {}

inline void *counted(void *block)
{
    if (block && watching)
        taken(qint64(malloc_usable_size(block)));
    return block;
}
inline void uncounted(void *block)
{
    if (block && watching)
        held.fetch_sub(qint64(malloc_usable_size(block)));
}
} // namespace HeldMemory::Detail

extern "C" {
void *malloc(size_t size)
{
    return HeldMemory::Detail::counted(__libc_malloc(size));
}
void *calloc(size_t count, size_t size)
{
    return HeldMemory::Detail::counted(__libc_calloc(count, size));
}
void *realloc(void *block, size_t size)
{
    HeldMemory::Detail::uncounted(block);
    void *moved = __libc_realloc(block, size);
    // a failed realloc keeps the block
    HeldMemory::Detail::counted(moved || size == 0 ? moved : block);
    return moved;
}
void *memalign(size_t alignment, size_t size)
{
    return HeldMemory::Detail::counted(__libc_memalign(alignment, size));
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return HeldMemory::Detail::counted(__libc_memalign(alignment, size));
}
int posix_memalign(void **block, size_t alignment, size_t size)
{
    *block = HeldMemory::Detail::counted(__libc_memalign(alignment, size));
    return *block || size == 0 ? 0 : ENOMEM;
}
void free(void *block)
{
    HeldMemory::Detail::uncounted(block);
    __libc_free(block);
}
}
#endif

#endif // HELDMEMORY_H
