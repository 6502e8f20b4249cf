/*
 * Builds the text of a calendar file line by line in one string. Each property is passed through
 * the folding function, which also adds its line end, so no caller appends one. Calendar name and
 * day names are escaped before folding, because the escapes add octets that count toward the
 * limit.
 */
#include "cli/calendar_file.h"

#include <cstdio>

#include "calendar/date_time.h"

namespace youbi {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

// Eight digits without separators: 2024-05-06 gives 20240506.
std::string CompactDate(CivilDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04u%02u%02u", date.year, date.month, date.day);
    return text;
}

// Steps through the day serial so that month and year ends carry over: 2024-12-31 gives
// 2025-01-01.
CivilDate NextDay(CivilDate date) {
    return SplitDate(MakeDate(date.year, date.month, date.day) + 1);
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string FoldContentLine(std::string_view line) {
    std::string out;
    // The first line holds 75 octets; each continuation line a blank and 74 more.
    std::size_t room = kMaxLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // Reading line[cut] is in range because the line is longer than room. If octet 75 is the
        // second byte of a three-byte character, cut drops to 74 and the whole character moves on.
        while (cut > 0 && IsContinuationByte(line[cut])) {
            --cut;
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string EscapeCalendarText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
            case ';':
            case ',':
                out += '\\';
                out += c;
                break;
            case '\n':
                out += "\\n";
                break;
            // Dropped, so that a CRLF in the text becomes one \n escape.
            case '\r':
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HolidayCalendarFile(const std::vector<DatedDayOff>& days, std::string_view calendarName,
                                std::string_view stamp) {
    std::string out;
    const auto line = [&](std::string_view text) { out += FoldContentLine(text); };
    const std::string name = EscapeCalendarText(calendarName);
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//youbi//youbi-format//JA");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    line("NAME:" + name);
    line("X-WR-CALNAME:" + name);
    for (const DatedDayOff& day : days) {
        const std::string date = CompactDate(day.date);
        line("BEGIN:VEVENT");
        // One event per day, whatever its source: the date alone makes the UID, so that a
        // day that moves from 推定 to 確定 updates the event instead of adding one.
        line("UID:" + date + "-holiday@youbi");
        line("DTSTAMP:" + std::string(stamp));
        line("DTSTART;VALUE=DATE:" + date);
        // The end date is exclusive, so a one-day event ends on the following day.
        line("DTEND;VALUE=DATE:" + CompactDate(NextDay(day.date)));
        line("SUMMARY:" + EscapeCalendarText(day.day.name));
        line("CATEGORIES:" + std::string(HolidaySourceText(day.day.source)));
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

}  // namespace youbi
