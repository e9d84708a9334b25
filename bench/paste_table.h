// What both front ends' paste benchmarks share: the table they print, a row for each length and
// a column for each box, and how a cell is timed: the median of the runs (one run only where a
// paste takes longer than timedOnceMilliseconds), whether the box took the text whole, refused
// it with its message or cut it, and which box is not given a text of a length at all.
#pragma once

#include "summary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <vector>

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

// One paste: the time until the window answered again, the memory it took at its peak beyond
// what the program held before (0 where not measured), and whether the box holds the whole text.
struct Paste {
    double milliseconds;
    double peakMiB;
    bool taken;
};

// A column's box, and its last figure, from which a longer text is given to it or not.
struct PasteColumn {
    const char* name;
    double lastMilliseconds = 0;
    std::size_t lastLength = 0;
};

// What the runs of one cell came to: the median, the highest peak, and what the box did.
struct PasteCell {
    double median;
    double peakMiB;
    const char* outcome; // "taken", "refused" or "CUT"
    const char* felt;    // " !" where a user feels it as a hang, else ""
};

// Prints the table of `columns` (each of a type derived from PasteColumn), `width` characters
// to a column. For each length fill(length) puts the text on the clipboard (false: it could not,
// and the table ends there, false), and paste(column, length) pastes it once into the column's
// box; figure(cell, text, size) writes a cell's figure. `messages` are the refusals shown.
template <typename Column, typename Message, typename Fill, typename PasteOnce, typename Figure>
bool printPasteTable(std::vector<Column>& columns, int width, int runs,
                     const std::vector<Message>& messages, Fill fill, PasteOnce paste,
                     Figure figure) {
    std::printf("%10s", "length");
    for (const PasteColumn& column : columns)
        std::printf(" | %-*s", width, column.name);
    std::printf("\n");
    std::fflush(stdout);

    for (const std::size_t length : pasteLengths) {
        if (!fill(length))
            return false;
        std::printf("%10zu", length);
        for (Column& column : columns) {
            if (!worthTrying(column.lastMilliseconds, column.lastLength, length)) {
                std::printf(" | %-*s", width, "not tried");
                continue;
            }
            const std::size_t refusedBefore = messages.size();
            std::vector<double> times;
            double peak = 0;
            bool taken = true;
            for (int run = 0; run < runs; ++run) {
                const Paste once = paste(column, length);
                times.push_back(once.milliseconds);
                peak = std::max(peak, once.peakMiB);
                taken = taken && once.taken;
                if (once.milliseconds > timedOnceMilliseconds)
                    break;
            }
            const double median = summarise(times).median;
            const bool refused = !taken && messages.size() > refusedBefore;
            const PasteCell cell{median, peak,
                                 taken     ? "taken"
                                 : refused ? "refused"
                                           : "CUT",
                                 median > noticeableMilliseconds ? " !" : ""};
            char text[64];
            figure(cell, text, sizeof text);
            std::printf(" | %-*s", width, text);
            std::fflush(stdout);
            column.lastMilliseconds = median;
            column.lastLength = length;
        }
        std::printf("\n");
    }
    std::printf("! : longer than %.0f ms, which a user feels as a hang; not tried: would take "
                "longer than %.0f s\n",
                noticeableMilliseconds, longestTriedMilliseconds / 1000);
    return true;
}
