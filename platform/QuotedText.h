#pragma once

#include <QString>

// Outside text (a file name, an argument) as a message shows it: between
// single quotes, with every control character written as an escape (\n, \t,
// \e, \xHH, \u{HHHH}), so that a name can neither split a one-line message
// nor send a sequence to the terminal.
QString Quoted(const QString &text);
// The same without the quotes, for text that a message shows as it is.
QString Escaped(const QString &text);
