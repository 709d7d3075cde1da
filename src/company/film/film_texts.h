#pragma once

#include <string>

#include "engine/base/numbers.h"

// How the film business words its figures.
namespace qianfan {

// Cut to one unit: "12亿", "1.5亿", "3千万". Below ten thousand it is "".
std::string GetStringMoney(Money money);
// "" for an id that is no investment level.
std::string FormatInvestNum(int id);
std::string FormatWordofMouth(float wordOfMouth);
std::string FormatBoxOffice(Money boxOffice);

}  // namespace qianfan
