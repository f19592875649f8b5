#pragma once

#include <cstdint>

class QWidget;

// Where a control sits in its parent's client area. Aligned controls are laid
// out in this order: top, bottom, left, right, client; within one kind in the
// order they were created. A top or bottom control keeps its height, a left or
// right one its width; the client control takes what remains.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Sets the control's alignment and lays out its parent's children at once.
void SetAlign(QWidget *control, TAlign align);
TAlign Align(const QWidget *control);

// Lays out the aligned children of parent within its contents rectangle.
void AlignControls(QWidget *parent);
