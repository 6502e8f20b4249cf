#!/usr/bin/env python3
"""The checks of scripts/ find the faults they are for, each in a small tree made for it."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)

import check_layers  # noqa: E402
import check_suffixes  # noqa: E402
import check_toolkit_free  # noqa: E402

LAYERS = """\
text:
calendar: text
forms:    calendar text
without Qt: text calendar
"""

# Three parts: text at the bottom, calendar linking it PRIVATE, forms linking calendar PUBLIC.
TARGETS = """\
target youbi_text
type STATIC_LIBRARY
dir src/text
sources code_page.cpp
links
interface

target youbi_calendar
type STATIC_LIBRARY
dir src/calendar
sources date_time.cpp
links youbi_text
interface $<LINK_ONLY:youbi_text>

target forms
type STATIC_LIBRARY
dir src/forms
sources year_cells.cpp
links youbi_calendar
interface youbi_calendar
"""

FILES = {
    "src/text/code_page.h": "#pragma once\n",
    "src/text/code_page.cpp": '#include "text/code_page.h"\n',
    "src/text/internal/tables.h": "#pragma once\n",
    "src/calendar/date_time.h": "#pragma once\n",
    "src/calendar/date_time.cpp": '#include "calendar/date_time.h"\n#include "text/code_page.h"\n',
    "src/forms/year_cells.h": '#pragma once\n#include "calendar/date_time.h"\n',
    "src/forms/year_cells.cpp": '#include "forms/year_cells.h"\n',
}


def make_tree(base, files):
    for path, text in files.items():
        full = os.path.join(base, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class LayerCheck(unittest.TestCase):
    def faults(self, changes):
        with tempfile.TemporaryDirectory() as base:
            files = dict(FILES)
            files.update(changes)
            files["scripts/layers.txt"] = LAYERS
            files["build/youbi_parts.txt"] = TARGETS
            make_tree(base, files)
            return check_layers.check(base, os.path.join(base, "build"))

    def test_the_sound_tree_passes(self):
        self.assertEqual(self.faults({}), [])

    def test_each_bad_include_is_named_with_its_reason(self):
        cases = [
            (
                "an include up the table",
                {"src/calendar/date_time.cpp": '#include "forms/year_cells.h"\n'},
                "src/calendar/date_time.cpp:1: calendar may not include forms",
            ),
            (
                "a part its target does not link, although the table allows it",
                {"src/forms/year_cells.cpp": '#include "text/code_page.h"\n'},
                "forms includes text/code_page.h but does not link youbi_text",
            ),
            (
                "a header that shows its users a PRIVATE link",
                {"src/calendar/date_time.h": '#pragma once\n#include "text/code_page.h"\n'},
                "the header exposes youbi_text, which youbi_calendar links PRIVATE",
            ),
            (
                "another part's internal header",
                {"src/calendar/date_time.cpp": '#include "text/internal/tables.h"\n'},
                "text/internal/tables.h is internal to text",
            ),
            (
                "a public header that includes its own part's internal header",
                {"src/text/code_page.h": '#pragma once\n#include "text/internal/tables.h"\n'},
                "a public header of text includes its internal text/internal/tables.h",
            ),
            (
                "a test of another part that includes an internal header",
                {"tests/calendar/date_time_test.cpp": '#include "text/internal/tables.h"\n'},
                "tests/calendar/date_time_test.cpp:1: text/internal/tables.h is internal to text",
            ),
            (
                "a Qt header in a part built without Qt",
                {"src/calendar/date_time.cpp": "#include <QString>\n"},
                "src/calendar/date_time.cpp:1: calendar is built without Qt (<QString>)",
            ),
            (
                "a public header that shows its users Qt, which its target does not link",
                {"src/forms/year_cells.h": "#pragma once\n#include <QString>\n"},
                "src/forms/year_cells.h:2: the header exposes Qt (<QString>)",
            ),
            (
                "a source in a folder that is no part",
                {"src/stray/thing.cpp": "int x;\n"},
                "src/stray/thing.cpp: in no part of scripts/layers.txt",
            ),
        ]
        for why, change, expected in cases:
            with self.subTest(why):
                faults = self.faults(change)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])

    def test_what_is_allowed_stays_allowed(self):
        cases = [
            (
                "a part seen through a PUBLIC link of what it links",
                {"src/forms/year_cells.cpp": '#include "calendar/date_time.h"\n'},
            ),
            (
                "a part's own internal header in its source",
                {"src/text/code_page.cpp": '#include "text/internal/tables.h"\n'},
            ),
            (
                "the tests of a part reading its internal header",
                {"tests/text/tables_test.cpp": '#include "text/internal/tables.h"\n'},
            ),
            (
                "a Qt header in a part that may use Qt",
                {"src/forms/year_cells.cpp": "#include <QString>\n"},
            ),
            (
                "another platform's source, not built in this configuration",
                {"src/forms/year_cells_win32.cpp": '#include "calendar/date_time.h"\n'},
            ),
        ]
        for why, change in cases:
            with self.subTest(why):
                self.assertEqual(self.faults(change), [])

    def test_the_script_fails_on_a_bad_include(self):
        with tempfile.TemporaryDirectory() as base:
            files = dict(FILES)
            files["src/calendar/date_time.cpp"] = '#include "forms/year_cells.h"\n'
            files["scripts/layers.txt"] = LAYERS
            files["build/youbi_parts.txt"] = TARGETS
            make_tree(base, files)
            run = subprocess.run(
                [sys.executable, os.path.join(SCRIPTS, "check_layers.py"),
                 os.path.join(base, "build"), base],
                capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("calendar may not include forms", run.stdout)


class SuffixCheck(unittest.TestCase):
    CMAKE = textwrap.dedent("""\
        add_library(youbi_app_startup STATIC display_check.cpp)
        # malloc_arenas_comment.cpp in a comment is no source
        if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
            target_sources(youbi_app_startup PRIVATE malloc_arenas_glibc.cpp)
        else()
            target_sources(youbi_app_startup PRIVATE malloc_arenas_none.cpp)
        endif()
        """)

    def faults(self, contributing):
        with tempfile.TemporaryDirectory() as base:
            make_tree(base, {"src/app/startup/CMakeLists.txt": self.CMAKE,
                             "CONTRIBUTING.md": contributing})
            return check_suffixes.check(base)

    def test_a_suffix_missing_from_the_list_is_named(self):
        faults = self.faults("A platform suffix: `_none` (no such measure).")
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("the suffix _glibc is not named", faults[0])
        self.assertIn("src/app/startup/CMakeLists.txt:4", faults[0])

    def test_every_suffix_named_passes_and_unconditional_sources_are_no_suffix(self):
        self.assertEqual(self.faults("`_glibc` and `_none`"), [])


class ToolkitCheck(unittest.TestCase):
    # The windows' core links the shell's rules; the shell's adapters link Qt PRIVATE, which a
    # static library still hands on to every link line below it.
    SOUND = {
        "youbi_parts.txt": """\
