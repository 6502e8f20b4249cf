// The writing half of the formatter: what one step writes for a date-time. WritePattern
// follows a compiled pattern's steps with it; FormatDatePattern hands it each step as the
// compiler finds it (DirectSink), so that a pattern used once is never stored.
#pragma once

#include <cstddef>
#include <string_view>

#include "calendar/date_decode.h"
#include "dateformat/compiled_pattern.h"
#include "dateformat/date_pattern.h"
#include "dateformat/pattern_output.h"

namespace youbi {

// The fields of one date-time, each part decoded on first use. A date-time that the date
// layer cannot split (NaN, infinite, beyond about 1e11 days) has every field zero and weekday
// 0, whose names are empty.
class DateTimeFields {
  public:
    explicit DateTimeFields(DateTime value) : value_(value) {}

    const CivilDate& Date() {
        if (!haveDate_) {
            DecodeDate();
        }
        return date_;
    }
    unsigned Weekday() {
        if (!haveDate_) {
            DecodeDate();
        }
        return weekday_;
    }
    const TimeOfDay& Time() {
        if (!haveTime_) {
            DecodeTime();
        }
        return time_;
    }

  private:
    void Split();
    void DecodeDate();
    void DecodeTime();

    DateTime value_;
    bool haveSplit_ = false;
    bool splittable_ = false;
    bool haveDate_ = false;
    bool haveTime_ = false;
    // Set by the decoding, before anything reads them.
    DayAndMillisecond split_;
    CivilDate date_;
    unsigned weekday_;
    TimeOfDay time_;
};

class StepWriter {
  public:
    StepWriter(const DateLocaleTables& tables, const CodePage& page, DateTime value,
               FormatBuffer& out)
        : tables_(tables), fields_(value), out_(out, page) {}

    bool Full() const { return out_.Full(); }
    void Finish() { out_.Finish(); }

    void Literal(const char* text, std::size_t size, std::size_t codePageBytes,
                 std::size_t charBytes, std::size_t charWidth) {
        out_.PutLiteral(text, size, codePageBytes, charBytes, charWidth);
    }

    // The pattern's own letters: the morning form before noon, else the afternoon form.
    void HalfDayLetters(const char* morning, const char* afternoon, std::size_t size) {
        out_.PutLiteral(fields_.Time().hour < 12 ? morning : afternoon, size, size, 1, 1);
    }

    // Hour, minute and second all zero.
    bool Midnight() {
        const TimeOfDay& time = fields_.Time();
        return time.hour == 0 && time.minute == 0 && time.second == 0;
    }

    // Writes one step of a compiled pattern whose text is `text`. Returns the number of
    // steps after it to leave out.
    std::uint32_t Write(const PatternStep& step, const char* text) {
        if (step.size - 1u < sizeof step.text) {
            out_.PutShortLiteral(step.text, step.size, step.codePageBytes, step.charBytes,
                                 step.charWidth);
        }
        if (step.kind == StepKind::Literal) {
            if (step.size > sizeof step.text) {
                Literal(text + step.offset, step.size, step.codePageBytes, step.charBytes,
                        step.charWidth);
            }
        } else if (step.kind == StepKind::HalfDayLetters) {
            HalfDayLetters(text + step.offset, text + step.offset + step.digits, step.digits);
        } else if (step.kind == StepKind::SkipUnlessTimeOfDay) {
            return Midnight() ? step.skip : 0;
        } else {
            Field(step.kind, step.digits);
        }
        return 0;
    }

    // Every step but Literal, HalfDayLetters and SkipUnlessTimeOfDay.
    void Field(StepKind kind, int digits) {
        switch (kind) {
            case StepKind::TwoDigitYear:
                out_.PutNumber(fields_.Date().year % 100u, 2);
                break;
            case StepKind::Year:
                out_.PutNumber(fields_.Date().year, digits);
                break;
            case StepKind::Month:
                out_.PutNumber(fields_.Date().month, digits);
                break;
            case StepKind::Day:
                out_.PutNumber(fields_.Date().day, digits);
                break;
            case StepKind::Hour:
                out_.PutNumber(fields_.Time().hour, digits);
                break;
            case StepKind::TwelveHour: {
                const unsigned hour = fields_.Time().hour % 12u;
                out_.PutNumber(hour == 0 ? 12 : hour, digits);
                break;
            }
            case StepKind::Minute:
                out_.PutNumber(fields_.Time().minute, digits);
                break;
            case StepKind::Second:
                out_.PutNumber(fields_.Time().second, digits);
                break;
            case StepKind::Millisecond:
                out_.PutNumber(fields_.Time().millisecond, digits);
                break;
            case StepKind::ShortDayName:
                out_.PutText(tables_.ShortWeekdayNames[fields_.Weekday()]);
                break;
            case StepKind::LongDayName:
                out_.PutText(tables_.LongWeekdayNames[fields_.Weekday()]);
                break;
            case StepKind::AbbrevMonthName:
                out_.PutText(tables_.AbbrevMonthNames[fields_.Date().month]);
                break;
            case StepKind::FullMonthName:
                out_.PutText(tables_.FullMonthNames[fields_.Date().month]);
                break;
            case StepKind::HalfDayText:
                out_.PutText(fields_.Time().hour < 12 ? tables_.AmText : tables_.PmText);
                break;
            case StepKind::EraName:
            case StepKind::EraNameFirstChar:
            case StepKind::EraNameLastTwoOfFour:
                EraName(kind);
                break;
            case StepKind::EraYear:
            case StepKind::EraYearJapaneseLong:
                EraYear(kind, digits);
                break;
            case StepKind::Literal:
            case StepKind::HalfDayLetters:
            case StepKind::SkipUnlessTimeOfDay:
                break;
        }
    }

  private:
    void EraName(StepKind kind);
    void EraYear(StepKind kind, int digits);

    const DateLocaleTables& tables_;
    DateTimeFields fields_;
    PatternOutput out_;
};

// The compiler's sink that writes each step at once (see pattern_compiler.h).
class DirectSink {
  public:
    DirectSink(const DateLocaleTables& tables, const CodePage& page, DateTime value,
               FormatBuffer& out)
        : writer_(tables, page, value, out) {}

    bool Done() const { return writer_.Full(); }
    void Finish() { writer_.Finish(); }

    void Literal(const char* text, std::size_t count, std::size_t charBytes,
                 std::size_t charWidth) {
        if (!skipping_) {
            writer_.Literal(text, count * charBytes, count * charWidth, charBytes, charWidth);
        }
    }
    void HalfDayLetters(const char* morning, const char* afternoon, std::size_t size) {
        if (!skipping_) {
            writer_.HalfDayLetters(morning, afternoon, size);
        }
    }
    void Field(StepKind kind, int digits) {
        if (!skipping_) {
            writer_.Field(kind, digits);
        }
    }
    void BeginUnlessTimeOfDay() { skipping_ = writer_.Midnight(); }
    void EndUnlessTimeOfDay() { skipping_ = false; }

  private:
    StepWriter writer_;
    bool skipping_ = false;
};

}  // namespace youbi
