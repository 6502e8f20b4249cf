#include "mainwindow/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>

#include "mainwindow/icon_theme_probe.h"

namespace youbi {
namespace {

// The pictures rendered from the SVG at build time, as premultiplied ARGB pixels: reading
// them from PNGs at start would bring in the PNG library and the image reader, which asks
// every image plugin whether it reads the file (about 0.3 MB in all).
struct EmbeddedPicture {
    int size;
    const std::uint32_t* pixels;
};
#include "mainwindow/program_icon_pixels.inc"

}  // namespace

QString ProgramId() {
    return QStringLiteral(YOUBI_APP_ID);
}

QIcon BuiltInProgramIcon() {
    QIcon builtIn;
    for (const EmbeddedPicture& picture : kEmbeddedPictures) {
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size,
                           picture.size, picture.size * 4, QImage::Format_ARGB32_Premultiplied);
        builtIn.addPixmap(QPixmap::fromImage(image));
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
