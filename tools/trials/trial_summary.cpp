// The trial's figures from its designs' records.
#include "trials/trial_summary.h"

#include "common/entering_air_range.h"
#include "common/number_pattern.h"
#include "trials/trial_designs.h"

#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace vanto::trials {
namespace {

using Records = std::vector<const QJsonObject*>;

// A humidity ratio difference in the docs' form: "2.49e-4".
std::string ratio(double v) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 2);
    std::string s(text, result.ptr);
    // "2.49e-04" -> "2.49e-4"
    if (const auto e = s.find("e-0"); e != std::string::npos) s.erase(e + 2, 1);
    if (const auto e = s.find("e+0"); e != std::string::npos) s.erase(e + 2, 1);
    return s;
}
std::string pct(double v) { return formatPattern(v, "0.00") + " %"; }
std::string btuh(double v) { return formatPattern(v, "#,##0.0"); }
std::string temp(double v) { return formatPattern(v, "0.0#"); }
std::string count(std::size_t n) { return formatPattern(static_cast<double>(n), "#,##0"); }
std::string text(const QJsonObject& o, const char* key) { return o[key].toString().toStdString(); }
// The entering air the windows take: "-100 to 150 °F".
std::string windowsAir() {
    return formatPattern(kLowestEnteringAirF, "0") + " to " + formatPattern(kHighestEnteringAirF, "0") + " °F";
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t m = values.size() / 2;
    return values.size() % 2 ? values[m] : (values[m - 1] + values[m]) / 2;
}

class Summing {
public:
    explicit Summing(const std::vector<QJsonObject>& records) {
        for (const QJsonObject& r : records) byPopulation_[text(r, "population")].push_back(&r);
    }

    Records of(std::initializer_list<const char*> populations) const {
        Records all;
        for (const char* p : populations) {
            const auto found = byPopulation_.find(p);
            if (found != byPopulation_.end()) all.insert(all.end(), found->second.begin(), found->second.end());
        }
        return all;
    }

    const std::map<std::string, Records>& populations() const { return byPopulation_; }

private:
    std::map<std::string, Records> byPopulation_;
};

// The record whose measure (an object with "v") is largest by key, and the
// number of records whose measure passes threshold.
struct Worst {
    const QJsonObject* record = nullptr;
    QJsonObject measure;
    std::size_t showing = 0;
    double value() const { return measure["v"].toDouble(); }
};
Worst worstOf(const Records& records, const char* key, double threshold,
              const std::function<double(double)>& size = [](double v) { return v; }) {
    Worst w;
    std::optional<double> most;
    for (const QJsonObject* r : records) {
        if (!r->contains(key)) continue;
        const QJsonObject m = (*r)[key].toObject();
        const double v = size(m["v"].toDouble());
        if (v > threshold) ++w.showing;
        if (!most || v > *most) {
            most = v;
            w.record = r;
            w.measure = m;
        }
    }
    return w;
}

struct Step {
    const QJsonObject* record;
    QJsonObject step;
    double change() const { return step["change"].toDouble(); }
};
std::vector<Step> stepsOf(const Records& records) {
    std::vector<Step> steps;
    for (const QJsonObject* r : records)
        for (const auto& s : (*r)["steps"].toArray()) steps.push_back({r, s.toObject()});
    return steps;
}

