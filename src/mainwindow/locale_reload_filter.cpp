#include "mainwindow/locale_reload_filter.h"

#include <QEvent>
#include <utility>

namespace youbi {

LocaleReloadFilter::LocaleReloadFilter(std::function<void()> reload, QObject* parent)
    : QObject(parent), reload_(std::move(reload)) {}

void LocaleReloadFilter::InstallOn(QObject* application) {
    application_ = application;
    application->installEventFilter(this);
}

bool LocaleReloadFilter::eventFilter(QObject* watched, QEvent* event) {
    // Qt also hands a locale change to every widget; only the application's notice counts,
    // so one change reloads once.
    if (watched == application_ && event->type() == QEvent::LocaleChange && reload_) {
        reload_();
    }
    return false;
}

}  // namespace youbi
