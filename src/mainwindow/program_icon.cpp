#include "mainwindow/program_icon.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mainwindow/icon_theme_paths.h"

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

// Every installation puts the icon into hicolor, the theme that all others fall back to; a
// program run from its build folder finds none there and does not search the themes at all.
// A search through the themes, the toolkit's or one file look per folder that their indexes
// list (about 3,500 looks for hicolor and Adwaita), added some 15 ms to a first frame of
// under 40 ms; the six looks here cost nothing measurable.
bool InstalledInHicolor() {
    const std::vector<std::string> files =
        HicolorIconFiles(XdgDataFolders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                        std::getenv("XDG_DATA_DIRS")),
                         YOUBI_APP_ID);
    for (const std::string& file : files) {
        if (QFileInfo::exists(QString::fromStdString(file))) {
            return true;
        }
    }
    return false;
}

}  // namespace

QIcon ProgramIcon() {
    if (!InstalledInHicolor()) {
        return BuiltInProgramIcon();
    }
    return QIcon::fromTheme(ProgramId(), BuiltInProgramIcon());
}

}  // namespace youbi
