// The median and spread of many runs, as the benchmarks print them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

struct Summary {
    double median, low, high;
};

inline Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}
