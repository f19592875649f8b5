#pragma once

#include "platform/core/AlignKind.h"

class QWidget;

// The parent's layout (TAlignLayout) places its aligned controls again
// whenever the parent changes size.

// Sets the control's alignment and lays out its parent's aligned controls at
// once, so that the control has its aligned size when this returns.
void SetAlign(QWidget *control, TAlign align);
TAlign Align(const QWidget *control);

// Lays out the parent's aligned controls within its contents rectangle now.
void AlignControls(QWidget *parent);
