// Shared by both front ends' paste benchmarks: the printed table (a row per length, a column
// per box) and how a cell is measured. A cell shows the median of the runs (one run if a paste
// takes longer than timedOnceMilliseconds) and whether the box took the text whole, refused it
// with its message, or cut it. A box that would take too long is not tried with longer texts.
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

// A user feels a window hang when it takes longer than this to respond.
inline constexpr double noticeableMilliseconds = 200;

// Skip a longer text when the last paste, scaled linearly to the new length, would take longer
// than this. Wine's edit control takes time that grows with the square of the length: minutes.
inline constexpr double longestTriedMilliseconds = 20'000;

inline bool worthTrying(double lastMilliseconds, std::size_t lastLength, std::size_t length) {
    return lastLength == 0 ||
           lastMilliseconds * double(length) / double(lastLength) <= longestTriedMilliseconds;
}

// A paste that takes longer than this is timed once, not over every run.
inline constexpr double timedOnceMilliseconds = 1'000;

// One paste: time until the window responded again, peak memory above what the program held
// before (0 if not measured), and whether the box holds the whole text.
struct Paste {
    double milliseconds;
    double peakMiB;
    bool taken;
};

// A column's box and its last figure, which decides whether it gets the next, longer text.
struct PasteColumn {
    const char* name;
    double lastMilliseconds = 0;
    std::size_t lastLength = 0;
};

// The result of one cell's runs: the median, the highest peak, and what the box did.
struct PasteCell {
    double median;
    double peakMiB;
    const char* outcome; // "taken", "refused" or "CUT"
    const char* felt;    // " !" when a user would feel a hang, else ""
};

// Prints the table for `columns` (of types derived from PasteColumn), `width` characters per
// column. For each length, fill(length) puts the text on the clipboard; if it fails, the table
// stops and this returns false. paste(column, length) pastes once into the column's box, and
// figure(cell, text, size) formats a cell. `messages` records the refusal messages shown.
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
