#include "mainwindow/program_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "mainwindow/icon_theme_probe.h"

namespace youbi {

QString ProgramId() {
    return QStringLiteral(YOUBI_APP_ID);
}

QIcon BuiltInProgramIcon() {
    QIcon builtIn;
    for (const int size : {16, 24, 32, 48, 64}) {
        // Read as PNG by name: a reader that has to find the format itself asks every image
        // plugin (GIF, ICO, JPEG and the JPEG library, about 0.2 MB) whether it reads the
        // file, and the window needs none of them.
        QImageReader reader(QStringLiteral(":/icons/%1/" YOUBI_APP_ID ".png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        builtIn.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return builtIn;
}

namespace {

bool AnyThemeMayHaveProgramIcon() {
    IconThemeSearch search;
    for (const QString& root : QIcon::themeSearchPaths()) {
        // Themes in the resources are the program's own, and it brings none.
        if (!root.startsWith(u':')) {
            search.roots.append(root);
        }
    }
    search.themes = {QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
    search.fallbackFolders = QIcon::fallbackSearchPaths();
    return IconThemeMayHave(search, ProgramId());
}

}  // namespace

QIcon ProgramIcon() {
    if (!AnyThemeMayHaveProgramIcon()) {
        return BuiltInProgramIcon();
    }
    return QIcon::fromTheme(ProgramId(), BuiltInProgramIcon());
}

}  // namespace youbi
