#include "cli/locale_choice.h"

#include <unicode/locid.h>

#include "cli/message_quote.h"
#include "cli/option_values.h"
#include "dateformat/date_locale.h"

namespace youbi {
namespace {

// The language and territory of the likeliest locale for `id` ("en" → "en_US"); empty when
// ICU has no likely locale or no data for it.
std::string LikelyKnownLocale(const std::string& id) {
    icu::Locale likely(id.c_str());
    UErrorCode status = U_ZERO_ERROR;
    likely.addLikelySubtags(status);
    if (U_FAILURE(status) || likely.isBogus() || *likely.getLanguage() == '\0' ||
        std::string_view(likely.getLanguage()) == "und" || *likely.getCountry() == '\0') {
        return {};
    }
    const std::string candidate = std::string(likely.getLanguage()) + "_" + likely.getCountry();
    return IcuLocaleSource(candidate).Known() ? candidate : std::string();
}

std::unique_ptr<IcuLocaleSource> SourceFor(std::string_view name) {
    return std::make_unique<IcuLocaleSource>(name);
}

}  // namespace

std::string ClosestKnownLocale(std::string_view name) {
    const icu::Locale locale(IcuLocaleId(name).c_str());
    if (locale.isBogus()) {
        return {};
    }
    const std::string language = locale.getLanguage();
    const std::string territory = locale.getCountry();
    if (!language.empty() && IcuLocaleSource(language).Known()) {
        if (std::string closest = LikelyKnownLocale(language); !closest.empty()) {
            return closest;
        }
    }
    if (!territory.empty()) {
        return LikelyKnownLocale("und_" + territory);
    }
    return {};
}

LocaleChoice ChooseLocale(const std::optional<std::string>& commandLine,
                          const LocaleSetting& environment) {
    LocaleChoice choice;
    if (commandLine) {
        choice.source = SourceFor(*commandLine);
        if (!choice.source->Known()) {
            const std::string closest = ClosestKnownLocale(*commandLine);
            choice.error = "unknown --locale " + QuoteForMessage(*commandLine) +
                           ": no locale data for it; " +
                           (closest.empty() ? std::string("names such as ja_JP or en_US work")
                                            : "the closest known locale is " + closest);
            choice.source.reset();
        }
        return choice;
    }
    const std::string from =
        environment.variable.empty() ? std::string() : " (from " + environment.variable + ")";
    if (!IsLocaleName(environment.name)) {
        choice.source = SourceFor("C");
        choice.notice = "the locale " + QuoteForMessage(environment.name) + from +
                        " is no locale name; using C";
        return choice;
    }
    choice.source = SourceFor(environment.name);
    if (!choice.source->Known()) {
        choice.notice = "no locale data for " + QuoteForMessage(environment.name) + from +
                        "; using the built-in English names";
    }
    return choice;
}

std::optional<DateLocaleTables> LoadToolLocale(const std::optional<std::string>& commandLine,
                                               std::FILE* errors) {
    const LocaleChoice choice = ChooseLocale(commandLine, UserLocaleSetting());
    if (!choice.error.empty()) {
        std::fprintf(errors, "youbi-format: %s\n", choice.error.c_str());
        return std::nullopt;
    }
    if (!choice.notice.empty()) {
        std::fprintf(errors, "youbi-format: %s\n", choice.notice.c_str());
    }
    return LoadDateLocaleFrom(*choice.source);
}

}  // namespace youbi
