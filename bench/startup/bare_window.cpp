// The yardstick for youbi's start-up: the least a Qt Widgets program does to show a window,
// one empty QWidget of the main window's client size. With --text it also shows one line of
// Japanese text, which costs what any window with text pays once: the font database and a
// CJK face.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(235, 262);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("曜日確認ツール 2024/03/14(Thu)"), &window);
        label->move(8, 8);
    }
    window.show();
    return app.exec();
}
