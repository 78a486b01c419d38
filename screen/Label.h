// A text label that sizes itself to its text after every change of text or font. A
// right-aligned label keeps its right edge, so bound numbers of any length end at the same
// column; the others keep their left edge.
#pragma once

#include <QLabel>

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

private:
    void FitToText();

    TAlignment FAlignment;
    int FEdgeX;
};
