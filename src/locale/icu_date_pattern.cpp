/*
 * Translates ICU date patterns into this program's pattern language, and reads separators and the
 * hour style out of ICU patterns. SplitIcuPattern comes first in each case: it cuts the pattern
 * into fields, a letter with its run length, and literals with their quotes resolved. For a
 * conversion, OurField spells each field and PatternWriter joins the results, quoting literal text
 * anew where needed.
 */
#include "locale/internal/icu_date_pattern.h"

namespace youbi {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Extends the last literal or starts a new one after a field, so two literals never stand side by
// side; IcuFieldSeparator depends on that.
void AppendLiteral(std::vector<IcuPatternPiece>& pieces, char c) {
    if (pieces.empty() || pieces.back().letter != '\0') {
        pieces.emplace_back();
    }
    pieces.back().text += c;
}

// Our spelling of one ICU field; empty when the field has none.
std::string OurField(char letter, int count, IcuYearField year) {
    switch (letter) {
        case 'y':
        case 'Y':
        case 'u':
        case 'r':
            // ICU's single y means a year without padding. It stays "y" only for an era year
            // number; otherwise it becomes "yyyy", as does every count but 2.
            if (count == 1 && year == IcuYearField::EraYearNumber) {
                return "y";
            }
            return count == 2 ? "yy" : "yyyy";
        case 'M':
        case 'L':
            // Five letters ask ICU for the narrow month name, which is replaced by the abbreviated
            // one.
            if (count >= 5) {
                return "mmm";
            }
            return std::string(static_cast<std::size_t>(count), 'm');
        case 'd':
            return count == 1 ? "d" : "dd";
        case 'c':
        case 'e':
            // One or two letters mean the weekday as a number, which has no spelling here; longer
            // runs are names and share the rules of E.
            if (count < 3) {
                return "";
            }
            [[fallthrough]];
        case 'E':
            return count == 4 ? "dddd" : "ddd";
        case 'G':
            return count >= 5 ? "g" : "gg";
        default:
            return "";
    }
}

// A character beyond ASCII is never split by quotes, because all its UTF-8 bytes are 0x80 or above
// and so stay in the same quoted run.
bool NeedsQuoting(char c) {
    return IsAsciiLetter(c) || c == '/' || c == ':' || c == '\'' || c == '"' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Writes our pattern, opening a quote only around the characters that need one. An
// apostrophe cannot stand inside '…' (there is no escape), so it goes between double quotes.
class PatternWriter {
  public:
    void Field(const std::string& field) {
        // The quote has to be closed first, or the field would land inside it as literal text. The
        // closing quote then also keeps the field apart from an equal letter before it.
        Close();
        if (field.empty()) {
            return;
        }
        // Two fields of one letter written together would be read back as one longer run
        // ("d" then "dddd" as "ddddd", the short date layout); an empty literal keeps them
        // apart.
        if (!out_.empty() && out_.back() == field.front()) {
            out_ += "''";
        }
        out_ += field;
    }

    void Literal(std::string_view text) {
        for (const char c : text) {
            if (!NeedsQuoting(c)) {
                Close();
                out_ += c;
                continue;
            }
            // The text o'c is written as 'o'"'"'c': each change of quote kind closes the open
            // quote and starts the other. The last quote stays open for more literal text until
            // Field or Finish closes it.
            const char quote = c == '\'' ? '"' : '\'';
            if (open_ != quote) {
                Close();
                out_ += quote;
                open_ = quote;
            }
            out_ += c;
        }
    }

    // Moves the text out, so a writer serves for one pattern only.
    std::string Finish() {
        Close();
        return std::move(out_);
    }

  private:
    void Close() {
        if (open_ != '\0') {
            out_ += open_;
            open_ = '\0';
        }
    }

    std::string out_;
    char open_ = '\0';
};

}  // namespace

std::vector<IcuPatternPiece> SplitIcuPattern(std::string_view pattern) {
    std::vector<IcuPatternPiece> pieces;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        if (c == '\'') {
            // A doubled apostrophe is one literal apostrophe, both outside quotes and, further
            // down, inside them.
            if (at + 1 < pattern.size() && pattern[at + 1] == '\'') {
                AppendLiteral(pieces, '\'');
                at += 2;
                continue;
            }
            ++at;
            // A quote that is never closed runs to the end of the pattern.
            while (at < pattern.size()) {
                if (pattern[at] == '\'') {
                    if (at + 1 < pattern.size() && pattern[at + 1] == '\'') {
                        AppendLiteral(pieces, '\'');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                AppendLiteral(pieces, pattern[at]);
                ++at;
            }
            continue;
        }
        if (IsAsciiLetter(c)) {
            std::size_t end = at + 1;
            // Only a run of the very same letter is one field, with case significant: "yyyyMMdd"
            // gives three fields with the counts 4, 2 and 2.
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            pieces.push_back({c, static_cast<int>(end - at), {}});
            at = end;
            continue;
        }
        AppendLiteral(pieces, c);
        ++at;
    }
    return pieces;
}

std::string ConvertIcuDatePattern(std::string_view icuPattern, IcuYearField year) {
    PatternWriter writer;
    // "d. MMMM y" with an ordinary year becomes "d. mmmm yyyy", while "M/d" becomes "m'/'d"
    // because the slash needs quoting.
    for (const auto& piece : SplitIcuPattern(icuPattern)) {
        if (piece.letter != '\0') {
            writer.Field(OurField(piece.letter, piece.count, year));
        } else {
            writer.Literal(piece.text);
        }
    }
    return writer.Finish();
}

std::optional<std::string> IcuFieldSeparator(std::string_view icuPattern,
                                             std::string_view fieldLetters) {
    const auto pieces = SplitIcuPattern(icuPattern);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Only the first field with one of the letters counts; later ones are not tried when it
        // has no separator.
        if (pieces[i].letter == '\0' || fieldLetters.find(pieces[i].letter) == fieldLetters.npos) {
            continue;
        }
        // Two adjoining fields are separated by nothing, which is an answer: an empty string, not
        // nullopt.
        if (i + 1 < pieces.size() && pieces[i + 1].letter != '\0') {
            return std::string();
        }
        // Literals are merged, so the piece after a literal is a field if there is one. "H:mm"
        // asked for H gives ":", whereas text that merely ends the pattern is no separator.
        if (i + 2 < pieces.size() && pieces[i + 2].letter != '\0') {
            return pieces[i + 1].text;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<IcuHourStyle> ReadIcuHourStyle(std::string_view icuTimePattern) {
    bool markerSeen = false;
    for (const auto& piece : SplitIcuPattern(icuTimePattern)) {
        switch (piece.letter) {
            case 'a':
            case 'b':
            case 'B':
                markerSeen = true;
                break;
            case 'h':
            case 'K':
            case 'H':
            case 'k': {
                // The first hour field settles the style and ends the search, so only a marker
                // before it counts: "a h:mm" sets markerBeforeHour, "h:mm a" does not.
                IcuHourStyle style;
                style.twentyFourHour = piece.letter == 'H' || piece.letter == 'k';
                style.leadingZero = piece.count >= 2;
                style.markerBeforeHour = markerSeen;
                return style;
            }
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace youbi
