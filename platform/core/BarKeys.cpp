/*
 * Works out a track bar's moves without a toolkit: BarKeyNamed turns a browser's key name into a
 * TBarKey, and BarPositionAfter turns a TBarKey into the new position.
 */
#include "platform/core/BarKeys.h"

#include <algorithm>

int BarPositionAfter(TBarKey key, int position, const TBarSteps &steps) {
  int wanted = position;
  switch (key) {
    case TBarKey::LineBack:
      wanted = position - steps.Line;
      break;
    case TBarKey::LineOn:
      wanted = position + steps.Line;
      break;
    case TBarKey::PageBack:
      wanted = position - steps.Page;
      break;
    case TBarKey::PageOn:
      wanted = position + steps.Page;
      break;
    case TBarKey::ToMin:
      return steps.Min;
    case TBarKey::ToMax:
      return steps.Max;
  }
  // Needs Min <= Max, as std::clamp does. In a range of 0 to 10 with Page 4, PageOn from 8 wants
  // 12 and gives 10.
  return std::clamp(wanted, steps.Min, steps.Max);
}

std::optional<TBarKey> BarKeyNamed(std::string_view key) {
  if (key == "ArrowLeft" || key == "ArrowUp") return TBarKey::LineBack;
  if (key == "ArrowRight" || key == "ArrowDown") return TBarKey::LineOn;
  if (key == "PageUp") return TBarKey::PageBack;
  if (key == "PageDown") return TBarKey::PageOn;
  if (key == "Home") return TBarKey::ToMin;
  if (key == "End") return TBarKey::ToMax;
  return std::nullopt;
}
