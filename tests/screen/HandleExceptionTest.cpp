// The application object's last resort: when memory has run out even for the error box, the
// error's message still reaches the standard error stream in one line and the program ends
// failed, in place of an exception escaping into Qt's event dispatch.
#include "errors/Errors.h"
#include "screen/Application.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

void HandleWhereTheBoxRunsOutOfMemory()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int Count = 1;
    char Name[] = "HandleExceptionTest";
    char* Values[] = {Name, nullptr};
    TApplication Quorvel(Count, Values);
    Quorvel.Initialize();
    QObject::connect(&Quorvel, &TApplication::ErrorBoxOpening, [](QMessageBox*) { throw std::bad_alloc(); });
    Quorvel.HandleException(RunTime::ERangeError());
    std::exit(0);
}

} // namespace

TEST(HandleExceptionDeathTest, BoxThatCannotBeBuiltEndsTheProgramWithTheMessage)
{
    // A fresh process for the child: the application object starts threads of Qt's own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The message ends what the child prints; Qt's own notes may come before it.
    EXPECT_EXIT(HandleWhereTheBoxRunsOutOfMemory(), testing::ExitedWithCode(1), "(^|\n)Range check error\n$");
}
