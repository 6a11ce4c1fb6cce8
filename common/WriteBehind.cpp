/*
 * Keeps two buffers, one filled by the caller while a task writes the other. A block is started
 * only after the one before it has finished, so the pieces reach the writer in order and m_writing
 * is free to be swapped.
 */
#include "common/WriteBehind.h"

namespace flokk {

namespace {

// Large enough that a thread per block costs nothing beside the writing.
constexpr std::size_t BlockBytes = 1 << 20;

} // namespace

WriteBehindFile::WriteBehindFile(std::filesystem::path file) : m_writer(std::move(file)) {
    m_gathering.reserve(BlockBytes + (1 << 16));
}

WriteBehindFile::~WriteBehindFile() {
    // wait() and not get(), which would rethrow a write error out of the destructor.
    if (m_block.valid())
        m_block.wait();
}

void WriteBehindFile::waitForBlock() {
    if (m_block.valid())
        m_block.get();
}

void WriteBehindFile::write(std::string_view piece) {
    m_gathering += piece;
    if (m_gathering.size() < BlockBytes)
        return;
    waitForBlock();
    m_writing.swap(m_gathering);
    m_gathering.clear();
    m_block = std::async(std::launch::async, [this] { m_writer.write(m_writing); });
}

void WriteBehindFile::commit() {
    // The last task must be done with m_writer before this thread uses it, and its error stops the
    // commit.
    waitForBlock();
    m_writer.write(m_gathering);
    m_writer.commit();
}

} // namespace flokk
