#pragma once

#include <array>
#include <optional>
#include <string_view>

// The papers a net is printed on, upright, in millimetres. B4 and B5 are
// the Japanese sizes (JIS), which the country's schools print on.
struct TPaper {
  std::string_view Name;
  double Width;
  double Height;
};

inline constexpr std::array<TPaper, 5> Papers = {{
    {"A4", 210, 297},
    {"A3", 297, 420},
    {"B4", 257, 364},
    {"B5", 182, 257},
    {"Letter", 215.9, 279.4},
}};
inline constexpr std::size_t DefaultPaper = 0;  // A4

// The blank border kept on every side, within what every printer reaches.
inline constexpr double SheetMargin = 10;

// The paper of a name as the command line or the window gives it (A4, a4 …).
std::optional<std::size_t> PaperNamed(std::string_view name);
