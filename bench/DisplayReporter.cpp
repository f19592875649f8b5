/*
 * Picks the benchmark library's reporter from the raw command line and says whether its output is
 * plain text. Both flags go through FlagValue, and the colour is looked up only once the format
 * has turned out to be neither JSON nor CSV.
 */
#include "DisplayReporter.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view FormatFlag = "--benchmark_format=";
constexpr std::string_view ColorFlag = "--benchmark_color=";

// The value of the last --name=value among the arguments, or fallback.
std::string_view FlagValue(int argc, char **argv, std::string_view flag,
                           std::string_view fallback) {
  std::string_view value = fallback;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // No break here, so a later flag overrides an earlier one. A flag without "=value" does not
    // match and leaves the fallback.
    if (argument.starts_with(flag)) value = argument.substr(flag.size());
  }
  return value;
}

bool WantsColour(int argc, char **argv) {
  const std::string_view colour = FlagValue(argc, argv, ColorFlag, "auto");
  // Only a terminal gets colour by default, so output sent to a file or pipe holds no escape
  // codes.
  if (colour == "auto") return isatty(fileno(stdout)) != 0;
  // Any other spelling means no colour.
  return colour == "true" || colour == "yes" || colour == "1";
}

}  // namespace

TDisplayReporter ChooseDisplayReporter(int argc, char **argv) {
  const std::string_view format = FlagValue(argc, argv, FormatFlag, "console");
  if (format == "json") return {std::make_unique<benchmark::JSONReporter>(), false};
  if (format == "csv") {
    // Deprecated by the library but still offered by it, so offered here too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return {std::make_unique<benchmark::CSVReporter>(), false};
#pragma GCC diagnostic pop
  }
  // Reached for "console" and for any format not matched above.
  const auto options = WantsColour(argc, argv) ? benchmark::ConsoleReporter::OO_Color
                                               : benchmark::ConsoleReporter::OO_None;
  return {std::make_unique<benchmark::ConsoleReporter>(options), true};
}
