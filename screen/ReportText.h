// The texts of the report labels: fixed-point numbers with the user's decimal separator, areas
// as "Area = <number> units²" and the orientation word from the sign of the area.
#pragma once

#include <QString>

QString NumberText(double Value, int Decimals);
QString AreaText(double Area, int Decimals);
QString OrientationText(double SignedArea);
