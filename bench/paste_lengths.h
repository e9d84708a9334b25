// What the paste benchmarks of both front ends paste: texts of digits of these lengths, from a
// number anyone types to ten megabytes, closer together where Wine's edit field passes the
// time a user feels; and how their figures are told.
#pragma once

#include <array>
#include <cstddef>

inline constexpr auto pasteLengths =
    std::to_array<std::size_t>({100, 1'000, 2'000, 3'000, 4'000, 5'000, 5'500, 6'000, 7'000, 10'000,
                                20'000, 50'000, 100'000, 1'000'000, 10'000'000});

// A window that takes longer than this to answer is felt to hang.
inline constexpr double noticeableMilliseconds = 200;

// A box is not given a longer text once its last paste, grown in proportion to the length,
// would keep the window from answering for longer: Wine's edit control takes a time that grows
// with the square of the length, and would take minutes.
inline constexpr double longestTriedMilliseconds = 20'000;

inline bool worthTrying(double lastMilliseconds, std::size_t lastLength, std::size_t length) {
    return lastLength == 0 ||
           lastMilliseconds * double(length) / double(lastLength) <= longestTriedMilliseconds;
}

// A paste that takes longer than this is timed once, not over every run.
inline constexpr double timedOnceMilliseconds = 1'000;
