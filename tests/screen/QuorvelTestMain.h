// main() of a window test: the program's application object in place of a plain QApplication,
// so errors reach the real error box, and fixed regional settings, the C library's and Qt's, so
// number texts read "1.2990" whatever the environment. Every error box is closed and logged, so
// an unexpected error fails a test instead of hanging it.
#pragma once

#include "ErrorBoxCloser.h"
#include "screen/Application.h"

#include <QLocale>
#include <QTest>

#define QUORVEL_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        qputenv("LC_ALL", "C.UTF-8");                                                                                  \
        TApplication Quorvel(argc, argv);                                                                              \
        Quorvel.Initialize();                                                                                          \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                                         \
        const TErrorBoxCloser EveryBoxCloser;                                                                          \
        TestObject Test;                                                                                               \
        return QTest::qExec(&Test, argc, argv);                                                                        \
    }
