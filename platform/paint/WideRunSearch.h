#pragma once

// Whether the flood fill's rightward run search 16 pixels at a time is built:
// on x86-64 with a compiler that can target AVX2 for one function; whether
// the processor has AVX2 is asked once per fill, when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORLANE_WIDE_RUN_SEARCH 1
#endif
