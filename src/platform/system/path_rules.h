// How the program takes paths apart: the executable's name, its folder, the shortcut's name.
//
// A path is split at its last separator. Paths are UTF-8, whose multi-byte characters never
// contain the byte of "/", "\" or ":", so a byte-wise search for a separator can never cut a
// character in two — the trap that the Japanese code page sets for a byte-wise search (the
// second byte of "ソ" or "表" is a backslash there) does not exist here.
//
// The rules, for a syntax whose separators are S and whose delimiter (the separator that the
// program writes itself) is D:
// - directory part: everything up to and including the last separator; empty without one.
// - file-name part: everything after the last separator.
// - folder of a file: the directory part without a final D, which stays when it is the first
//   character or follows another separator (the root "/", or "C:\" on Windows).
// - base name: the file-name part without its last "." and what follows; whole without ".".
// - with trailing delimiter: D appended unless the text already ends in D; "" becomes D.
// - without trailing delimiter: one final D removed.
#pragma once

#include <string>
#include <string_view>

namespace youbi {

struct PathSyntax {
    std::string_view separators;
    char delimiter;
};

inline constexpr PathSyntax kPosixPathSyntax{"/", '/'};
// Windows paths as the module path comes back: "\" between folders, ":" after the drive.
inline constexpr PathSyntax kWindowsPathSyntax{"\\:", '\\'};

#ifdef _WIN32
inline constexpr PathSyntax kNativePathSyntax = kWindowsPathSyntax;
#else
inline constexpr PathSyntax kNativePathSyntax = kPosixPathSyntax;
#endif

std::string DirectoryPart(std::string_view path, PathSyntax syntax = kNativePathSyntax);
std::string FileNamePart(std::string_view path, PathSyntax syntax = kNativePathSyntax);
std::string FolderOfFile(std::string_view path, PathSyntax syntax = kNativePathSyntax);
std::string BaseName(std::string_view path, PathSyntax syntax = kNativePathSyntax);
std::string WithTrailingDelimiter(std::string_view path, PathSyntax syntax = kNativePathSyntax);
std::string WithoutTrailingDelimiter(std::string_view path, PathSyntax syntax = kNativePathSyntax);

}  // namespace youbi
