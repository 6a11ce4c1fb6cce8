// Saves a rectangle of the screen as a picture, for windows that are not the program's own (the
// installer's under Wine). Usage: flokk_grab_screen X Y WIDTH HEIGHT FILE

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 6) {
        std::fputs("usage: flokk_grab_screen X Y WIDTH HEIGHT FILE\n", stderr);
        return 2;
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
        0, arguments[1].toInt(), arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt());
    return !picture.isNull() && picture.save(arguments[5]) ? 0 : 1;
}
