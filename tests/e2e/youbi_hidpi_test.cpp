// The window at device pixel ratios 1.5 and 2 (QT_SCALE_FACTOR, and a 192-dpi X screen): its
// layout stays the same in device-independent pixels. Each scale is compared with the same
// program at 1×, measured from the screen: the grid lines, the selected cells, the date
// labels, the tab captions, the CONFIG page's texts and the information window with its icon.
// Lines and text must be drawn at the device's resolution, not enlarged from a 1× picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/desktop.h"
#include "support/screen_colours.h"
#include "support/x_client.h"
#include "support/youbi_program.h"

namespace youbi::e2e {
namespace {

using namespace std::chrono_literals;

const std::string kFixedClock = "2024-03-14 10:00:00";

constexpr Rgb kIconBand{200, 32, 32};
constexpr Rgb kIconSunday{255, 0, 0};

struct Scale {
    const char* name;
    double factor;
    int dotsPerInch;
    const char* qtScaleFactor;  // nullptr: not set
};

void PrintTo(const Scale& scale, std::ostream* out) {
    *out << scale.name;
}

const Scale kOneToOne{"OneToOne", 1.0, 96, nullptr};

bool IsGridLine(Rgb c) {
    return c == kBlack || c == kSilver;
}
// Text ink: anything clearly darker than the light backgrounds of the window.
bool IsInk(Rgb c) {
    return std::max({c.r, c.g, c.b}) < 96;
}
// The solid middle of a stroke, as opposed to its anti-aliased edge.
bool IsSolidInk(Rgb c) {
    return std::max({c.r, c.g, c.b}) < 40;
}

struct Run {
    int start = 0;
    int length = 0;
    double centre() const { return start + (length - 1) / 2.0; }
};

// Runs of pixels for which `is` holds along a row (or a column) of the picture.
std::vector<Run> Runs(const Image& image, bool alongRow, int fixed, int from, int to,
                      const std::function<bool(Rgb)>& is) {
    std::vector<Run> runs;
    for (int i = from; i < to; ++i) {
        const Rgb pixel = alongRow ? image.At(i, fixed) : image.At(fixed, i);
        if (is(pixel)) {
            if (runs.empty() || runs.back().start + runs.back().length != i) {
                runs.push_back({i, 0});
            }
            ++runs.back().length;
        }
    }
    return runs;
}

// The grid lines crossed going out from a point inside a cell, in both directions, until
// `blackRunsOut` black runs have been passed on that side (the border, or the line under the
// header and then the border). Returns the runs in order, each a line or a line pair.
std::vector<Run> GridLinesThrough(const Image& image, bool alongRow, int fixed, int inside,
                                  int blackRunsBefore, int blackRunsAfter) {
    const int end = alongRow ? image.Width() : image.Height();
    auto at = [&](int i) { return alongRow ? image.At(i, fixed) : image.At(fixed, i); };
    int first = inside;
    for (int blacks = 0; first > 0 && blacks < blackRunsBefore;) {
        --first;
        if (at(first) == kBlack && !(at(first - 1) == kBlack)) {
            ++blacks;
        }
    }
    int last = inside;
    for (int blacks = 0; last < end - 1 && blacks < blackRunsAfter;) {
        ++last;
        if (at(last) == kBlack && !(at(last + 1) == kBlack)) {
            ++blacks;
        }
    }
    return Runs(image, alongRow, fixed, first, last + 1, IsGridLine);
}

// Bands of rows (or columns) of a box that hold ink, split where at least `gap` empty ones
// lie between; each band's box covers its ink.
std::vector<Box> InkBands(const Image& image, const Box& area, bool rows, int gap) {
    std::vector<Box> bands;
    std::optional<Box> open;
    int empty = 0;
    const int count = rows ? area.height : area.width;
    for (int i = 0; i < count; ++i) {
        const Box line =
            rows ? Box{area.x, area.y + i, area.width, 1} : Box{area.x + i, area.y, 1, area.height};
        const bool inked = image.Count(line, IsInk) > 0;
        if (inked) {
            if (open && empty >= gap) {
                bands.push_back(*open);
                open.reset();
            }
            if (!open) {
                open = line;
            } else if (rows) {
                open->height = line.y - open->y + 1;
            } else {
                open->width = line.x - open->x + 1;
            }
            empty = 0;
        } else {
            ++empty;
        }
    }
    if (open) {
        bands.push_back(*open);
    }
    // Each band shrinks to its ink along the other direction too.
    for (Box& band : bands) {
        int low = rows ? band.x + band.width : band.y + band.height;
        int high = -1;
        for (int y = band.y; y < band.y + band.height; ++y) {
            for (int x = band.x; x < band.x + band.width; ++x) {
                if (IsInk(image.At(x, y))) {
                    low = std::min(low, rows ? x : y);
                    high = std::max(high, rows ? x : y);
                }
            }
        }
        if (rows) {
            band.x = low;
            band.width = high - low + 1;
        } else {
            band.y = low;
            band.height = high - low + 1;
        }
    }
    return bands;
}

// Sky-blue areas, told apart by the columns between them that have none.
std::vector<Box> SelectedCells(const Image& image) {
    std::vector<Box> cells;
    const Box whole{0, 0, image.Width(), image.Height()};
    std::optional<Box> open;
    for (int x = 0; x < image.Width(); ++x) {
        const bool blue =
            image.Count({x, 0, 1, image.Height()}, [](Rgb p) { return p == kSkyBlue; }) > 0;
        if (blue && !open) {
            open = Box{x, 0, 1, 0};
        } else if (blue) {
            open->width = x - open->x + 1;
        } else if (open) {
            cells.push_back(*open);
            open.reset();
        }
    }
    if (open) {
        cells.push_back(*open);
    }
    for (Box& cell : cells) {
        int top = whole.height;
        int bottom = -1;
        for (int y = 0; y < image.Height(); ++y) {
            if (image.Count({cell.x, y, cell.width, 1}, [](Rgb p) { return p == kSkyBlue; }) > 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        cell.y = top;
        cell.height = bottom - top + 1;
    }
    return cells;
}

// The share of a text's ink that is solid: text drawn at the device's resolution keeps it
// as it grows, text enlarged from a smaller picture loses it to blurred edges.
double SolidShare(const Image& image, const std::vector<Box>& boxes) {
    int ink = 0;
    int solid = 0;
    for (const Box& box : boxes) {
        ink += image.Count(box, IsInk);
        solid += image.Count(box, IsSolidInk);
    }
    return ink == 0 ? 0.0 : static_cast<double>(solid) / ink;
}

// The features of one screen of the program, in the window's device pixels.
struct Features {
    std::map<std::string, double> positions;  // name → coordinate
    std::map<std::string, int> counts;        // name → how many were found
    std::map<std::string, double> solidShares;
    std::map<std::string, int> lineWidths;  // name → device pixels across
    int blurredLineEdges = 0;

    void AddBox(const std::string& name, const Box& box, bool withSize = true) {
        positions[name + ".left"] = box.x;
        positions[name + ".top"] = box.y;
        if (withSize) {
            positions[name + ".right"] = box.x + box.width;
            positions[name + ".bottom"] = box.y + box.height;
        }
    }
    void AddBoxes(const std::string& name, const std::vector<Box>& boxes, bool withSize = true) {
        counts[name] = static_cast<int>(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            AddBox(name + "[" + std::to_string(i) + "]", boxes[i], withSize);
        }
    }
    // Lines found along a row (or column) `fixed` of the picture. A line drawn sharp has
    // the flat colour of the cell on either side of it, not a blend of line and cell.
    void AddLines(const std::string& name, const Image& image, bool alongRow, int fixed,
                  const std::vector<Run>& runs) {
        counts[name] = static_cast<int>(runs.size());
        auto at = [&](int i) { return alongRow ? image.At(i, fixed) : image.At(fixed, i); };
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string line = name + "[" + std::to_string(i) + "]";
            positions[line] = runs[i].centre();
            lineWidths[line] = runs[i].length;
            const int before = runs[i].start - 1;
            const int after = runs[i].start + runs[i].length;
            const bool innerBefore = i > 0;
            const bool innerAfter = i + 1 < runs.size();
            // A gap of one pixel between two lines has nothing to compare with.
            auto flat = [&](int next, int beyond) {
                return at(next) == at(beyond) || IsGridLine(at(beyond));
            };
            if ((innerBefore && !flat(before, before - 1)) ||
                (innerAfter && !flat(after, after + 1))) {
                ++blurredLineEdges;
            }
        }
    }
};

// One program on a desktop of its own at one scale.
class ScaledYoubi {
  public:
    ScaledYoubi(const Scale& scale, const std::string& folder) : scale_(scale), folder_(folder) {}

    bool Start(std::string& error) {
        // The screen has the 1× screen's size in device-independent pixels.
        const ScreenShape shape{static_cast<int>(1024 * scale_.factor),
                                static_cast<int>(768 * scale_.factor), scale_.dotsPerInch};
        if (!desktop_.Start(folder_, shape)) {
            error = desktop_.Error();
            return false;
        }
        Environment environment = desktop_.ProgramEnvironment();
        environment.set.insert(environment.set.end(),
                               {"LANG=ja_JP.UTF-8", "TZ=UTC", "QT_QPA_PLATFORM=xcb"});
        if (!PinClock(environment, kFixedClock)) {
            error = "libfaketime is not installed";
            return false;
        }
        environment.unset.insert(environment.unset.end(),
                                 {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE",
                                  "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE",
                                  "QT_QPA_PLATFORMTHEME", "QT_ENABLE_HIGHDPI_SCALING",
                                  "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"});
        if (scale_.qtScaleFactor != nullptr) {
            environment.set.push_back(std::string("QT_SCALE_FACTOR=") + scale_.qtScaleFactor);
        } else {
            environment.unset.push_back("QT_SCALE_FACTOR");
        }
        log_ = folder_ + "/youbi.log";
        main_ = StartYoubi(desktop_, program_, environment, log_, error);
        if (main_ == None) {
            error += Where("no-window");
            return false;
        }
        // The first frame is there once the selected cell is painted.
        if (!Desktop::WaitFor([&] { return !Grab().BoundsOf(kSkyBlue).Empty(); })) {
            error = "the first frame was not painted" + Where("first-frame");
            return false;
        }
        return true;
    }

    Image Grab() { return desktop_.X().Grab(main_); }
    Box Geometry() { return desktop_.X().Geometry(main_).value_or(Box{}); }

    // A point given in the 1× window's pixels, scaled to this one.
    bool Click(double x, double y, int button = 1) {
        return desktop_.Click(main_, static_cast<int>(std::lround(x * scale_.factor)),
                              static_cast<int>(std::lround(y * scale_.factor)), button);
    }

    Window WaitForWindow(const std::string& title) {
        Window found = None;
        Desktop::WaitFor(
            [&] {
                const auto windows = desktop_.X().WindowsNamed(title);
                found = windows.empty() ? None : windows.front();
                return found != None;
            },
            15s);
        return found;
    }
    Image Grab(Window window) { return desktop_.X().Grab(window); }
    Box Geometry(Window window) { return desktop_.X().Geometry(window).value_or(Box{}); }

    std::string Where(const std::string& shot) {
        return "\n  screenshot: " + desktop_.Screenshot(std::string(scale_.name) + "-" + shot) +
               "\n  program log: " + log_;
    }

    ~ScaledYoubi() {
        program_.Stop();
        desktop_.Stop();
    }

  private:
    Scale scale_;
    std::string folder_;
    std::string log_;
    Desktop desktop_;
    ChildProcess program_;
    Window main_ = None;
};

// Where the DAY page's features are, and from where the other pages are reached.
struct DayPage {
    Features features;
    Box selection;
    Box tabRow;
    std::vector<Box> tabs;
};

DayPage MeasureDayPage(const Image& image) {
    DayPage page;
    Features& f = page.features;
    f.AddBox("window", {0, 0, image.Width(), image.Height()});
    page.selection = image.BoundsOf(kSkyBlue);
    f.AddBox("calendar.selection", page.selection);
    if (page.selection.Empty()) {
        return page;
    }
    // Along the top pixel row of the selected cell: the border, the silver lines, the border.
    // Down its left pixel column: the border, the header, the header's line, the body lines,
    // the border. Neither crosses a digit.
    const std::vector<Run> columns =
        GridLinesThrough(image, true, page.selection.y, page.selection.x, 1, 1);
    const std::vector<Run> rows =
        GridLinesThrough(image, false, page.selection.x, page.selection.y, 2, 1);
    f.AddLines("calendar.verticalLines", image, true, page.selection.y, columns);
    f.AddLines("calendar.horizontalLines", image, false, page.selection.x, rows);
    if (rows.empty()) {
        return page;
    }
    const int gridTop = rows.front().start;
    const int gridBottom = rows.back().start + rows.back().length;
    // The five date labels below the calendar, one band of text each.
    const std::vector<Box> labels = InkBands(
        image, {0, gridBottom + 1, image.Width(), image.Height() - gridBottom - 1}, true, 1);
    f.AddBoxes("labels", labels);
    f.solidShares["labels"] = SolidShare(image, labels);
    // The tab captions above the page.
    page.tabRow = {0, 0, image.Width(), std::max(0, gridTop - 2)};
    page.tabs = InkBands(image, page.tabRow, false, 6);
    f.AddBoxes("tabs", page.tabs);
    return page;
}

Features MeasureYearMonthPage(const Image& image) {
    Features f;
    const std::vector<Box> selected = SelectedCells(image);
    f.AddBoxes("selected", selected);
    if (!selected.empty()) {
        const Box year = selected.front();
        f.AddLines("years.verticalLines", image, true, year.y,
                   GridLinesThrough(image, true, year.y, year.x, 1, 1));
        f.AddLines("years.horizontalLines", image, false, year.x,
                   GridLinesThrough(image, false, year.x, year.y, 1, 1));
    }
    return f;
}

Features MeasureTexts(const Image& image, const Box& area) {
    Features f;
    f.AddBox("window", {0, 0, image.Width(), image.Height()});
    const std::vector<Box> lines = InkBands(image, area, true, 1);
    f.AddBoxes("texts", lines);
    f.solidShares["texts"] = SolidShare(image, lines);
    return f;
}

Features MeasureInformationWindow(const Image& image) {
    Features f = MeasureTexts(image, {0, 0, image.Width(), image.Height()});
    const Box band = image.BoundsOf(kIconBand);
    f.AddBox("icon.band", band);
    // The icon's Sunday squares: pure red only where the picture has the pixels of the
    // device, not where a smaller picture was blown up.
    const Box icon{band.x - 4, band.y - 4, band.width + 8, band.width + 8};
    f.solidShares["icon.sundayPixels"] = image.Count(icon, [](Rgb p) { return p == kIconSunday; });
    return f;
}

// Every screen of the program at one scale, in the order the user reaches them.
struct Screens {
    std::string failure;  // empty when every screen was reached
    DayPage day;
    Features yearMonth;
    Features config;
    Features information;
};

// The controls of the other pages are found from the 1× layout of the DAY page, scaled.
Screens Measure(const Scale& scale, const DayPage* reference) {
    Screens screens;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string folder = std::string(YOUBI_E2E_ARTIFACTS) + "/hidpi/" +
                               info->test_suite_name() + "." + info->name() + "/" + scale.name;
    std::filesystem::create_directories(folder);
    ScaledYoubi youbi(scale, folder);
    std::string error;
    if (!youbi.Start(error)) {
        screens.failure = error;
        return screens;
    }
    screens.day = MeasureDayPage(youbi.Grab());
    const DayPage& layout = reference != nullptr ? *reference : screens.day;
    if (layout.selection.Empty() || layout.tabs.size() != 3) {
        screens.failure = "the DAY page shows no selection or not three tabs" + youbi.Where("day");
        return screens;
    }

    // A right click on the calendar (cell (3, 3), three rows below the selected one) opens
    // YEAR/MONTH with the clock's year and month selected.
    const Box& sel = layout.selection;
    if (!youbi.Click(sel.x + 3 * (sel.width + 1) + sel.width / 2.0,
                     sel.y + 2 * (sel.height + 1) + sel.height / 2.0, 3) ||
        !Desktop::WaitFor([&] { return SelectedCells(youbi.Grab()).size() == 2; }, 5s)) {
        screens.failure =
            "a right click on the calendar did not lead to YEAR/MONTH" + youbi.Where("year-month");
        return screens;
    }
    screens.yearMonth = MeasureYearMonthPage(youbi.Grab());

    // CONFIG: its tab caption, the last of the three.
    const Box& config = layout.tabs[2];
    if (!youbi.Click(config.x + config.width / 2.0, config.y + config.height / 2.0) ||
        !Desktop::WaitFor([&] { return youbi.Grab().BoundsOf(kSkyBlue).Empty(); }, 5s)) {
        screens.failure = "the CONFIG tab did not open its page" + youbi.Where("config");
        return screens;
    }
    const Image configImage = youbi.Grab();
    const int pageTop = static_cast<int>(std::lround(layout.tabRow.height * scale.factor));
    screens.config = MeasureTexts(
        configImage, {0, pageTop, configImage.Width(), configImage.Height() - pageTop});

    // "Version" is 75 × 25 at the page's (144, 200); the page starts one pixel left of the
    // calendar's first cell and 20 above it.
    if (!youbi.Click(sel.x - 1 + 144 + 37, sel.y - 20 + 200 + 12)) {
        screens.failure = "cannot click Version" + youbi.Where("version");
        return screens;
    }
    const Window information = youbi.WaitForWindow(kInfoTitle);
    if (information == None) {
        screens.failure = "no window titled " + kInfoTitle + youbi.Where("no-information");
        return screens;
    }
    Image infoImage;
    Desktop::WaitFor([&] {
        infoImage = youbi.Grab(information);
        return !infoImage.Empty() && !infoImage.BoundsOf(kIconBand).Empty();
    });
    screens.information = MeasureInformationWindow(infoImage);
    return screens;
}

// The program at 1×, measured once for all the scales this process compares.
const Screens& Reference() {
    static const Screens screens = Measure(kOneToOne, nullptr);
    return screens;
}

// Every feature of the scaled screen stands where the 1× one stands times the scale. Lines
// and boxes of the window's own drawing may be off by rounding; text by a little more, as
// glyphs of another size are hinted to other pixels.
void ExpectScaled(const std::string& screen, const Features& reference, const Features& scaled,
                  double factor) {
    for (const auto& [name, count] : reference.counts) {
        EXPECT_EQ(scaled.counts.count(name) ? scaled.counts.at(name) : -1, count)
            << screen << ": how many " << name;
    }
    for (const auto& [name, position] : reference.positions) {
        if (!scaled.positions.count(name)) {
            continue;  // reported by the counts above
        }
        const bool text =
            name.starts_with("labels") || name.starts_with("tabs") || name.starts_with("texts");
        const double tolerance = text ? 1.0 + 2.0 * factor : 1.0 + factor / 2.0;
        EXPECT_NEAR(scaled.positions.at(name), position * factor, tolerance)
            << screen << ": " << name << " at 1× is " << position;
    }
    // A one-pixel line is one device pixel or two at 1.5, two at 2; never a blend.
    for (const auto& [name, width] : reference.lineWidths) {
        if (scaled.lineWidths.count(name)) {
            const int seen = scaled.lineWidths.at(name);
            EXPECT_GE(seen, static_cast<int>(std::floor(width * factor))) << screen << ": " << name;
            EXPECT_LE(seen, static_cast<int>(std::ceil(width * factor))) << screen << ": " << name;
        }
    }
    EXPECT_EQ(scaled.blurredLineEdges, 0) << screen << ": grid lines with blended edges";
    for (const auto& [name, share] : reference.solidShares) {
        if (name == "icon.sundayPixels") {
            // Pure red grows with the area when the picture has the device's pixels.
            EXPECT_GE(scaled.solidShares.at(name), 0.7 * share * factor * factor)
                << screen << ": the icon is enlarged from a smaller picture";
        } else {
            EXPECT_GE(scaled.solidShares.at(name), 0.9 * share)
                << screen << ": " << name << " lost its solid strokes (blurred?)";
        }
    }
}

class AtDevicePixelRatio : public testing::TestWithParam<Scale> {};

TEST_P(AtDevicePixelRatio, KeepsTheLayoutOfEveryScreenScaled) {
    const std::string libfaketime = YOUBI_LIBFAKETIME;
    ASSERT_FALSE(libfaketime.empty()) << "libfaketime is not installed";
    const Screens& reference = Reference();
    ASSERT_EQ(reference.failure, "") << "at 1×";
    const Scale& scale = GetParam();
    const Screens scaled = Measure(scale, &reference.day);
    ASSERT_EQ(scaled.failure, "") << "at " << scale.factor << "×";
    ExpectScaled("DAY", reference.day.features, scaled.day.features, scale.factor);
    ExpectScaled("YEAR/MONTH", reference.yearMonth, scaled.yearMonth, scale.factor);
    ExpectScaled("CONFIG", reference.config, scaled.config, scale.factor);
    ExpectScaled("information window", reference.information, scaled.information, scale.factor);
}

INSTANTIATE_TEST_SUITE_P(Scales, AtDevicePixelRatio,
                         testing::Values(Scale{"OneAndAHalfByScaleFactor", 1.5, 96, "1.5"},
                                         Scale{"TwiceByScaleFactor", 2.0, 96, "2"},
                                         Scale{"TwiceOn192DpiScreen", 2.0, 192, nullptr}),
                         [](const testing::TestParamInfo<Scale>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace youbi::e2e
