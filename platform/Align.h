#pragma once

#include <cstdint>

class QWidget;

// Where a control sits in its parent's client area. Aligned controls are laid
// out in this order: top, bottom, left, right, client; within one kind in the
// order they were aligned. A top or bottom control keeps its height, a left or
// right one its width; the client control takes what remains. The parent's
// layout (TAlignLayout) places them again whenever the parent changes size.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Sets the control's alignment and lays out its parent's aligned controls at
// once, so that the control has its aligned size when this returns.
void SetAlign(QWidget *control, TAlign align);
TAlign Align(const QWidget *control);

// Lays out the parent's aligned controls within its contents rectangle now.
void AlignControls(QWidget *parent);
