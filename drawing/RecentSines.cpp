#include "drawing/RecentSines.h"

#include "drawing/ExtendedRounding.h"
#include "drawing/SineCosine.h"

TSineCosine TRecentSines::Of(double angle) {
  // Matched by bits: a zero's sign and every NaN are told apart as Sine and
  // Cosine may tell them apart.
  const auto bits = extended_rounding::BitCast<std::uint64_t>(angle);
  ++FUses;
  TEntry *oldest = &FEntries[0];
  for (TEntry &entry : FEntries) {
    if (entry.LastUse != 0 && entry.AngleBits == bits) {
      entry.LastUse = FUses;
      return entry.Value;
    }
    if (entry.LastUse < oldest->LastUse) oldest = &entry;
  }
  oldest->AngleBits = bits;
  oldest->Value = {Sine(angle), Cosine(angle)};
  oldest->LastUse = FUses;
  return oldest->Value;
}
