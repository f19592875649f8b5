#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Row Y is to be searched over columns Left..Right for runs of the region.
// It is reached from row Y - Direction (Direction +1 or -1), where the run
// that asks for the search spans columns ParentLeft..ParentRight.
struct TRowSearch {
  int Y;
  int Left;
  int Right;
  int Direction;
  int ParentLeft;
  int ParentRight;
};

// The walk's stack of searches, held in its locals over the storage that
// the fill keeps between fills: a push is a store and a count, and only a
// full stack leaves the loop, to grow the storage (an outside call of the
// vector's own, which the compiler would otherwise make at every push).
class TSearchStack {
 public:
  explicit TSearchStack(std::vector<TRowSearch> &storage)
      : FStorage(storage), FData(storage.data()), FCapacity(storage.size()) {}

  bool IsEmpty() const { return FCount == 0; }
  void Push(const TRowSearch &search) {
    if (FCount == FCapacity) [[unlikely]]
      Grow();
    FData[FCount++] = search;
  }
  // The search on top, taken off the stack: valid until the next push.
  const TRowSearch &Pop() { return FData[--FCount]; }

 private:
  [[gnu::noinline]] void Grow() {
    constexpr std::size_t FirstCapacity = 256;
    FStorage.resize(std::max(FirstCapacity, 2 * FStorage.size()));
    FData = FStorage.data();
    FCapacity = FStorage.size();
  }

  std::vector<TRowSearch> &FStorage;
  TRowSearch *FData;
  std::size_t FCapacity;
  std::size_t FCount = 0;
};
