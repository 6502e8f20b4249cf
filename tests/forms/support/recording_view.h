// A main window without a window: it remembers what the core told it to show, holds a
// clipboard that can be locked, and a settings store in memory that can be made to fail.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/main_form_core.h"

namespace youbi::testing {

// Values such as the page, texts and checks keep the latest state, while lists and counters keep
// the history, so a test can check both what is shown and how often the core asked for it.
class RecordingView final : public MainFormView {
  public:
    void ShowPage(FormPage shown) override {
        page = shown;
        pages.push_back(shown);
    }
    void SetCurrentCell(FormGrid grid, GridCell cell) override {
        // The grid's enum value is the index, so it must stay within the three entries of current.
        current[static_cast<int>(grid)] = cell;
    }
    // Counts the calls and drops the cell's position.
    void CalendarCellChanged(int, int) override { ++calendarCellWrites; }
    void RepaintGrid(FormGrid grid, bool now) override { repaints.push_back({grid, now}); }
    void SetDateTexts(const std::array<std::string, kDateTextCount>& shown) override {
        texts = shown;
        ++textRenderings;
    }
    void SetPatternText(std::size_t index, const std::string& text) override {
        edits[index] = text;
    }
    void SetChecked(FormCheck check, bool checked) override { checks[check] = checked; }
    void SetHintsShown(bool shown) override { hints = shown; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool SetClipboardText(const std::string& text) override {
        if (clipboardLocked) {
            // A refused copy leaves the earlier clipboard text in place, so a test can see that
            // nothing was replaced.
            return false;
        }
        clipboard = text;
        return true;
    }
    std::string ClipboardText() override { return clipboard; }
    void OpenDateEntry(const std::string& text) override { entries.push_back(text); }
    void OpenInfoWindow() override { ++infoWindows; }
    void StartTimer(FormTimer timer, int milliseconds) override {
        // Starting a timer that already runs replaces its interval but still adds to timerStarts.
        // No time passes here: a test has to deliver the tick to the core itself.
        timers[timer] = milliseconds;
        ++timerStarts;
    }
    // Erasing a timer that is not running does nothing, so stopping twice is harmless.
    void StopTimer(FormTimer timer) override { timers.erase(timer); }
    void OpenDayCount() override { ++dayCounts; }
    void OpenTextFile(const std::filesystem::path& path) override { openedFiles.push_back(path); }
    void CloseWindow() override { ++closes; }

    bool TimerRunning(FormTimer timer) const { return timers.count(timer) != 0; }

    struct Repaint {
        FormGrid grid;
        bool now;
    };

    FormPage page = FormPage::Day;
    std::vector<FormPage> pages;
    // Indexed by FormGrid; an entry is empty until the core first sets that grid's cell.
    std::array<std::optional<GridCell>, 3> current;
    int calendarCellWrites = 0;
    std::vector<Repaint> repaints;
    std::array<std::string, kDateTextCount> texts;
    int textRenderings = 0;
    std::array<std::string, kDateTextCount> edits;
    std::map<FormCheck, bool> checks;
    // Starts as true, so a test that expects hints to be on should first make sure the core has
    // set it.
    bool hints = true;
    std::vector<std::string> messages;
    std::string clipboard;
    bool clipboardLocked = false;
    std::vector<std::string> entries;
    int infoWindows = 0;
    std::map<FormTimer, int> timers;
    int timerStarts = 0;
    int dayCounts = 0;
    std::vector<std::filesystem::path> openedFiles;
    int closes = 0;
};

class MemoryStore final : public FormValueStore {
  public:
    // Until something is stored or a test fills held, the caller gets its own defaults back.
    FormValues Read(const FormValues& defaults) override { return held.value_or(defaults); }
    SettingsWrite Write(const FormValues& values, FormValueSet changed,
                        std::chrono::milliseconds lockWait) override {
        // Recorded before the outcome is chosen, so refused and failed writes are counted too.
        writes.push_back({values, changed, lockWait});
        // Busy is tested first and wins when failure is set as well. Neither case touches held.
        if (busy) {
            return {SettingsWrite::Outcome::Busy, {}};
        }
        if (failure) {
            return {SettingsWrite::Outcome::Failed, *failure};
        }
        // Stores the complete set and does not merge by changed, so a test about which values were
        // marked must look at writes.
        held = values;
        return {};
    }

    struct WriteCall {
        FormValues values;
        FormValueSet changed;
        std::chrono::milliseconds lockWait;
    };

    std::optional<FormValues> held;
    // When set, a write fails and hands this text back with the result.
    std::optional<std::string> failure;
    bool busy = false;  // another window holds the lock
    std::vector<WriteCall> writes;
};

}  // namespace youbi::testing
