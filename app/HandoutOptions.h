#pragma once

#include <QColor>
#include <optional>

class QFileDialog;
class QWidget;

// What stands behind the figure in a saved or printed picture: the window's
// pale cyan, white (no ink on paper), or nothing (PNG and SVG; a PDF's page
// is white). The lines and the hatch keep their colours whatever it is.
enum class TBackgroundChoice { Window, White, Transparent };

// The colour that replaces the window's background; none keeps it.
std::optional<QColor> BackgroundColour(TBackgroundChoice choice);

// The save dialog's choices beyond the file, remembered from one save to the
// next in the program's settings.
struct TSaveOptions {
  TBackgroundChoice Background = TBackgroundChoice::Window;
  // A PDF on a sheet of this paper; none makes a page of the picture's size.
  std::optional<std::size_t> Paper;  // of Papers
  bool Landscape = false;
  // The figure's name and the view's angles under the picture on paper.
  bool Caption = false;

  static TSaveOptions Remembered();
  void Remember() const;
};

// Adds the choices to the save dialog, below its file name and type, showing
// options and writing every change into it.
void AddSaveOptionRows(QFileDialog &dialog, TSaveOptions &options);

// The choices of a print: white unless asked otherwise.
struct TPrintOptions {
  TBackgroundChoice Background = TBackgroundChoice::White;
  bool Caption = false;
};

// A tab for the print dialog with the print's choices, writing every change
// into options.
QWidget *NewPrintOptionsTab(TPrintOptions &options);
