#include "platform/system/path_rules.h"

namespace youbi {

namespace {

// Index just past the last separator; 0 when the path has none.
std::size_t NameStart(std::string_view path, PathSyntax syntax) {
    const std::size_t last = path.find_last_of(syntax.separators);
    return last == std::string_view::npos ? 0 : last + 1;
}

bool IsSeparator(char c, PathSyntax syntax) {
    return syntax.separators.find(c) != std::string_view::npos;
}

}  // namespace

std::string DirectoryPart(std::string_view path, PathSyntax syntax) {
    return std::string(path.substr(0, NameStart(path, syntax)));
}

std::string FileNamePart(std::string_view path, PathSyntax syntax) {
    return std::string(path.substr(NameStart(path, syntax)));
}

std::string FolderOfFile(std::string_view path, PathSyntax syntax) {
    std::string folder = DirectoryPart(path, syntax);
    const std::size_t size = folder.size();
    if (size > 1 && folder[size - 1] == syntax.delimiter &&
        !IsSeparator(folder[size - 2], syntax)) {
        folder.pop_back();
    }
    return folder;
}

std::string BaseName(std::string_view path, PathSyntax syntax) {
    const std::string_view name = path.substr(NameStart(path, syntax));
    return std::string(name.substr(0, name.find_last_of('.')));
}

std::string WithTrailingDelimiter(std::string_view path, PathSyntax syntax) {
    std::string result(path);
    if (result.empty() || result.back() != syntax.delimiter) {
        result += syntax.delimiter;
    }
    return result;
}

std::string WithoutTrailingDelimiter(std::string_view path, PathSyntax syntax) {
    std::string result(path);
    if (!result.empty() && result.back() == syntax.delimiter) {
        result.pop_back();
    }
    return result;
}

}  // namespace youbi
