#pragma once

#include <algorithm>
#include <cmath>

// The first of the round steps that divides span into at most parts, none below atLeast: the
// plots' axes run in such steps.
inline double RoundStep(double span, double parts, double atLeast = 0) {
    for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0,
                              1000.0, 2000.0, 5000.0, 10000.0})
        if (step >= atLeast && span / step <= parts)
            return step;
    return std::max(atLeast, std::ceil(span / parts / 10000.0) * 10000.0);
}
