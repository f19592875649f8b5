// The keys of a track bar: one rule for the window's bars and the page's.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/core/BarKeys.h"

namespace {

// The latitude bar of the window: -90..90, a line of 1, a page of 3.
constexpr TBarSteps Latitude{-90, 90, 1, 3};

struct TKeyCase {
  std::string_view Key;
  int From;
  int To;
};

class BarKey : public testing::TestWithParam<TKeyCase> {};

TEST_P(BarKey, MovesTheThumbWithinTheBar) {
  const std::optional<TBarKey> key = BarKeyNamed(GetParam().Key);
  ASSERT_TRUE(key) << GetParam().Key;
  EXPECT_EQ(BarPositionAfter(*key, GetParam().From, Latitude), GetParam().To);
}

INSTANTIATE_TEST_SUITE_P(Table, BarKey,
                         testing::Values(TKeyCase{"ArrowLeft", 0, -1}, TKeyCase{"ArrowUp", 0, -1},
                                         TKeyCase{"ArrowRight", 0, 1}, TKeyCase{"ArrowDown", 0, 1},
                                         TKeyCase{"PageUp", 0, -3}, TKeyCase{"PageDown", 0, 3},
                                         TKeyCase{"Home", 17, -90}, TKeyCase{"End", 17, 90},
                                         // At the ends a step stops there.
                                         TKeyCase{"ArrowUp", -90, -90},
                                         TKeyCase{"PageUp", -89, -90},
                                         TKeyCase{"ArrowDown", 90, 90},
                                         TKeyCase{"PageDown", 88, 90}));

TEST(BarKeys, OtherKeysAreNotTheBars) {
  for (const std::string_view key : {"", "Enter", "arrowleft", "Tab", " ", "ArrowLeft\n"})
    EXPECT_FALSE(BarKeyNamed(key)) << key;
}

}  // namespace
