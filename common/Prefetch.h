#pragma once

namespace flokk {

// Asks the processor for the memory at address ahead of its use, so that waiting for it overlaps
// other work. GCC drops its own prefetch built-in from some lookups, hence the instruction itself.
inline void Prefetch(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}

} // namespace flokk
