// Every report layout filled with the widest texts it is expected to print:
// the longest model numbers ("QNT08-HI", "ZKY10-HI", "24X16" sizes), the
// largest values the engines give for the shipped technical data, every
// system of a design, in English and in Metric units. The page-layout tests
// measure them against their boxes; the office-reader test saves them.
#pragma once

#include "common/project_state.h"
#include "common/unit_system.h"
#include "report/document.h"
#include "report/report.h"

#include <string>
#include <utility>
#include <vector>

namespace vanto::reports::testing {

enum class Layout { FanCoilSheet, TerminalSheet, AirHandlerSheet, FanCoilSummary, AirHandlerSummary, TerminalSummary };

std::string layoutName(Layout layout);

// Values of a design's fields by column name.
using DesignChanges = std::vector<std::pair<std::string, std::string>>;

// The job the layouts print: a long text in every job field, so that each
// prints on more than one line.
JobValues sampleJob(UnitSystem units);

// The layout's reports with the widest texts: one data sheet per system of
// a design (chilled water and hot water, refrigerant and steam, electric;
// the air handler with every block), or one summary of every kind of row
// (a terminal project's with its own decimals).
std::vector<report::Report> widestReports(Layout layout, UnitSystem units);

// Those reports produced as they print (the report font's text flow).
std::vector<report::Document> widestPages(Layout layout, UnitSystem units);

// The same for another job, with the changes made to every design.
std::vector<report::Report> widestReports(Layout layout, UnitSystem units, const JobValues& job,
                                          const DesignChanges& changes);
std::vector<report::Document> widestPages(Layout layout, UnitSystem units, const JobValues& job,
                                          const DesignChanges& changes);

// The layout's reports of designs tagged one after another with the tags:
// a summary of one design per tag (the layout's kinds of row in turn), or
// one data sheet per tag (of the layout's first design).
std::vector<report::Report> taggedReports(Layout layout, UnitSystem units, const std::vector<std::string>& tags);

} // namespace vanto::reports::testing
