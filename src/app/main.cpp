// 曜日確認ツール: the locale tables first, then the application and its one main window.
// The command line's one option is --pick (forms/pick_request.h); Qt takes its own platform
// arguments from it, and anything else is ignored.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/pick_server.h"
#include "app/startup/display_check.h"
#include "app/startup/era_warm_up.h"
#include "app/startup/font_config_preload.h"
#include "app/startup/malloc_arenas.h"
#include "app/startup/unanswered_bus_guard.h"
#include "app/toolkit_teardown.h"
#include "calendar/holiday_files.h"
#include "forms/pick_request.h"
#include "locale/date_locale.h"
#include "mainwindow/locale_reload_filter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_icon.h"
#include "platform/files/file_size_signal.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"

int main(int argc, char** argv) {
    if (const auto missing = youbi::MissingDisplayMessage(argc, argv)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    youbi::UseOneHeapForAllThreads();
    youbi::IgnoreFileSizeSignal();
    youbi::UnansweredBusGuard buses;
    youbi::FontConfigPreload fontConfig;
    youbi::LoadDateLocale();
    youbi::WarmUpEraTable();
    buses.Apply();

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool pick = youbi::AsksForPick(arguments);

    QApplication application(argc, argv);
    const QString pickName = youbi::PickServerNameHere();
    if (pick && youbi::HandPickToRunningWindow(pickName)) {
        return 0;
    }
    fontConfig.Wait();
    // The menu entry's name: under Wayland the compositor finds the icon through it.
    QGuiApplication::setDesktopFileName(youbi::ProgramId());
    application.setWindowIcon(youbi::ProgramIcon());
    {
        youbi::LocaleReloadFilter localeReload(youbi::LoadDateLocale);
        localeReload.InstallOn(&application);

        youbi::TMainForm mainForm(
            nullptr, nullptr, nullptr,
            std::make_shared<youbi::SettingsFile>(youbi::DefaultSettingsPath()),
            youbi::UserHolidayFilePaths());
        youbi::PickServer pickServer(pickName, [&mainForm] { mainForm.Pick(); });
        if (pick) {
            mainForm.Pick();
        }
        mainForm.show();
        application.exec();
    }
    if (youbi::SkipsToolkitTeardown(QGuiApplication::platformName().toStdString())) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