void circuitStepLines(std::ostringstream& out, const Records& records, const char* along, const char* unit,
                      bool shownAirFlow) {
    const std::vector<Step> steps = stepsOf(records);
    std::map<const QJsonObject*, double> worstPerDesign;
    std::vector<double> changes, pdBefore, pdAfter;
    std::size_t rising = 0, fewerCircuits = 0;
    for (const Step& s : steps) {
        if (s.step["circuitsAfter"].toDouble() < s.step["circuitsBefore"].toDouble()) ++fewerCircuits;
        changes.push_back(s.change());
        pdBefore.push_back(s.step["pdBefore"].toDouble());
        pdAfter.push_back(s.step["pdAfter"].toDouble());
        if (s.change() > 0) ++rising;
        auto [it, inserted] = worstPerDesign.emplace(s.record, s.change());
        if (!inserted) it->second = std::min(it->second, s.change());
    }
    std::size_t fallingByMore = 0;
    for (const auto& [record, change] : worstPerDesign)
        if (change < -1) ++fallingByMore;
    out << "- Along " << along << " (" << count(records.size()) << " designs): " << count(worstPerDesign.size())
        << " take a circuit on the way (" << count(steps.size()) << " steps)";
    if (steps.empty()) {
        out << ".\n";
        return;
    }
    const auto [least, most] = std::ranges::minmax(changes);
    out << "; across a step the total changes by " << pct(least) << " to " << pct(most) << " (median "
        << pct(median(changes)) << "); " << count(fallingByMore) << " designs fall by more than 1 %; "
        << count(rising) << " steps rise; " << count(fewerCircuits) << " steps take a circuit away.\n";
    const auto worst = std::ranges::min_element(steps, {}, &Step::change);
    const QJsonObject& s = worst->step;
    out << "  Largest: " << text(*worst->record, "design") << ": " << btuh(s["before"].toDouble()) << " at "
        << temp(s["from"].toDouble()) << unit << ", " << btuh(s["after"].toDouble()) << " at "
        << temp(s["to"].toDouble()) << unit;
    if (shownAirFlow)
        out << " (" << formatPattern(s["cfmBefore"].toDouble(), "0") << " then "
            << formatPattern(s["cfmAfter"].toDouble(), "0") << " CFM)";
    out << ", " << pct(s["change"].toDouble()) << ".\n";
    const auto [pdLow, pdHigh] = std::ranges::minmax(pdBefore);
    const auto [pdAfterLow, pdAfterHigh] = std::ranges::minmax(pdAfter);
    const auto above = std::ranges::count_if(pdBefore, [](double pd) { return pd > 9.05; });
    out << "  \"Ref. Pressure Drop\" just before a step " << formatPattern(pdLow, "0.00") << " to "
        << formatPattern(pdHigh, "0.00") << " psi (median " << formatPattern(median(pdBefore), "0.00") << ", "
        << count(static_cast<std::size_t>(above)) << " steps above 9.05), just after "
        << formatPattern(pdAfterLow, "0.00") << " to " << formatPattern(pdAfterHigh, "0.00") << " psi.\n";
}

void refusalLines(std::ostringstream& out, const Summing& all) {
    out << "\n## Refusals on the way (other than air that cannot exist and what the windows refuse first)\n";
    for (const auto& [population, records] : all.populations()) {
        std::size_t designs = 0, points = 0, cannotExist = 0, outsideAir = 0, belowLowestFlow = 0, designsBelow = 0;
        std::vector<std::string> examples;
        for (const QJsonObject* r : records) {
            points += static_cast<std::size_t>((*r)["refused"].toInt());
            cannotExist += static_cast<std::size_t>((*r)["cannotExist"].toInt());
            outsideAir += static_cast<std::size_t>((*r)["outsideAir"].toInt());
            belowLowestFlow += static_cast<std::size_t>((*r)["belowLowestFlow"].toInt());
            if ((*r)["belowLowestFlow"].toInt() > 0) ++designsBelow;
            if ((*r)["refused"].toInt() == 0) continue;
            ++designs;
            if (examples.size() < 2) examples.push_back(text(*r, "design") + ": " + text(*r, "refusal"));
        }
        out << "- " << population << ": " << count(designs) << " of " << count(records.size()) << " designs ("
            << count(points) << " ratings; left out: " << count(cannotExist) << " ratings of air that cannot exist, "
            << count(outsideAir) << " of entering air outside " << windowsAir() << ", " << count(belowLowestFlow)
            << " whose flow lies below the air handler's lowest, in " << count(designsBelow) << " designs)";
        out << (examples.empty() ? ".\n" : ", e.g.:\n");
        for (const std::string& e : examples) out << "    " << e << "\n";
    }
}

// The hottest usual cooling air, °F: the sea-level figures are given up to
// it and up to the hottest air the windows take.
constexpr double kUsualHottestDryBulbF = 95;

struct Kind {
    const char* name;
    const char* above;
    const char* seaLevel;
};
constexpr Kind kKinds[] = {
    {"refrigerant fan coils", "refrigerant", "refrigerant-0ft"},
    {"low-profile (ZND) fan coils", "znd", "znd-0ft"},
    {"other chilled-fluid fan coils", "fan-coil", "fan-coil-0ft"},
    {"air handlers", "air-handler", "air-handler-0ft"},
};

void wetterLine(std::ostringstream& out, const char* label, const Records& records, const char* key) {
    const Worst w = worstOf(records, key, 1e-6);
    out << "  - " << label << " (" << count(records.size()) << " designs): ";
    if (!w.record) {
        out << "none rated.\n";
        return;
    }
    out << "up to " << ratio(w.value()) << " lb/lb, wetter by more than 1e-6 in " << count(w.showing)
        << " designs: " << text(*w.record, "design") << ", at " << temp(w.measure["x"].toDouble())
        << " °F wet bulb" << (w.measure.contains("dry") ? (w.measure["dry"].toBool() ? " (dry there)" : " (wet there)") : "")
        << ".\n";
}

} // namespace

