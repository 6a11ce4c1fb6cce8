#pragma once

#include <functional>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace flokk {

// A stream buffer that takes UTF-8 and hands whole characters on as UTF-16: a character split
// between two writes waits for its last byte.
class Utf8ToUtf16Buffer : public std::streambuf {
  public:
    using Sink = std::function<void(std::u16string_view)>;
    explicit Utf8ToUtf16Buffer(Sink sink);
    ~Utf8ToUtf16Buffer() override;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    void pass(bool all);
    Sink m_sink;
    std::string m_pending;
};

// While it lives, std::cout and std::cerr show their UTF-8 text right when they write to a
// Windows console, whatever its code page; written to a file or a pipe they stay UTF-8. Nothing
// changes elsewhere, where the terminal takes UTF-8.
class ConsoleText {
  public:
    ConsoleText();
    ~ConsoleText();
    ConsoleText(const ConsoleText&) = delete;
    ConsoleText& operator=(const ConsoleText&) = delete;

  private:
    struct Redirect;
    std::unique_ptr<Redirect> m_out;
    std::unique_ptr<Redirect> m_err;
};

} // namespace flokk
