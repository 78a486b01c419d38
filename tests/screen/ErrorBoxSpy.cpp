/*
 * Copies a box's contents when it is announced and adds result and frame once it finishes.
 */
#include "ErrorBoxSpy.h"

#include "screen/Application.h"

TErrorBoxSpy::TErrorBoxSpy()
{
    connect(Application, &TApplication::ErrorBoxOpening, this, [this](QMessageBox* Box) {
        Boxes.append({Box->text(), Box->windowTitle(), Box->iconPixmap().toImage(), Box->standardButtons(),
                      Box->windowModality() == Qt::ApplicationModal, Box->parentWidget(), Box->windowFlags(), QRect()});
        // An index, unlike a reference, stays good when later boxes make the list grow.
        connect(Box, &QMessageBox::finished, this, [this, Box, Index = Boxes.size() - 1](int Result) {
            Boxes[Index].Result = Result;
            Boxes[Index].Frame = Box->frameGeometry();
        });
    });
}