target youbi_platform_shell_rules
dir src/platform/shell
sources shell_texts.cpp
links youbi_text
interface $<LINK_ONLY:youbi_text>

target youbi_platform_shell
dir src/platform/shell
sources shell_xdg.cpp
links Qt6::Gui;youbi_platform_shell_rules
interface $<LINK_ONLY:Qt6::Gui>;youbi_platform_shell_rules

target youbi_forms
dir src/forms
sources year_cells.cpp
links youbi_platform_shell_rules
interface youbi_platform_shell_rules
""",
        "youbi_test_links.txt": """\
target year_cells_test
dir tests/forms
sources year_cells_test.cpp
links youbi_forms;GTest::gtest_main
interface
""",
    }

    def check(self, replace=None, names=("src/forms", "tests/forms")):
        with tempfile.TemporaryDirectory() as base:
            files = {f"build/{k}": v for k, v in self.SOUND.items()}
            for name, (old, new) in (replace or {}).items():
                files[f"build/{name}"] = files[f"build/{name}"].replace(old, new)
            make_tree(base, files)
            return check_toolkit_free.check(os.path.join(base, "build"), list(names))

    def test_the_sound_core_passes(self):
        self.assertEqual(self.check(), ([], []))

    def test_each_way_to_qt_is_named_with_its_chain(self):
        cases = [
            (
                "the core linking the adapters, whose Qt link is PRIVATE",
                {"youbi_parts.txt": ("links youbi_platform_shell_rules\ninterface",
                                     "links youbi_platform_shell\ninterface")},
                "youbi_forms -> youbi_platform_shell -> Qt6::Gui",
            ),
            (
                "a test linking a Qt library by its file",
                {"youbi_test_links.txt": ("GTest::gtest_main",
                                          "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6")},
                "year_cells_test -> /usr/lib/x86_64-linux-gnu/libQt6Core.so.6",
            ),
            (
                "a part below the core linking Qt PRIVATE",
                {"youbi_parts.txt": ("links youbi_text\n",
                                     "links youbi_text;$<LINK_ONLY:Qt6::DBus>\n")},
                "youbi_forms -> youbi_platform_shell_rules -> $<LINK_ONLY:Qt6::DBus>",
            ),
        ]
        for why, replace, chain in cases:
            with self.subTest(why):
                faults, unknown = self.check(replace)
                self.assertEqual(unknown, [])
                self.assertTrue(faults, why)
                self.assertTrue(any(chain in f for f in faults), faults)

    def test_a_name_that_is_no_target_fails_rather_than_checks_nothing(self):
        faults, unknown = self.check(names=("src/forms", "tests/gone", "youbi_renamed"))
        self.assertEqual((faults, unknown), ([], ["tests/gone", "youbi_renamed"]))

    def test_the_script_fails_on_a_link_to_qt(self):
        with tempfile.TemporaryDirectory() as base:
            files = {f"build/{k}": v for k, v in self.SOUND.items()}
            files["build/youbi_test_links.txt"] = files["build/youbi_test_links.txt"].replace(
                "GTest::gtest_main", "Qt6::Test")
            make_tree(base, files)
            run = subprocess.run(
                [sys.executable, os.path.join(SCRIPTS, "check_toolkit_free.py"),
                 os.path.join(base, "build"), "src/forms", "tests/forms"],
                capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("year_cells_test: links Qt6::Test", run.stdout)


class FormatCheck(unittest.TestCase):
    def run_check(self, text):
        with tempfile.TemporaryDirectory() as base:
            root = os.path.join(SCRIPTS, "..")
            with open(os.path.join(root, ".clang-format"), encoding="utf-8") as f:
                style = f.read()
            make_tree(base, {".clang-format": style, "src/text/code_page.cpp": text,
                             "src/text/untracked.cpp": "int   drifted ;\n"})
            subprocess.run(["git", "init", "-q", base], check=True)
            subprocess.run(["git", "-C", base, "add", ".clang-format", "src/text/code_page.cpp"],
                           check=True)
            return subprocess.run(["bash", os.path.join(SCRIPTS, "check_format.sh"), base],
                                  capture_output=True, text=True)

    def test_a_drifted_tracked_file_fails_and_a_formatted_one_passes(self):
        drifted = self.run_check("int  f( ) { return 1; }\n")
        self.assertEqual(drifted.returncode, 1)
        self.assertIn("code_page.cpp", drifted.stderr)
        formatted = self.run_check("int f() {\n    return 1;\n}\n")
        self.assertEqual(formatted.returncode, 0, formatted.stderr)


if __name__ == "__main__":
    unittest.main()
