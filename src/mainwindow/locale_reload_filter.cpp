#include "mainwindow/locale_reload_filter.h"

#include <QEvent>
#include <utility>

namespace youbi {

LocaleReloadFilter::LocaleReloadFilter(std::function<void()> reload, QObject* parent)
    : QObject(parent), FReload(std::move(reload)) {}

void LocaleReloadFilter::InstallOn(QObject* application) {
    FApplication = application;
    application->installEventFilter(this);
}

bool LocaleReloadFilter::eventFilter(QObject* watched, QEvent* event) {
    // Qt also hands a locale change to every widget; only the application's notice counts,
    // so one change reloads once.
    if (watched == FApplication && event->type() == QEvent::LocaleChange && FReload) {
        FReload();
    }
    return false;
}

}  // namespace youbi
