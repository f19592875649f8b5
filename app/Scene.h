#pragma once

#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "platform/IndexedArray.h"
#include "platform/Subrange.h"
#include "platform/paint/Colors.h"

class TMyImage;
struct TFacePolygon;

// Told of every polygon the solid renderer draws, in the solid's own space,
// with the colour of its pen: how a lesson's counts can be taken from the
// drawn figure itself.
class TFaceListener {
 public:
  virtual void Face(const TFacePolygon &polygon, TColor color) = 0;

 protected:
  ~TFaceListener() = default;
};

// The selected solid, numbered as in the catalogue.
using TSolidNumber = TSubrange<1, SolidCount>;
using TRadii = TIndexedArray<double, 1, SolidCount>;

// The picture's half of the main window: the drawing surface, the view state,
// what the controls do to that state, and the drawing of one picture from it.
// It needs no toolkit, so that every front end draws the same pictures: the
// desktop's main window derives from it, and so does the page's.
class TScene {
 public:
  // Fills FOuterR and FInnerR from the catalogue; needs no surface.
  void ComputeRadii();
  // Draws one solid, or the figure that Mode's bits 0 and 1 select, face by face.
  void DrawSolid(TSolidNumber Solid, TModeByte Mode, TColor Color);
  // Redraws the whole picture from the view state; nothing while no surface exists.
  void DrawScene();

  // The drawing surface itself, null until the front end makes it; then the
  // view state, read-only.
  TMyImage *Image() const { return FImage; }
  int Solid() const { return FSolid; }
  double OuterR(int solid) const { return FOuterR[solid]; }
  double InnerR(int solid) const { return FInnerR[solid]; }
  double Latitude() const { return FLatitude; }
  double Longitude() const { return FLongitude; }
  int Mode() const { return FMode; }
  bool PaintCommon() const { return FPaintCommon; }
  // Tells listener of every face drawn from now on; null stops it.
  void ListenToFaces(TFaceListener *listener) { FFaceListener = listener; }

 protected:
  TScene() = default;
  ~TScene() = default;
  TScene(const TScene &) = delete;
  TScene &operator=(const TScene &) = delete;

  // What the controls do to the view state. Each reads its part afresh from
  // the controls' values: the solid group's item, both bars' positions, the
  // option group's item with the check list's two items. The body alone is
  // always drawn with its edges, so option 0 asks for the first item to be
  // checked: ChooseFigure returns the state that item is to show.
  void ChooseSolid(int solidItem);
  void ChooseAngles(int latitudePosition, int longitudePosition);
  bool ChooseFigure(int optionItem, bool bodyEdges, bool paintCommon);

  TMyImage *FImage = nullptr;
  TSolidNumber FSolid;
  TRadii FOuterR = {};
  TRadii FInnerR = {};
  double FLatitude = 0;
  double FLongitude = 0;
  TModeByte FMode;
  bool FPaintCommon = false;
  TFaceListener *FFaceListener = nullptr;
};
