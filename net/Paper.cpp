/*
 * Finds a paper's index in Papers by its whole name, letter case aside, or nullopt where none
 * matches.
 */
#include "net/Paper.h"

#include <algorithm>
#include <cctype>

std::optional<std::size_t> PaperNamed(std::string_view name) {
  auto sameLetters = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      // tolower is undefined for most negative values, hence the cast to unsigned char first.
      return std::tolower(static_cast<unsigned char>(x)) ==
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  for (std::size_t i = 0; i < Papers.size(); ++i)
    if (sameLetters(Papers[i].Name, name)) return i;
  return std::nullopt;
}
