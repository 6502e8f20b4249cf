/*
 * Feeds the real environment, arguments and message language to the check.
 */
#include <cstdlib>

#include "app/display_check.h"
#include "info/system/message_language.h"

namespace youbi {

std::optional<std::string> MissingDisplayMessage(int argc, char** argv) {
    DisplayCheckInput input;
    input.variable = [](const char* name) -> const char* { return std::getenv(name); };
    // With argc 0 the subtraction would turn into a huge size, so the span stays empty.
    if (argc > 1) {
        input.arguments =
            std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1));
    }
    input.japanese = UserMessagesAreJapanese();
    return MissingDisplayMessage(input);
}

}  // namespace youbi
