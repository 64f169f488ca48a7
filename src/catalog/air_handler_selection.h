// The rules of the air-handler Model tab that need no database: the caption
// and rows of a coil arrangement, the model number composed from the
// choices, where supplemental electric heat is offered, the air-flow range
// caption, the heater kW list and the temperature difference a size change
// restores. Plain C++: texts in, texts out. Which sizes a series has, which
// coil codes a size offers, each size's air-flow range and the heater ranges
// are technical data (qry_ModelSize, MATechData, Ewatts), read elsewhere.
#pragma once

#include "catalog/air_handler_catalog.h"
#include "catalog/heater_kw.h"
#include "common/unit_system.h"

#include <string>
#include <string_view>
#include <vector>

namespace vanto::catalog {

// The type of a "Series" caption; null for a caption the list does not have.
const AirHandlerType* FindAirHandlerType(std::string_view caption);

// A coil code as the "Pipe System" list shows it: "4-Row" for a 2-pipe code
// (characters 4 and 5 "00"), else "4-Row Cool, 1-Row Heat, Preheat" (or
// "Reheat" for any last character but "P").
std::string DescribeCoilModel(std::string_view code);

// Whether a coil code belongs under a "Pipe Config" item: its pipe count
// (character 2) is the item's first character.
bool CoilCodeFitsPipe(std::string_view code, std::string_view pipeItem);

// The rows shown beside "Cooling" and "Heating": character 3 of the coil code
// for cooling; for heating character 4, or on a 2-pipe code with the heating
// fluid ticked character 3 (the cooling coil heats). "" for a missing character.
std::string CoolingRowsOf(std::string_view code);
std::string HeatingRowsOf(std::string_view code, bool heatingFluid);

// The 11-character model number: the first three characters of the series
// item, the size in two digits, the coil code and the first character of the
// pipe entry ("QUN10C441PR"). A piece not chosen ("") is left out.
std::string AirHandlerModelNumber(std::string_view seriesItem, std::string_view sizeText, std::string_view coilCode,
                                  std::string_view pipeEntry);

// Whether "Supplemental Electric Heat" may be ticked: never for a type that
// offers none, nor for the sizes 60 and 80 (the size text's leading number).
bool AirHandlerElectricHeatOffered(const AirHandlerType& type, std::string_view sizeText);

// The air-flow range beside the air-flow boxes, from MATechData's CFM1 and
// CFM2: "(1000-2000)" in CFM, in litres per second (x 0.4719) for Metric
// jobs, the whole numbers within the range ("(472-943)" for 1000-2000 CFM)
// with a 0 printed as nothing ("(-1500)").
std::string AirFlowRangeCaption(double cfm1, double cfm2, UnitSystem units);
// The caption for a size without technical data.
inline constexpr std::string_view kRangeNotAvailable = "(Range N\\A)";

// The heater kW list of an Ewatts range: steps of 0.75 kW on the 208 V
// heaters ("208/1", "208/3"), of 1 kW on the others.
std::vector<std::string> AirHandlerHeaterKwSteps(const HeaterKwRange& range, std::string_view heaterVolt);

// The fluid temperature difference a size change restores while the default
// conditions are not asked for: 10 F, or its Celsius equivalent in Metric.
std::string_view DefaultTemperatureDifference(UnitSystem units);

} // namespace vanto::catalog
