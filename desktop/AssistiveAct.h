// What assistive technology asks of the window's controls is done as the user's own click or
// typing would be, and like them not while a modal box holds the program. The call answers at
// once and the act is posted once to Qt's event queue: a display that fails opens the error box,
// which would otherwise keep a screen reader waiting for its reply until the user closes the box.
#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QObject>

#include <utility>

inline bool ModalBoxUp()
{
    return QApplication::activeModalWidget() != nullptr;
}

// Act runs once on a later turn of the event loop, unless a modal box is up now or comes up
// before then; it is dropped with Context.
template <typename TAct>
void PostAssistiveAct(QObject* Context, TAct Act)
{
    if (ModalBoxUp())
        return;
    QMetaObject::invokeMethod(
        Context,
        [Act = std::move(Act)] {
            if (!ModalBoxUp())
                Act();
        },
        Qt::QueuedConnection);
}
