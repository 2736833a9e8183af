// Distance text read against written: every text the reader accepts is a length that writes and
// reads back; every length writes a text that reads back within the unit's rounding.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "units/distance_text.h"

namespace {

// Writing rounds an inch length to the nearest 0.0001 in (2.54 micrometres) and reading cuts
// the fraction, so a length comes back at most 2 micrometres away; millimetres and
// centimetres are exact.
std::int64_t Rounding(UnitCode unit) {
    return unit == 2 ? 2 : 0;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void WritesAndReadsBack(Distance length) {
    for (const UnitCode unit : {UnitCode{0}, UnitCode{1}, UnitCode{2}}) {
        const std::string text = FormatDistance(length, unit);
        Check(text.size() <= 14);
        Distance back = -1;
        Check(ParseDistance(back, text, unit));
        Check(std::llabs(std::int64_t{back} - length) <= Rounding(unit));
        // The unit word is written, so the default unit takes no part.
        Distance again = -1;
        Check(ParseDistance(again, text, static_cast<UnitCode>(unit + 1)) && again == back);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto defaultUnit = input.ConsumeIntegral<UnitCode>();
    const auto length = input.ConsumeIntegralInRange<Distance>(0, 2147483647);
    const std::string text = input.ConsumeRemainingBytesAsString();

    WritesAndReadsBack(length);

    constexpr Distance kUntouched = -12345;
    Distance read = kUntouched;
    if (ParseDistance(read, text, defaultUnit)) {
        Check(read >= 0);
        WritesAndReadsBack(read);
    } else {
        Check(read == kUntouched);
    }

    // A comma reads as the point wherever it stands.
    std::string withPoints = text;
    for (char& c : withPoints) {
        c = c == ',' ? '.' : c;
    }
    Distance readWithPoints = kUntouched;
    Check(ParseDistance(readWithPoints, withPoints, defaultUnit) == (read != kUntouched) &&
          readWithPoints == read);
    return 0;
}
