// The program: a main window for now; start-up and the project windows follow.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vanto Selection"));
    window.showMaximized();
    return app.exec();
}
