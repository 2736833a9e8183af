// One A4 page of grand staves with their clefs, a title, Name and Date lines, lyric lines, a footer
// and a page number against the same page without them, each written by korvel-export as a whole
// process, PDF and PNG, in interleaved rounds; and the fonts' first load in a process (the music
// font's first clef, the text font's first outline: each font opened and read) against a later
// glyph or outline.

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "interleaved_rounds.h"
#include "platform/draw/music_font.h"
#include "platform/draw/text_outline.h"
#include "temporary_outputs.h"

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;
constexpr double kBudget = 1.2;

std::vector<std::string> Page(const char* output, bool furnished) {
    std::vector<std::string> arguments{
        KORVEL_EXPORT, "--settings", Output("default.ini"), "--paper", "A4", "--preset", "piano"};
    if (furnished) {
        arguments.insert(arguments.end(),
                         {"--title", "Etude in C", "--name-date", "--lyrics", "system",
                          "--page-numbers", "page", "--footer", "Musikschule Nord"});
    } else {
        arguments.insert(arguments.end(), {"--clefs", "none"});
    }
    arguments.push_back(Output(output));
    return arguments;
}

// Microseconds one music glyph takes in this process.
double GlyphMicroseconds(const char* name) {
    const auto start = std::chrono::steady_clock::now();
    const bool drawn = !MusicGlyph(name).figures.empty();
    const auto end = std::chrono::steady_clock::now();
    if (!drawn)
        std::fprintf(stderr, "no glyph %s: is the music font installed?\n", name);
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// Microseconds one outline of `text` takes in this process.
double OutlineMicroseconds(const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    const bool drawn = OutlineText(text, 6000, why).has_value();
    const auto end = std::chrono::steady_clock::now();
    if (!drawn)
        std::fprintf(stderr, "no outline: %s\n", why.c_str());
    return std::chrono::duration<double, std::micro>(end - start).count();
}

}  // namespace

int main() {
    BlockChildSignal();
    if (FILE* settings = std::fopen(Output("default.ini").c_str(), "w")) {
        std::fputs("[Defaults]\n", settings);
        std::fclose(settings);
    }
    const double firstClef = GlyphMicroseconds("clefs.G");
    const double laterClef = GlyphMicroseconds("clefs.F");
    const double first = OutlineMicroseconds("Etude in C");
    const double later = OutlineMicroseconds("Musikschule Nord");
    const std::map<std::string, std::vector<std::string>> programs{
        {"pdf", Page("plain.pdf", false)},
        {"pdf furnished", Page("furnished.pdf", true)},
        {"png", Page("plain.png", false)},
        {"png furnished", Page("furnished.png", true)},
    };
    std::vector<Contender> contenders;
    for (const auto& [name, arguments] : programs) {
        contenders.push_back({name, [arguments] { return RunToEnd(arguments); }});
    }
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds(contenders, kWarmUpRounds, kRounds);
    if (samples.empty())
        return 1;
    const auto ms = [&](const std::string& name) { return Median(samples[name].seconds) * 1e3; };
    std::printf("medians of %d interleaved rounds\n", kRounds);
    for (const char* kind : {"pdf", "png"}) {
        const std::string furnished = std::string(kind) + " furnished";
        std::printf("%s: with clefs and texts %.2f ms, without %.2f ms,", kind, ms(furnished),
                    ms(kind));
        PrintRatio(" ratio", ms(furnished) / ms(kind), kBudget);
        std::printf("\n");
    }
    std::printf("the music font's first load and clef: %.0f us; a later clef: %.0f us\n", firstClef,
                laterClef);
    std::printf("the text font's first load and outline: %.0f us; a later outline: %.0f us\n",
                first, later);
    return 0;
}
