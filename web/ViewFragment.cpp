/*
 * Reads a view out of an address's fragment and writes one back. ReadFragment starts from the
 * default choices, cuts the text at each "&" and each piece at its first "=", and hands name and
 * value to ReadField, which changes a choice only when ReadWhole accepts the number. A bad piece
 * therefore costs only its own field, and of a repeated field the last good value stands.
 */
#include "web/ViewFragment.h"

#include <charconv>
#include <optional>

#include "app/Catalogue.h"
#include "app/ModeByte.h"

namespace {

// A whole number written plainly (an optional "-" and digits only), within
// min..max.
std::optional<int> ReadWhole(std::string_view text, int min, int max) {
  int value = 0;
  const char *const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars succeeds on a leading number and stops there, so "12x" is refused only because stop
  // is not end; a number too large for int sets error.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

void ReadField(std::string_view name, std::string_view text, TControlChoices &choices) {
  if (name == "solid") {
    // The fragment counts solids from 1, the control from 0: "solid=4" gives item 3.
    if (const auto solid = ReadWhole(text, 1, SolidCount)) choices.SolidItem = *solid - 1;
  } else if (name == "option") {
    if (const auto option = ReadWhole(text, 0, OptionCount - 1)) choices.OptionItem = *option;
  } else if (name == "edges") {
    if (const auto edges = ReadWhole(text, 0, 1)) choices.BodyEdges = *edges != 0;
  } else if (name == "paint") {
    if (const auto paint = ReadWhole(text, 0, 1)) choices.PaintCommon = *paint != 0;
  } else if (name == "lat") {
    if (const auto lat = ReadWhole(text, LatitudeMin, LatitudeMax)) choices.Latitude = *lat;
  } else if (name == "lon") {
    if (const auto lon = ReadWhole(text, LongitudeMin, LongitudeMax)) choices.Longitude = *lon;
  }
}

}  // namespace

TControlChoices ReadFragment(std::string_view fragment) {
  TControlChoices choices;
  if (fragment.size() > MaxFragmentLength) return choices;
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  while (!fragment.empty()) {
    const std::size_t amp = fragment.find('&');
    const std::string_view piece = fragment.substr(0, amp);
    // After the last piece the rest must become empty: npos + 1 wraps to 0, which would read the
    // same piece forever.
    fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
    const std::size_t equals = piece.find('=');
    if (equals == std::string_view::npos) continue;
    ReadField(piece.substr(0, equals), piece.substr(equals + 1), choices);
  }
  return choices;
}

std::string WriteFragment(const TControlChoices &choices) {
  return "solid=" + std::to_string(choices.SolidItem + 1) +
         "&option=" + std::to_string(choices.OptionItem) +
         "&edges=" + std::to_string(choices.BodyEdges ? 1 : 0) +
         "&paint=" + std::to_string(choices.PaintCommon ? 1 : 0) +
         "&lat=" + std::to_string(choices.Latitude) + "&lon=" + std::to_string(choices.Longitude);
}
