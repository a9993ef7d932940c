// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Each handler beside a floor: std::from_chars of the entry plus std::to_chars of the result,
// the least any conversion of text to text must do.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "conversion.h"
#include "textnum.h"

namespace {

// Must stay above Registered: objects at namespace scope in one file are initialised in order, and
// Registered reads this list while it is being initialised.
const std::vector<std::string> TypicalEntries = {"2.75", "1.1/2", "38.1",
                                                 "100",  "3.5/8", "12345.678"};

// Only the cost is a floor, not the value: from_chars stops at the first character that does not
// fit a decimal number, so "1.1/2" is read as 1.1 and its fraction is ignored.
void Floor(benchmark::State& state, const std::string& entry) {
  char buffer[32];
  for (auto _ : state) {
    double value = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer,
                                           value * conversion::MillimetresPerInch,
                                           std::chars_format::general, 15));
    // Makes the compiler treat the buffer as read, so that writing the digits cannot be dropped
    // from the loop.
    benchmark::ClobberMemory();
  }
}

void InchesToMillimetres(benchmark::State& state, const std::string& entry) {
  for (auto _ : state) benchmark::DoNotOptimize(conversion::InchesToMillimetres(entry));
  // Gives a rate in bytes per second, by which entries of a few characters and of 1 MiB can be
  // compared.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entry.size()));
}

void MillimetresToInches(benchmark::State& state, const std::string& entry) {
  for (auto _ : state) benchmark::DoNotOptimize(conversion::MillimetresToInches(entry));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entry.size()));
}

void ReadNumber(benchmark::State& state, const std::string& entry) {
  for (auto _ : state) benchmark::DoNotOptimize(textnum::ReadNumber(entry));
}

void NumberToText(benchmark::State& state, const std::string& entry) {
  // Read once, outside the loop, so that only the formatting is timed.
  const double value = textnum::ReadNumber(entry);
  for (auto _ : state) benchmark::DoNotOptimize(textnum::NumberToText(value));
}

void FormatDisplay(benchmark::State& state, const std::string& entry) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(textnum::FormatDisplay(entry, textnum::DisplayPattern));
  }
}

// Grows by two characters at a time, so an odd size is exceeded by one: 3 gives "1 1 ". The size
// used below is even and is met exactly.
std::string SpacedDigits(std::size_t size) {
  std::string text;
  while (text.size() < size) text += "1 ";
  return text;
}

// Registers at start-up, before main runs the benchmarks, because the names are put together from
// the entries at run time. The value 0 means nothing; the constant exists so that the lambda runs.
const int Registered = [] {
  for (const auto& entry : TypicalEntries) {
    benchmark::RegisterBenchmark(("Floor/" + entry).c_str(), Floor, entry);
    benchmark::RegisterBenchmark(("InchesToMillimetres/" + entry).c_str(), InchesToMillimetres,
                                 entry);
    benchmark::RegisterBenchmark(("MillimetresToInches/" + entry).c_str(), MillimetresToInches,
                                 entry);
    benchmark::RegisterBenchmark(("ReadNumber/" + entry).c_str(), ReadNumber, entry);
    benchmark::RegisterBenchmark(("NumberToText/" + entry).c_str(), NumberToText, entry);
    benchmark::RegisterBenchmark(("FormatDisplay/" + entry).c_str(), FormatDisplay, entry);
  }
  constexpr std::size_t MiB = 1 << 20;
  // Long entries of different shapes, to show whether the time stays in proportion to the length.
  // The last two are slightly over 1 MiB: "slashes" by its leading digit, "fraction" by the three
  // characters "1." and "/".
  const std::vector<std::pair<std::string, std::string>> huge = {
      {"digits", std::string(MiB, '7')},
      {"spaces_and_digits", SpacedDigits(MiB)},
      {"points", std::string(MiB, '.')},
      {"slashes", "1" + std::string(MiB, '/')},
      {"fraction", "1." + std::string(MiB / 2, '3') + "/" + std::string(MiB / 2, '4')},
  };
  for (const auto& [name, entry] : huge) {
    // Only the two whole conversions run on these entries, not the floor or the single steps, and
    // they report in milliseconds instead of the library's default nanoseconds.
    benchmark::RegisterBenchmark(("InchesToMillimetres/1MiB_" + name).c_str(), InchesToMillimetres,
                                 entry)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("MillimetresToInches/1MiB_" + name).c_str(), MillimetresToInches,
                                 entry)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
