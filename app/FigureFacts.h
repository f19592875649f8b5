#pragma once

#include <array>
#include <string>

#include "app/ModeByte.h"
#include "app/Scene.h"

// One kind of face of a figure: how many corners, and how many such faces.
struct TFaceKind {
  int Corners = 0;
  int Count = 0;
};

// What the figure on screen is, for the lesson: its name, the body's name
// when the body's edges are drawn with another figure, its counts of
// vertices, edges and faces, and its faces by kind. The counts follow from
// the catalogue's faces by the way each figure is made from its solid.
struct TFigureFacts {
  const char *Name = "";      // UTF-8
  const char *BodyName = "";  // empty unless the body is drawn beside the figure
  int Vertices = 0;
  int Edges = 0;
  int Faces = 0;
  std::array<TFaceKind, 2> Kinds = {};
  int KindCount = 0;
};

TFigureFacts FigureFactsOf(TSolidNumber solid, TModeByte mode);

// The block's lines, in UTF-8, as every front end shows them; each text
// passes through translate (context, source) first, so that a front end with
// translations can put its own words in.
using TTranslate = std::string (*)(const char *context, const char *source);
std::string FigureFactsText(const TFigureFacts &facts, TTranslate translate);
