#pragma once

#include <QStringList>

// The items of the main window's two groups as the window shows them, in the
// order of their item numbers: the solids, and the figures beside the body.
QStringList SolidItemTexts();
QStringList OptionItemTexts();
