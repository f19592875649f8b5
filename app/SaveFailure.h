#pragma once

#include <QString>

class TSafeFile;

// Why a picture could not be saved, in Japanese for the window's message
// box: the file's problem, or the system's reason where there is a Japanese
// word for it; otherwise a Japanese line with the system's own words after
// it.
QString SaveFailureText(const TSafeFile &file);
