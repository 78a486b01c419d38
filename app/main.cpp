#include "screen/Application.h"
#include "screen/FormPolygonQuorvel.h"

int main(int argc, char** argv)
{
    TApplication Quorvel(argc, argv);
    Quorvel.Initialize();
    Quorvel.CreateForm(FormPolygonQuorvel);
    Quorvel.Run();
    return 0;
}
