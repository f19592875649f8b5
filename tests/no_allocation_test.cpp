// The drawing path allocates nothing once warm: every buffer it needs (the
// stroke rows, the fill's work stack and marks) is kept between pictures, so
// a dragged bar costs no trip to the heap per face or per point. This
// program counts every heap allocation made on the GUI thread while armed.
#include <gtest/gtest.h>

#include <QImage>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/RadioGroup.h"

namespace {

thread_local bool CountingArmed = false;
thread_local long AllocationCount = 0;

void CountAllocation() {
  if (CountingArmed) ++AllocationCount;
}

// Counts the heap allocations made on this thread while it lives.
class TAllocationCounter {
 public:
  TAllocationCounter() {
    AllocationCount = 0;
    CountingArmed = true;
  }
  ~TAllocationCounter() { CountingArmed = false; }
  TAllocationCounter(const TAllocationCounter &) = delete;
  TAllocationCounter &operator=(const TAllocationCounter &) = delete;

  long Count() const { return AllocationCount; }
};

constexpr int WarmUpPictures = 2;
constexpr int CountedPicturesPerView = 5;
constexpr int ProbeSide = 8;
constexpr int SwitchingRounds = 3;

struct TAngles {
  int Latitude;
  int Longitude;
};
// The stored angles, a pole, and an end of the longitude bar.
constexpr TAngles Angles[] = {
    {LatitudePosition, LongitudePosition}, {LatitudeMin, 0}, {45, LongitudeMin}};

class NoAllocation : public testing::Test {
 protected:
  std::unique_ptr<TFormMain> FForm = harness::OpenViewer();
};

TEST_F(NoAllocation, CounterSeesTheLibrariesAllocate) {
  TAllocationCounter counter;
  const QImage probe(ProbeSide, ProbeSide, QImage::Format_RGB32);
  const std::vector<int> buffer(ProbeSide);
  EXPECT_GE(counter.Count(), 2);
}

TEST_F(NoAllocation, RepeatedPicturesAllocateNothing) {
  for (int solid = 0; solid < SolidCount; ++solid) {
    for (int option = 0; option < OptionCount; ++option) {
      for (const TAngles &angles : Angles) {
        for (const bool edges : {false, true}) {
          harness::ChooseView(*FForm,
                              {solid, option, edges, true, angles.Latitude, angles.Longitude});
          for (int warm = 0; warm < WarmUpPictures; ++warm) FForm->DrawScene();
          TAllocationCounter counter;
          for (int picture = 0; picture < CountedPicturesPerView; ++picture) FForm->DrawScene();
          ASSERT_EQ(counter.Count(), 0)
              << "solid item " << solid << ", option " << option << ", latitude " << angles.Latitude
              << ", longitude " << angles.Longitude << ", edges " << edges;
        }
      }
    }
  }
}

TEST_F(NoAllocation, HandlersSwitchingBetweenWarmViewsAllocateNothing) {
  // Each view drawn once; then the handlers switch through all of them again,
  // each reading its controls and drawing the new picture. The controls are
  // set outside the count: they belong to the toolkit, not the drawing path.
  auto switchThroughEveryView = [this](long &allocations) {
    for (int solid = 0; solid < SolidCount; ++solid) {
      for (int option = 0; option < OptionCount; ++option) {
        FForm->RadioGroupN->SetItemIndex(solid);
        FForm->RadioGroupOption->SetItemIndex(option);
        TAllocationCounter counter;
        FForm->RadioGroupNClick(FForm->RadioGroupN);
        FForm->CheckListBoxDrawClick(FForm->RadioGroupOption);
        allocations += counter.Count();
      }
    }
  };
  long warming = 0;
  switchThroughEveryView(warming);
  long allocations = 0;
  for (int round = 0; round < SwitchingRounds; ++round) switchThroughEveryView(allocations);
  EXPECT_EQ(allocations, 0);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns the heap; it reports every allocation, operator new's
// included, to a hook. (Its header does not come with every compiler.)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void *,
                                                                              std::size_t),
                                                         void (*onFree)(const volatile void *));

namespace {

void OnSanitizerAllocation(const volatile void *, std::size_t) {
  CountAllocation();
}
void OnSanitizerFree(const volatile void *) {}
[[maybe_unused]] const int HooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(OnSanitizerAllocation, OnSanitizerFree);

}  // namespace
#else
// The C library's own allocator, under the names it exports for programs
// that replace malloc; operator new and Qt both come through here.
extern "C" {
void *__libc_malloc(std::size_t size) noexcept;
void *__libc_calloc(std::size_t count, std::size_t size) noexcept;
void *__libc_realloc(void *memory, std::size_t size) noexcept;
void *__libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void *__libc_valloc(std::size_t size) noexcept;
void *__libc_pvalloc(std::size_t size) noexcept;
void __libc_free(void *memory) noexcept;

void *malloc(std::size_t size) noexcept {
  CountAllocation();
  return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size) noexcept {
  CountAllocation();
  return __libc_calloc(count, size);
}
void *realloc(void *memory, std::size_t size) noexcept {
  CountAllocation();
  return __libc_realloc(memory, size);
}
void *memalign(std::size_t alignment, std::size_t size) noexcept {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void **memory, std::size_t alignment, std::size_t size) noexcept {
  CountAllocation();
  const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
  if (!powerOfTwo || alignment % sizeof(void *) != 0) return EINVAL;
  void *block = __libc_memalign(alignment, size);
  if (!block) return ENOMEM;
  *memory = block;
  return 0;
}
void *valloc(std::size_t size) noexcept {
  CountAllocation();
  return __libc_valloc(size);
}
void *pvalloc(std::size_t size) noexcept {
  CountAllocation();
  return __libc_pvalloc(size);
}
void free(void *memory) noexcept {
  __libc_free(memory);
}
}
#endif
