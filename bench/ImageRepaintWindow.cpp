// The least a Qt Widgets program does to answer an input with a new picture: a window of the
// program's size with a 600 × 400 image where the program has its picture, filled anew and
// repainted on every mouse button release (where a button click acts) and every key press. The
// reference the program's interactions are measured against; it places itself at the screen's
// top-left corner, beside the program's centred window on a wide screen.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// The program's picture: its display panel at (135, 4), the picture at (47, 35) within it.
const QRect Picture(182, 39, 600, 400);

class TImageRepaintWindow : public QWidget {
public:
    TImageRepaintWindow()
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(792, 477);
        move(0, 0);
        Repaint();
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { Repaint(); }
    void keyPressEvent(QKeyEvent*) override { Repaint(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter Painter(this);
        Painter.drawImage(Picture.topLeft(), FImage);
    }

private:
    // Two colours in turn, so every answer changes every pixel of the picture.
    void Repaint()
    {
        FImage.fill(FYellow ? QColor(255, 255, 0) : QColor(255, 255, 255));
        FYellow = !FYellow;
        update(Picture);
    }

    QImage FImage{Picture.size(), QImage::Format_RGB32};
    bool FYellow = true;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    TImageRepaintWindow Window;
    Window.show();
    return QApplication::exec();
}
