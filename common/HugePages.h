#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace flokk {

// An allocator for a large table looked up at random, a million times in a row: on Linux its
// memory is asked for in huge pages, so that the lookups do not wait on the processor's page
// tables (under a virtual machine that wait was most of a read-back report's time). Elsewhere,
// and for small tables, plain memory.
template <typename T> class HugePageAllocator {
  public:
    using value_type = T;

    HugePageAllocator() = default;
    template <typename Other> HugePageAllocator(const HugePageAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
#ifdef __linux__
        if (bytes >= HugePage / 2) {
            const std::size_t whole = (bytes + HugePage - 1) / HugePage * HugePage;
            void* memory = std::aligned_alloc(HugePage, whole);
            if (!memory)
                throw std::bad_alloc();
            madvise(memory, whole, MADV_HUGEPAGE); // a hint: plain pages if refused
            return static_cast<T*>(memory);
        }
#endif
        return static_cast<T*>(::operator new(bytes));
    }

    void deallocate(T* memory, std::size_t count) {
#ifdef __linux__
        if (count * sizeof(T) >= HugePage / 2) {
            std::free(memory);
            return;
        }
#endif
        ::operator delete(memory);
    }

    bool operator==(const HugePageAllocator&) const {
        return true;
    }

  private:
    static constexpr std::size_t HugePage = std::size_t{2} << 20;
};

} // namespace flokk
