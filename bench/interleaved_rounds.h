// Runs the contenders of a benchmark in interleaved rounds: each round runs every contender once,
// in an order that turns from round to round, so a machine that slows down or speeds up weighs
// on all alike, and no contender always runs just after the same other one.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One run of a contender: its wall time and the peak memory it took.
struct RunOutcome {
    double seconds = -1;  // -1 when the run failed
    long peakKilobytes = 0;
};

struct Contender {
    std::string name;
    std::function<RunOutcome()> run;
};

struct RoundSamples {
    std::vector<double> seconds;
    std::vector<double> peakKilobytes;
};

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double Largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// `warmUp` rounds untimed, then `rounds` timed; the samples of each contender by name. Empty when
// a run failed (the failing run says why), so no figure stands on a run cut short.
inline std::map<std::string, RoundSamples> RunInterleavedRounds(
    const std::vector<Contender>& contenders, int warmUp, int rounds) {
    std::map<std::string, RoundSamples> samples;
    for (int round = 0; round < warmUp + rounds; ++round) {
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const Contender& contender =
                contenders[(i + static_cast<std::size_t>(round)) % contenders.size()];
            const RunOutcome outcome = contender.run();
            if (outcome.seconds < 0) {
                std::fprintf(stderr, "%s: a run failed; no figures are given\n",
                             contender.name.c_str());
                return {};
            }
            if (round >= warmUp) {
                samples[contender.name].seconds.push_back(outcome.seconds);
                samples[contender.name].peakKilobytes.push_back(
                    static_cast<double>(outcome.peakKilobytes));
            }
        }
    }
    return samples;
}

// "<what>: <ratio> (budget <budget>)", marked when over it.
inline void PrintRatio(const char* what, double ratio, double budget) {
    std::printf("%s %.2f (budget %g)%s", what, ratio, budget,
                ratio <= budget ? "" : " OVER BUDGET");
}
