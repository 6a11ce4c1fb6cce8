/*
 * Picks desktop and documents out of the text of user-dirs.dirs, without touching the file system.
 * XdgShellFolder maps the kind to a variable name, XdgValue scans the lines for it, and the home
 * folder is the answer for other kinds and for values not found.
 */
#include "common/ShellFolder.h"

namespace flokk {

namespace {

// One value of user-dirs.dirs: NAME="$HOME/Folder" or NAME="/absolute/folder".
std::string XdgValue(std::string_view userDirs, std::string_view name, const std::string& home) {
    std::string found;
    std::size_t lineStart = 0;
    while (lineStart < userDirs.size()) {
        std::size_t lineEnd = userDirs.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = userDirs.size();
        std::string_view line = userDirs.substr(lineStart, lineEnd - lineStart);
        // Moved on before the checks, so each continue below goes to the next line.
        lineStart = lineEnd + 1;

        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // Requiring =" right after the name keeps out longer names that merely begin the same, and
        // values without quotes.
        if (!line.starts_with(name) || line.substr(name.size(), 2) != "=\"")
            continue;
        line.remove_prefix(name.size() + 2);
        const std::size_t quote = line.find('"');
        if (quote == std::string_view::npos)
            continue;
        std::string_view value = line.substr(0, quote);
        // With the home folder /home/kari, "$HOME/Desktop" loses its first 5 characters and
        // becomes /home/kari/Desktop. A value of neither form leaves an earlier find standing.
        if (value.starts_with("$HOME"))
            found = home + std::string(value.substr(5));
        else if (value.starts_with("/"))
            found = std::string(value);
        // a later line overrides an earlier one, as the shell would read the file
    }
    return found;
}

} // namespace

std::string XdgShellFolder(int kind, std::string_view userDirs, const std::string& home) {
    std::string value;
    if (kind == 0)
        value = XdgValue(userDirs, "XDG_DESKTOP_DIR", home);
    else if (kind == 1)
        value = XdgValue(userDirs, "XDG_DOCUMENTS_DIR", home);
    return value.empty() ? home : value;
}

} // namespace flokk
