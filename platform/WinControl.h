#pragma once

class QWidget;

// A windowed control, which can own and parent other controls: on the
// desktop, any widget.
using TWinControl = QWidget;
