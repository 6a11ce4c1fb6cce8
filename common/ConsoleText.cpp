/*
 * Shows UTF-8 written to std::cout and std::cerr on a Windows console by converting it to UTF-16
 * on the way. ConsoleText swaps a stream's buffer only when its handle is a console. The new
 * buffer gathers bytes in m_pending, and pass converts the whole characters and gives them to the
 * sink, which calls WriteConsoleW.
 */
#include "common/ConsoleText.h"

#include "common/TextCodec.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace flokk {

namespace {

// The length of the tail of text that is the start of a UTF-8 sequence still missing bytes.
std::size_t IncompleteTail(std::string_view text) {
    // A UTF-8 sequence has at most four bytes, so an unfinished one has at most three.
    const std::size_t look = text.size() < 3 ? text.size() : 3;
    for (std::size_t back = 1; back <= look; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        // For a text ending in E2 82, the lead E2 is found at back 2 and announces 3 bytes, so 2
        // are held back until the last one comes.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

Utf8ToUtf16Buffer::Utf8ToUtf16Buffer(Sink sink) : m_sink(std::move(sink)) {}

// No more bytes can come, so an unfinished character is passed on too.
Utf8ToUtf16Buffer::~Utf8ToUtf16Buffer() {
    pass(true);
}

// The buffer has no put area, so single characters arrive here one by one; they wait for a line
// end, a longer write or a flush.
Utf8ToUtf16Buffer::int_type Utf8ToUtf16Buffer::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        m_pending.push_back(traits_type::to_char_type(c));
        if (c == '\n')
            pass(false);
    }
    return traits_type::not_eof(c);
}

std::streamsize Utf8ToUtf16Buffer::xsputn(const char* text, std::streamsize count) {
    m_pending.append(text, static_cast<std::size_t>(count));
    pass(false);
    return count;
}

int Utf8ToUtf16Buffer::sync() {
    pass(false);
    return 0;
}

void Utf8ToUtf16Buffer::pass(bool all) {
    const std::size_t keep = all ? 0 : IncompleteTail(m_pending);
    if (m_pending.size() == keep)
        return;
    const std::u16string text =
        Utf8ToUtf16(std::string_view(m_pending).substr(0, m_pending.size() - keep));
    // Erased before the sink is called, so text is not sent twice if the sink throws.
    m_pending.erase(0, m_pending.size() - keep);
    m_sink(text);
}

#ifdef _WIN32

struct ConsoleText::Redirect {
    std::ostream& stream;
    std::streambuf* old;
    Utf8ToUtf16Buffer buffer;

    Redirect(std::ostream& stream, HANDLE console)
        : stream(stream), old(stream.rdbuf()), buffer([console](std::u16string_view text) {
              DWORD written = 0;
              WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written,
                            nullptr);
          }) {
        // What was written earlier must leave through the old buffer before the swap.
        stream.flush();
        stream.rdbuf(&buffer);
    }
    ~Redirect() {
        // The stream gets its old buffer back before the member buffer is destroyed, or it would
        // be left pointing at a dead one.
        stream.flush();
        stream.rdbuf(old);
    }
};

namespace {

HANDLE ConsoleOf(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which is how redirected output keeps its own
    // buffer.
    return handle != INVALID_HANDLE_VALUE && handle && GetConsoleMode(handle, &mode) ? handle
                                                                                     : nullptr;
}

} // namespace

ConsoleText::ConsoleText() {
    if (const HANDLE console = ConsoleOf(STD_OUTPUT_HANDLE))
        m_out = std::make_unique<Redirect>(std::cout, console);
    if (const HANDLE console = ConsoleOf(STD_ERROR_HANDLE))
        m_err = std::make_unique<Redirect>(std::cerr, console);
}

#else

struct ConsoleText::Redirect {};

ConsoleText::ConsoleText() = default;

#endif

ConsoleText::~ConsoleText() = default;

} // namespace flokk
