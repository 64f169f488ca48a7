// Results as the design records hold them: an English working value
// converted to the job's units (Metric factors of metric_units.h) and written
// as text in the one number format. Each value is converted here, once.
#pragma once

#include "common/numtext.h"
#include "engine/core/metric_units.h"

#include <string>

namespace vanto::engine {

class ResultText {
public:
    explicit ResultText(bool metricJob) : metric_(metricJob) {}

    bool metric() const { return metric_; }

    std::string temperature(double f) const { return formatNumber(metric_ ? metric::celsiusFromFahrenheit(f) : f); }
    std::string difference(double f) const { return formatNumber(metric_ ? metric::kelvinDifference(f) : f); }
    std::string capacity(double btuh) const { return formatNumber(metric_ ? btuh / metric::kBtuhPerKw : btuh); }
    std::string airFlow(double cfm) const { return formatNumber(metric_ ? cfm * metric::kLpsPerCfm : cfm); }
    std::string fluidFlow(double gpm) const { return formatNumber(metric_ ? gpm * metric::kLpsPerGpm : gpm); }
    std::string fluidPD(double ftWater) const {
        return formatNumber(metric_ ? ftWater * metric::kKpaPerFtWater : ftWater);
    }
    std::string pressurePsi(double psi) const { return formatNumber(metric_ ? psi * metric::kKpaPerPsi : psi); }
    std::string altitude(double ft) const { return formatNumber(metric_ ? ft * metric::kMetresPerFoot : ft); }
    std::string faceVelocity(double fpm) const { return formatNumber(metric_ ? fpm * metric::kMpsPerFpm : fpm); }
    std::string airPD(double inWater) const {
        return formatNumber(metric_ ? inWater / metric::kInWaterPerPaAirPD : inWater);
    }
    std::string massFlow(double lbh) const { return formatNumber(metric_ ? lbh * metric::kKgPerLb : lbh); }

private:
    bool metric_;
};

} // namespace vanto::engine
