#pragma once

#include <QString>

class TSafeFile;

// Why a picture could not be saved, for the window's message box in the
// language in use: the file's problem, or the system's reason where the
// program has its own words for it; otherwise a line of its own with the
// system's words after it.
QString SaveFailureText(const TSafeFile &file);
