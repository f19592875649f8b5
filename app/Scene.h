#pragma once

#include <memory>

#include "app/Catalogue.h"
#include "app/ControlChoices.h"
#include "app/FoldMotion.h"
#include "app/ModeByte.h"
#include "net/Fold.h"
#include "platform/core/IndexedArray.h"
#include "platform/core/Subrange.h"
#include "platform/paint/Colors.h"
#include "platform/paint/PictureRecording.h"

class TMyImage;
struct TFacePolygon;
struct TNet;

// Told of every polygon the solid renderer draws, in the solid's own space,
// with the colour of its pen: how a lesson's counts can be taken from the
// drawn figure itself.
class TFaceListener {
 public:
  virtual void Face(const TFacePolygon &polygon, TColor color) = 0;

 protected:
  ~TFaceListener() = default;
};
struct TWinControl;

// The selected solid, numbered as in the catalogue.
using TSolidNumber = TSubrange<1, SolidCount>;
using TRadii = TIndexedArray<double, 1, SolidCount>;

// The picture's half of the main window: the drawing surface, the view state,
// what the controls do to that state, and the drawing of one picture from it.
// It needs no toolkit, so that every front end draws the same pictures: the
// desktop's main window holds one, the page holds one, and vorlane-render
// draws with one alone. A front end makes the surface and shows it with its
// own view of the image control (platform/core/Image.h).
class TScene {
 public:
  TScene();
  ~TScene();
  TScene(const TScene &) = delete;
  TScene &operator=(const TScene &) = delete;

  // Fills FOuterR and FInnerR from the catalogue; needs no surface.
  void ComputeRadii();
  // Draws one solid, or the figure that Mode's bits 0 and 1 select, face by face.
  void DrawSolid(TSolidNumber Solid, TModeByte Mode, TColor Color);
  // Redraws the whole picture from the view state; nothing while no surface exists.
  void DrawScene();
  // Shows net folding into the figure instead of the picture: by fraction
  // (0 flat, seen straight from the eye; 1 closed, where the figure stands
  // in the picture, which is then the picture of the figure alone, without
  // the body's edges). The net is the caller's, the net of the view state's
  // figure, and must outlive the showing; null shows the picture again. A
  // net shown is placed anew, whatever net was shown before.
  void ShowFold(const TNet *net, double fraction);
  // Another stage of the fold of the net shown, placed as it was.
  void SetFoldFraction(double fraction);
  double FoldFraction() const { return FFoldFraction; }
  // The radius, in the surface's pixels at zoom 1, of the circle about the
  // picture's middle that holds every view of the selected solid and of
  // each figure drawn with it, their pens included; 0 while no surface
  // exists. Every figure lies within the body's circumsphere.
  double FigureRadius() const;
  // The picture of the view state as the drawing states it, drawn by the very
  // DrawScene that draws the bitmap (the same state gives the same bitmap);
  // empty while no surface exists.
  TPictureRecording RecordScene();

  // Makes the drawing surface inside owner's client area, once: a second call
  // returns the surface made first.
  TMyImage &MakeSurface(const TWinControl &owner);

  // The control rules: what the controls do to the view state. Each reads
  // its part afresh from the controls' values: the solid group's item, both
  // bars' positions, the option group's item with the check list's two
  // items. The body alone is always drawn with its edges, so option 0 asks
  // for the first item to be checked: ChooseFigure returns the state that
  // item is to show.
  void ChooseSolid(int solidItem);
  void ChooseAngles(int latitudePosition, int longitudePosition);
  bool ChooseFigure(int optionItem, bool bodyEdges, bool paintCommon);
  // Every control at once, as the rules above take them, the bars' positions
  // where their thumbs stop; returns the values the controls then show. Draws
  // nothing.
  TControlChoices ChooseView(const TControlChoices &choices);

  // The drawing surface itself, null until the front end makes it; then the
  // view state, read-only.
  TMyImage *Image() const { return FImage.get(); }
  int Solid() const { return FSolid; }
  double OuterR(int solid) const { return FOuterR[solid]; }
  double InnerR(int solid) const { return FInnerR[solid]; }
  double Latitude() const { return FLatitude; }
  double Longitude() const { return FLongitude; }
  int Mode() const { return FMode; }
  bool PaintCommon() const { return FPaintCommon; }
  // Tells listener of every face drawn from now on; null stops it.
  void ListenToFaces(TFaceListener *listener) { FFaceListener = listener; }

 private:
  // DrawScene's camera on the body, and then on the dual, which it
  // shrinks by the returned factor.
  void AimCamera();
  double AimAtDual();
  // The fold's stage below closed, in place of the picture.
  void DrawFold();

  std::unique_ptr<TMyImage> FImage;
  TSolidNumber FSolid;
  TRadii FOuterR = {};
  TRadii FInnerR = {};
  double FLatitude = 0;
  double FLongitude = 0;
  TModeByte FMode;
  bool FPaintCommon = false;
  TFaceListener *FFaceListener = nullptr;
  // Told of the background and of every face while RecordScene draws.
  TPictureRecording *FRecording = nullptr;
  const TNet *FFoldNet = nullptr;
  double FFoldFraction = 1;
  // Where the net stands, found once for a net shown and a figure.
  TNetPlacement FFoldPlacement;
  bool FFoldPlaced = false;
  int FFoldSolid = 0;
  TFigure FFoldFigure = fgBody;
  // The folded faces of the last stage drawn, kept for the next.
  TFoldedFaces FFolded;
};
