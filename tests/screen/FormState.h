// Everything of the main window that a display may change, to compare the window before and
// after an action: the picture's pixels, every label text, the Heron block, the N field and
// which shape button is down.
#pragma once

#include "screen/FormPolygonQuorvel.h"

#include <QImage>
#include <QStringList>

struct TFormState {
    QImage Picture;
    QStringList Captions;
    bool HeronVisible;
    bool SpinEditNEnabled;
    QString SpinEditNText;
    QString ButtonDown;

    bool operator==(const TFormState&) const = default;
};

TFormState CaptureFormState(const TFormPolygonQuorvel& Form);

char* toString(const TFormState& State);
