#pragma once

#include <array>
#include <optional>
#include <string_view>

// The papers a net or a handout is printed on, upright, in millimetres. B4
// and B5 are the Japanese sizes (JIS P 0138, a little larger than ISO's),
// which the country's schools and copiers use.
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

// A sheet: one of the papers, upright or lying on its side.
struct TPaperChoice {
  std::size_t Paper = DefaultPaper;
  bool Landscape = false;
};

// The blank border kept on every side, within what every printer reaches, so
// that a PDF prints whole at 100 %.
inline constexpr double SheetMargin = 10;

// The paper of a name as the command line or the window gives it (A4, a4 …).
std::optional<std::size_t> PaperNamed(std::string_view name);
