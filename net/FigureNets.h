#pragma once

#include <map>
#include <utility>
#include <vector>

#include "app/ModeByte.h"
#include "net/Net.h"

// Every figure's nets, each figure's made once, when it is first asked for,
// so that stepping through them and coming back to a figure is instant.
class TFigureNets {
 public:
  const std::vector<TNet> &Of(int solid, TFigure figure);
  bool Made(int solid, TFigure figure) const;

 private:
  std::map<std::pair<int, int>, std::vector<TNet>> FNets;  // by solid and option
};
