#pragma once

#include <cstddef>

// How many bytes the readers of outside files take at a time. The fuzz build makes it small and
// odd, so that short inputs put lines, CR LF pairs and byte-order marks across its boundaries.
#ifndef FLOKK_READ_CHUNK
#define FLOKK_READ_CHUNK 65536
#endif

namespace flokk {

constexpr std::size_t ReadChunkBytes = FLOKK_READ_CHUNK;

// The most of one line a reader holds, far more than any record of the files read: the rest of a
// longer line is passed over, so that a file without line ends cannot fill the memory.
constexpr std::size_t LongestLineBytes = 1 << 20;

} // namespace flokk
