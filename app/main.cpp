#include "app/ApplicationIdentity.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/QtTranslations.h"
#include "screen/Application.h"
#include "screen/FormPolygonQuorvel.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const TCommandLine CommandLine = ParseCommandLine({argv, static_cast<std::size_t>(argc)});
    if (!CommandLine.RunWindow)
        return FinishCommandLine(CommandLine);
    TDisplayConnection Connection;
    if (const auto Message = UnreachableDisplayMessage(ProcessEnvironment, Connection)) {
        std::fputs(Message->c_str(), stderr);
        return 1;
    }

    // Qt's own options (-platform, -stylesheet, -reverse) are not the program's: Qt sees its
    // name alone and still reads its environment variables.
    static char FallbackName[] = "quorvel";
    int QtArgc = 1;
    char* QtArgv[] = {argc > 0 ? argv[0] : FallbackName, nullptr};
    TApplication Quorvel(QtArgc, QtArgv);
    InstallQtTranslations(Quorvel);
    Connection.Close();
    SetApplicationIdentity();
    Quorvel.Initialize();
    Quorvel.CreateForm(FormPolygonQuorvel);
    Quorvel.Run();
    return 0;
}
