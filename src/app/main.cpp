// 曜日確認ツール: the locale tables first, then the application and its one main window.
// The command line is not read; Qt takes only its own platform arguments from it.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/startup/display_check.h"
#include "app/startup/era_warm_up.h"
#include "app/startup/font_config_preload.h"
#include "app/startup/malloc_arenas.h"
#include "app/startup/unanswered_bus_guard.h"
#include "app/toolkit_teardown.h"
#include "locale/date_locale.h"
#include "mainwindow/locale_reload_filter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_icon.h"
#include "settings/settings_file.h"
#include "settings/settings_path.h"

int main(int argc, char** argv) {
    if (const auto missing = youbi::MissingDisplayMessage(argc, argv)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    youbi::UseOneHeapForAllThreads();
    youbi::UnansweredBusGuard buses;
    youbi::FontConfigPreload fontConfig;
    youbi::LoadDateLocale();
    youbi::WarmUpEraTable();
    buses.Apply();

    QApplication application(argc, argv);
    fontConfig.Wait();
    // The menu entry's name: under Wayland the compositor finds the icon through it.
    QGuiApplication::setDesktopFileName(youbi::ProgramId());
    application.setWindowIcon(youbi::ProgramIcon());
    {
        youbi::LocaleReloadFilter localeReload(youbi::LoadDateLocale);
        localeReload.InstallOn(&application);

        youbi::TMainForm mainForm(
            nullptr, nullptr, nullptr,
            std::make_shared<youbi::SettingsFile>(youbi::DefaultSettingsPath()));
        mainForm.show();
        application.exec();
    }
    if (youbi::SkipsToolkitTeardown(QGuiApplication::platformName().toStdString())) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
