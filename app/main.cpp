/*
 * Runs the program in a fixed order: command line, environment, Qt's arguments, the application
 * object, then its form and event loop.
 */
#include "app/ApplicationIdentity.h"
#include "app/CommandLine.h"
#include "app/PlatformRoute.h"
#include "app/PlatformStart.h"
#include "app/QtTranslations.h"
#include "app/SessionBus.h"
#include "screen/Application.h"
#include "screen/FormPolygonQuorvel.h"

int main(int argc, char** argv)
{
    const TCommandLine CommandLine = ParseCommandLine({argv, static_cast<std::size_t>(argc)});
    if (!CommandLine.RunWindow)
        return FinishCommandLine(CommandLine);

    StartNoSessionBus();

    TQtArguments QtArguments(argc > 0 ? argv[0] : nullptr, ProcessEnvironment);
    TPlatformStart PlatformStart;
    // Declared after QtArguments, so it is destroyed first and the count and strings it was given
    // outlive it.
    TApplication Quorvel(QtArguments.Count(), QtArguments.Values());
    PlatformStart.Started();
    InstallQtTranslations(Quorvel);
    SetApplicationIdentity();
    Quorvel.Initialize();
    Quorvel.CreateForm(FormPolygonQuorvel);
    Quorvel.Run();
    return 0;
}
