// A text label that sizes itself to its text after every change of text or font. A
// right-aligned label keeps its right edge, so bound numbers of any length end at the same
// column; the others keep their left edge.
//
// It lays its text out once per change of text or font and uses that one layout both for its
// size and to paint, where QLabel lays the text out for its size hint (three times) and again
// at every paint. Under callgrind a shape click takes 3.28 M -> 3.02 M instructions (8 % of a
// click): the labels' share 0.65 M -> 0.39 M. The layout follows Qt's own plain-text drawing,
// so the label's rectangle and pixels are QLabel's: LabelPaintTest compares both with a plain
// QLabel's, and fails on a layout kept after a font change or a right edge not kept.
#pragma once

#include <QLabel>
#include <QTextLayout>

class TLabel : public QLabel {
    Q_OBJECT

public:
    enum class TAlignment { LeftJustify, RightJustify };

    // EdgeX is the left edge of a left-aligned label and the right edge of a right-aligned one.
    TLabel(QWidget* Parent, const QString& Caption, int EdgeX, int Top,
           TAlignment Alignment = TAlignment::LeftJustify);

    void SetCaption(const QString& Caption);

protected:
    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void FitToText();
    QSize LayOutText();
    bool PaintsItsOwnText() const;

    TAlignment FAlignment;
    int FEdgeX;
    // The caption as drawn, valid while the caption is one plain line (see LayOutText).
    QTextLayout FLayout;
    bool FLaidOut = false;
};
