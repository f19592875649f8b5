#pragma once

#include <QString>

class TFormMain;
struct TControlChoices;

// The line printed under a handout's picture, in the language in use: the solid, the figure beside
// it (none for the body alone) and the view's angles, the latitude as the eye
// sees it (positive above the equator), e.g. "正二十面体　準正多面体（切頭)
// 経度 75°　緯度 15°". Of the controls' values as they show them, or of the
// window's controls.
QString PictureCaption(const TControlChoices &shown);
QString PictureCaption(const TFormMain &form);
