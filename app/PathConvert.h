#pragma once

#include <QString>

#include <filesystem>

// Paths cross between Qt and the core as UTF-8, which std::filesystem turns into the platform's
// own form, and back to Qt in that form (backslashes on Windows) for what the farmer reads.
inline std::filesystem::path toPath(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline QString fromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = std::filesystem::path(path).make_preferred().u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                             static_cast<qsizetype>(utf8.size()));
}
