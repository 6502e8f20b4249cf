// The yardstick for youbi's start-up: the least a Qt Widgets program does to show a window,
// one empty QWidget of the main window's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(235, 262);
    window.show();
    return app.exec();
}
