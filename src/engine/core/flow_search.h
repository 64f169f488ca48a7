// The flow that leaves a given fluid temperature difference: a coil rated
// with a given rise or drop and the same coil rated with the flow that goes
// with it are one operating point. The difference falls as the flow grows;
// the flow is bracketed from a first guess by steps of a constant factor and
// narrowed by false position (Illinois). Header only: the rating at a flow is
// a caller's lambda, called without any allocation. It does not rate a coil
// itself, nor decide what to do where no flow is found.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace vanto::engine {

// One rating at a flow: the flow rated (GPM), the difference it leaves less
// the given one (°F), and the rating.
template <class Result>
struct FlowPoint {
    double gpm;
    double excess;
    Result result;
};

struct FlowSearch {
    double matchF;         // |excess| at or below this ends the search
    double relativeWidth;  // a bracket this narrow, relative to its flow, ends it too
    double stepUp;         // factor to the next flow while the difference is too high
    int bracketSteps = 40;
    int narrowSteps = 100;
};

// The rating whose difference matches, starting at firstGpm; nothing where
// no bracket is found within the steps or a flow on the way cannot be rated.
// ratedAt(gpm) gives std::optional<FlowPoint<Result>>.
template <class Result, class RatedAt>
std::optional<Result> rateAtDifference(double firstGpm, const FlowSearch& s, RatedAt&& ratedAt) {
    using Point = FlowPoint<Result>;
    std::optional<Point> first = ratedAt(firstGpm);
    if (!first) return std::nullopt;
    if (std::abs(first->excess) <= s.matchF) return first->result;
    // Too much difference: more flow; too little: less.
    const double step = first->excess > 0.0 ? s.stepUp : 1.0 / s.stepUp;
    Point near = *first;
    std::optional<Point> far;
    for (int i = 0; i < s.bracketSteps && !far; ++i) {
        std::optional<Point> p = ratedAt(near.gpm * step);
        if (!p) return std::nullopt;
        if (std::abs(p->excess) <= s.matchF) return p->result;
        if ((p->excess > 0.0) == (near.excess > 0.0))
            near = *p;
        else
            far = *p;
    }
    if (!far) return std::nullopt;
    Point a = near, b = *far;
    int lastSide = 0;
    for (int i = 0; i < s.narrowSteps; ++i) {
        const double gpm = (a.gpm * b.excess - b.gpm * a.excess) / (b.excess - a.excess);
        std::optional<Point> p = ratedAt(gpm);
        if (!p) return std::nullopt;
        if (std::abs(p->excess) <= s.matchF || std::abs(b.gpm - a.gpm) <= s.relativeWidth * std::max(a.gpm, b.gpm))
            return p->result;
        // Illinois: a side kept twice has its excess halved.
        if ((p->excess > 0.0) == (a.excess > 0.0)) {
            a = *p;
            if (lastSide == -1) b.excess /= 2.0;
            lastSide = -1;
        } else {
            b = *p;
            if (lastSide == 1) a.excess /= 2.0;
            lastSide = 1;
        }
    }
    return std::nullopt;
}

} // namespace vanto::engine
