#pragma once

#include <cstdint>

// Where a control sits in its parent's client area. Aligned controls are laid
// out in this order: top, bottom, left, right, client; within one kind in the
// order they were aligned. A top or bottom control keeps its height, a left or
// right one its width; the client control takes what remains.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
