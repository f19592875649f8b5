/*
 * Keeps nets by solid and option: Of builds a missing entry and stores it, while Made only looks
 * and builds nothing.
 */
#include "net/FigureNets.h"

#include "net/AllNets.h"

// The reference stays good as other figures are added, since a map's insertions move no entries.
const std::vector<TNet> &TFigureNets::Of(int solid, TFigure figure) {
  const std::pair key{solid, static_cast<int>(figure)};
  auto found = FNets.find(key);
  if (found == FNets.end()) found = FNets.emplace(key, MakeAllNets(solid, figure)).first;
  return found->second;
}

bool TFigureNets::Made(int solid, TFigure figure) const {
  return FNets.contains({solid, static_cast<int>(figure)});
}
