#include "platform/memory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vh::platform {

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::uintptr_t kLargePage = 2 * kMiB;   // a PMD page on x86-64 and 4 KiB-granule arm64
constexpr std::size_t kReserve = 16 * kMiB;       // every window with its image, with room
constexpr std::size_t kMapAlone = 4 * kMiB;       // larger blocks get mappings of their own
constexpr std::size_t kDefaultTopPad = 128 * 1024;  // glibc's own growth pad

}  // namespace

void reserve_heap() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kReserve));
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMapAlone));
  mallopt(M_TOP_PAD, static_cast<int>(kReserve));
  void* const start = sbrk(0);
  const auto before = reinterpret_cast<std::uintptr_t>(start);
  // A block under the mapping threshold comes from the heap, which grows by it and the pad; given
  // back, it stays in the heap's top.
  void* volatile block = std::malloc(kMapAlone / 2);
  std::free(block);
  mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (start == reinterpret_cast<void*>(-1) || after <= before) return;  // no heap that grows
  const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = after & ~(kLargePage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

}  // namespace vh::platform
