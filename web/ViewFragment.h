#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/ControlChoices.h"

// The view in the page's address, as its fragment:
// "solid=4&option=3&edges=1&paint=1&lat=-25&lon=40". solid is the solid's
// number (1 tetrahedron … 5 icosahedron), option the option group's item,
// edges and paint the check list's two items (0 or 1), lat and lon the bars'
// positions in whole degrees.

// The longest fragment read, "#" included: a fragment of every field at its
// longest is some 60 characters, and anything longer than this is not one
// this page wrote, so it is a bad fragment as a whole. The page passes no
// longer text to the module, which copies it onto its stack.
inline constexpr std::size_t MaxFragmentLength = 4096;

// The choices a fragment names; whatever it lacks, or gives badly (not a
// whole number in its range, an unknown name, a piece without "="), is the
// stored choice, and so is every choice of a fragment longer than
// MaxFragmentLength. A leading "#" is allowed.
TControlChoices ReadFragment(std::string_view fragment);

// The fragment of the choices, every field named, without the "#".
std::string WriteFragment(const TControlChoices &choices);
