#pragma once

#include <cstddef>
#include <cstdint>

// Fills a box of a bitmap's rows with one pixel value: what a picture clears
// of the last picture before it draws (a few hundred rows of a few hundred
// pixels each), so a run too short for the string store of a whole fill.

// How the rows are stored: with the widest stores the processor has (the
// default: AVX-512's or AVX2's), with AVX2's eight pixels at most, or with
// those of every x86-64 processor. All set the same pixels; the choice lets
// each be proven on any machine that has it.
enum class TBoxStores { Widest, EightPixels, Portable };

// Sets `count` pixels from each of `rows` rows, the first from `first`, the
// rows `stride` pixels apart.
void FillBox(std::uint32_t *first, std::ptrdiff_t stride, int rows, std::ptrdiff_t count,
             std::uint32_t value, TBoxStores stores = TBoxStores::Widest);
