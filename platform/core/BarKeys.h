#pragma once

#include <optional>
#include <string_view>

// What a key does to a track bar, on every front end: the arrows move the
// thumb a line (Left and Up toward the minimum, which a vertical bar has at
// its top; Right and Down toward the maximum), Page Up and Page Down a page,
// Home and End to the ends.
enum class TBarKey { LineBack, LineOn, PageBack, PageOn, ToMin, ToMax };

// A bar's range and its steps.
struct TBarSteps {
  int Min = 0;
  int Max = 0;
  int Line = 1;
  int Page = 1;
};

// Where the key moves a thumb that stands at position, within the range.
int BarPositionAfter(TBarKey key, int position, const TBarSteps &steps);

// The key a browser names (KeyboardEvent.key), or none for a key that a bar
// does not take.
std::optional<TBarKey> BarKeyNamed(std::string_view key);
