// The least a Qt Widgets program does to show a window of the program's size: the reference
// the program's start-up is measured against.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    QLabel Label(QStringLiteral("Polygon Quorvel"));
    Label.resize(792, 477);
    Label.show();
    return QApplication::exec();
}
