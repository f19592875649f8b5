/*
 * Turns a caption's placement across and down its control into one set of Qt alignment flags.
 */
#pragma once

#include <Qt>
#include <cstdint>

// How a caption sits across its control.
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// How a caption sits down its control.
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

inline Qt::Alignment ToQtAlignment(TAlignment alignment, TTextLayout layout) {
  // A value that is neither taCenter nor taRightJustify falls to the left.
  Qt::Alignment horizontal = alignment == taCenter         ? Qt::AlignHCenter
                             : alignment == taRightJustify ? Qt::AlignRight
                                                           : Qt::AlignLeft;
  Qt::Alignment vertical = layout == tlCenter   ? Qt::AlignVCenter
                           : layout == tlBottom ? Qt::AlignBottom
                                                : Qt::AlignTop;
  // One flag from each axis: taCenter with tlTop gives AlignHCenter | AlignTop.
  return horizontal | vertical;
}
