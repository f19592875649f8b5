#pragma once

#include <string>

// The page's texts that come from the drawing core (the figure block's) in
// English, from the desktop's own translation: for the page opened with
// ?lang=en. A text the translation lacks stays as it is.
std::string EnglishText(const char *context, const char *source);
