/*
 * Times the text conversions to whole number, real number and date, first on short everyday input
 * and then on a megabyte of text. The long inputs are built outside the timed loops, and
 * DoNotOptimize keeps the compiler from dropping results that nothing uses.
 */
#include "common/DateText.h"
#include "common/IntText.h"
#include "common/RealText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 1,048,576 characters: a space at every index divisible by 7, 'k' elsewhere, and one digit at
// index 524,288. A conversion that skips strays must pass half the text to reach the digit and the
// other half to reach the end.
const std::string MegabyteOfStrayCharacters = [] {
    std::string text(1 << 20, 'k');
    for (std::size_t i = 0; i < text.size(); i += 7)
        text[i] = ' ';
    text[text.size() / 2] = '4';
    return text;
}();

void TypicalWeight(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(flokk::TextToReal("045,2"));
}
BENCHMARK(TypicalWeight);

void TypicalDate(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(flokk::TextToDate("12.05.2010", 2026));
}
BENCHMARK(TypicalDate);

void TypicalProducerNumber(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(flokk::TextToInt("1234567890"));
}
BENCHMARK(TypicalProducerNumber);

void IntOfAMegabyteOfStrayCharacters(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(flokk::TextToInt(MegabyteOfStrayCharacters));
    // Bytes over all iterations, from which the library reports a throughput beside the time.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<long>(MegabyteOfStrayCharacters.size()));
}
BENCHMARK(IntOfAMegabyteOfStrayCharacters)->Unit(benchmark::kMillisecond);

void RealOfAMegabyteOfStrayCharacters(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(flokk::TextToReal(MegabyteOfStrayCharacters));
    state.SetBytesProcessed(state.iterations() *
                            static_cast<long>(MegabyteOfStrayCharacters.size()));
}
BENCHMARK(RealOfAMegabyteOfStrayCharacters)->Unit(benchmark::kMillisecond);

void DateOfAMegabyteOfStrayCharacters(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(flokk::TextToDate(MegabyteOfStrayCharacters, 2026));
}
BENCHMARK(DateOfAMegabyteOfStrayCharacters)->Unit(benchmark::kMillisecond);

// Every character counts here, and the number is far larger than a double can hold.
void RealOfAMegabyteOfDigits(benchmark::State& state) {
    const std::string digits(1 << 20, '7');
    for (auto _ : state)
        benchmark::DoNotOptimize(flokk::TextToReal(digits));
}
BENCHMARK(RealOfAMegabyteOfDigits)->Unit(benchmark::kMillisecond);

} // namespace
