// Prints, in hexadecimal, every angle the view forms from the bars' whole
// degrees and the sine and cosine of each, one line per angle. Built both
// for the desktop and by emscripten for node, so that a test can compare
// the two builds' outputs line for line.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/StoredChoices.h"
#include "drawing/Angles.h"
#include "drawing/SineCosine.h"

namespace {

std::uint64_t Bits(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

void PrintAngle(const char *name, int degrees, double angle) {
  std::printf("%s %d %016" PRIx64 " sin %016" PRIx64 " cos %016" PRIx64 "\n", name, degrees,
              Bits(angle), Bits(Sine(angle)), Bits(Cosine(angle)));
}

}  // namespace

int main() {
  // The latitude as the scene passes it, and the up vector's a quarter turn
  // ahead of it; the longitude, and the dual's a quarter turn ahead of it.
  for (int latitude = LatitudeMin; latitude <= LatitudeMax; ++latitude) {
    PrintAngle("latitude", latitude, -ToRadians(latitude));
    PrintAngle("up", latitude, PlusQuarterTurn(-ToRadians(latitude)));
  }
  for (int longitude = LongitudeMin; longitude <= LongitudeMax; ++longitude) {
    PrintAngle("longitude", longitude, ToRadians(longitude));
    PrintAngle("dual", longitude, PlusQuarterTurn(ToRadians(longitude)));
  }
  return 0;
}