std::string Summary(const TrialRun& run, const std::vector<QJsonObject>& records) {
    const Summing all(records);
    std::ostringstream out;
    out << "# Rating trial: seed " << run.seed << ", " << count(static_cast<std::size_t>(run.designsPerPopulation))
        << " designs per population, " << count(records.size()) << " designs in all, " << run.processes
        << " processes, " << formatPattern(run.seconds, "0") << " s\n";
    out << "Wet bulbs from 50 °F (or the lowest the window takes) to the dry bulb in steps of 0.05 °F; 0 ft is "
           "exactly 0, \"above\" 10-8 000 ft.\n";
    out << "What a design window refuses before it shows a rating (entering air outside " << windowsAir()
        << "; an air handler's cooling flow, given or solved from its rise, below 1 GPM per 650 CFM) is left out of "
           "every figure and counted under the refusals.\n";

    // The moist-air figures for usual cooling air and for all the air the
    // windows take: the sea-level fits hold for the first far better.
    for (const double hottestF : {kUsualHottestDryBulbF, kHighestDryBulbF}) {
        const auto of = [&](std::initializer_list<const char*> populations) {
            Records within;
            for (const QJsonObject* r : all.of(populations))
                if ((*r)["dryBulb"].toDouble() <= hottestF) within.push_back(r);
            return within;
        };
        const std::string air =
            "entering air " + formatPattern(kLowestDryBulbF, "0") + "-" + formatPattern(hottestF, "0") + " °F dry bulb";
        out << "\n## 0 ft rates on sea-level fits (the 0 ft designs of every kind), " << air << "\n";
        const Records seaLevel = of({"refrigerant-0ft", "znd-0ft", "fan-coil-0ft", "air-handler-0ft"});
        out << "- A dry coil's leaving air, read at 14.696 psia, wetter than the entering air:\n";
        wetterLine(out, "all", seaLevel, "dryWetter");
        for (const Kind& k : kKinds) wetterLine(out, k.name, of({k.seaLevel}), "dryWetter");
        out << "- Where the coil takes water out, the total less the sensible capacity against the heat of the water "
               "taken out, % of the total:\n";
        const auto balanceLine = [&](const char* label, const Records& rs) {
            const Worst w = worstOf(rs, "balance", 1, [](double v) { return std::fabs(v); });
            out << "  - " << label << " (" << count(rs.size()) << " designs): ";
            if (!w.record) {
                out << "none rated.\n";
                return;
            }
            out << "up to " << pct(w.value()) << " (signed: more than the water's heat when positive), over 1 % in "
                << count(w.showing) << " designs: " << text(*w.record, "design") << ", at "
                << temp(w.measure["x"].toDouble()) << " °F wet bulb.\n";
        };
        balanceLine("all", seaLevel);
        for (const Kind& k : kKinds) balanceLine(k.name, of({k.seaLevel}));
        out << "  - the same away from 0 ft, for comparison:\n";
        for (const Kind& k : kKinds) balanceLine(k.name, of({k.above}));

        out << "\n## Leaving air wetter than the entering air (largest along each design's sweep), " << air << "\n";
        out << "- Away from 0 ft:\n";
        for (const Kind& k : kKinds) wetterLine(out, k.name, of({k.above}), "wetter");
        out << "- At 0 ft:\n";
        for (const Kind& k : kKinds) wetterLine(out, k.name, of({k.seaLevel}), "wetter");
    }

    out << "\n## A refrigerant coil's circuit step\n";
    const Records refrigerant = all.of({"refrigerant-0ft", "refrigerant"});
    circuitStepLines(out, refrigerant, "the wet bulb (0 ft and above)", " °F", false);
    {
        const Worst fall = worstOf(refrigerant, "fall", 0.05);
        const Worst rise = worstOf(refrigerant, "sensibleRise", 0.05);
        out << "- Elsewhere along the wet bulb (neighbours of the same circuits): the total falls by more than 0.05 % "
               "in "
            << count(fall.showing) << " designs";
        if (fall.record && fall.showing)
            out << " (up to " << pct(fall.value()) << ": " << text(*fall.record, "design") << ", "
                << btuh(fall.measure["before"].toDouble()) << " then " << btuh(fall.measure["after"].toDouble())
                << " at " << temp(fall.measure["x"].toDouble()) << " °F)";
        out << "; the sensible capacity rises by more than 0.05 % in " << count(rise.showing) << " designs";
        if (rise.record && rise.showing)
            out << " (up to " << pct(rise.value()) << ": " << text(*rise.record, "design") << ", "
                << btuh(rise.measure["before"].toDouble()) << " then " << btuh(rise.measure["after"].toDouble())
                << " at " << temp(rise.measure["x"].toDouble()) << " °F)";
        out << ".\n";
    }
    circuitStepLines(out, all.of({"refrigerant-suction"}), "the suction, 50 °F down to 38 °F (colder)",
                     " °F suction", false);
    circuitStepLines(out, all.of({"refrigerant-liquid"}), "the liquid, 90 °F up to 110 °F (warmer)", " °F liquid",
                     false);
    circuitStepLines(out, all.of({"refrigerant-air-flow"}),
                     "the air flow, the static pressure down the steps its list offers", " in.", true);

    out << "\n## A glycol coil's step where its tube flow leaves the laminar range (rise given)\n";
    for (const auto& [label, population] :
         {std::pair{"air handlers, 12-20 °F rises", "glycol-rise-12-20"},
          std::pair{"air handlers, 4-20 °F rises", "glycol-rise-4-20"},
          std::pair{"fan coils (ZND aside), 5-16 °F rises", "fan-coil-glycol-rise"}}) {
        const Records rs = all.of({population});
        const Worst w = worstOf(rs, "step", 1, [](double v) { return std::fabs(v); });
        std::size_t over5 = 0;
        for (const QJsonObject* r : rs)
            if (r->contains("step") && std::fabs((*r)["step"].toObject()["v"].toDouble()) > 5) ++over5;
        out << "- " << label << " (" << count(rs.size()) << " designs): " << count(w.showing)
            << " step by more than 1 % between neighbouring wet bulbs, " << count(over5) << " by more than 5 %";
        if (w.record) {
            const QJsonObject& s = w.measure;
            out << "; the largest " << pct(s["v"].toDouble()) << ": " << text(*w.record, "design") << ": "
                << btuh(s["before"].toDouble()) << " at " << temp(s["from"].toDouble()) << " °F, "
                << btuh(s["after"].toDouble()) << " at " << temp(s["to"].toDouble()) << " °F ("
                << formatPattern(s["gpmBefore"].toDouble(), "0.00") << " then "
                << formatPattern(s["gpmAfter"].toDouble(), "0.00") << " GPM)";
        }
        out << ".\n";
        // The flow given: its largest change between neighbours.
        std::optional<double> most;
        const QJsonObject* mostRecord = nullptr;
        QJsonObject mostFlow;
        std::size_t flowOver1 = 0;
        for (const QJsonObject* r : rs) {
            const QJsonObject flow = (*r)["flowGiven"].toObject();
            if (!flow.contains("step")) continue;
            const double v = std::fabs(flow["step"].toObject()["v"].toDouble());
            if (v > 1) ++flowOver1;
            if (!most || v > *most) {
                most = v;
                mostRecord = r;
                mostFlow = flow;
            }
        }
        if (mostRecord) {
            const QJsonObject s = mostFlow["step"].toObject();
            out << "  With the flow given (each design's flow before its largest step): the largest change "
                   "between neighbouring wet bulbs "
                << pct(s["v"].toDouble()) << ", more than 1 % in " << count(flowOver1) << " designs: "
                << text(*mostRecord, "design") << " at " << formatPattern(mostFlow["gpm"].toDouble(), "0.00")
                << " GPM, " << btuh(s["before"].toDouble()) << " at " << temp(s["from"].toDouble()) << " °F, "
                << btuh(s["after"].toDouble()) << " at " << temp(s["to"].toDouble()) << " °F.\n";
        }
    }

    out << "\n## A low-profile (ZND) fan coil's climb with the rise given\n";
    {
        // A climb is a step where one step of 0.001 °F holds more than half of it.
        const Records rs = all.of({"znd-rise"});
        Records steps, slopes;
        for (const QJsonObject* r : rs) {
            if (!r->contains("climb")) continue;
            const QJsonObject c = (*r)["climb"].toObject();
            if (c["v"].toDouble() <= 1) continue;
            (c["fineShare"].toDouble() > 0.5 ? steps : slopes).push_back(r);
        }
        const auto line = [&](const char* what, const Records& which) {
            const Worst w = worstOf(which, "climb", 1);
            out << "  - " << count(which.size()) << " " << what;
            if (w.record)
                out << ", up to " << pct(w.value()) << ": " << text(*w.record, "design") << ", "
                    << btuh(w.measure["before"].toDouble()) << " then " << btuh(w.measure["after"].toDouble())
                    << " at " << temp(w.measure["x"].toDouble()) << " °F wet bulb";
            out << ".\n";
        };
        out << "- " << count(rs.size()) << " designs (0 ft and above), " << count(steps.size() + slopes.size())
            << " climbing by more than 1 % per 0.05 °F of wet bulb:\n";
        line("climb steeply but continuously (no step of 0.001 °F holds half the climb)", slopes);
        line("step (one step of 0.001 °F holds more than half the climb)", steps);
    }

    refusalLines(out, all);
    return out.str();
}

} // namespace vanto::trials
