#pragma once

#include <QStringList>

// The items of the main window's two groups as the window shows them, in the
// order of their item numbers, in the language in use: the solids, and the
// figures beside the body.
QStringList SolidItemTexts();
QStringList OptionItemTexts();
// The check list's items: the body's edges, the common faces painted.
QStringList CheckListTexts();
