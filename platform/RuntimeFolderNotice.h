#pragma once

// Keeps the toolkit's notice that XDG_RUNTIME_DIR is not set off stderr.
// Runs from cron, CI or ssh have no runtime folder; the toolkit then uses a
// private one of its own, which is all a program that writes no socket
// needs, yet says so on every start, and a one-line error becomes two.
// Every other message goes where it went before. Call before the
// application object exists.
void HideRuntimeFolderNotice();
