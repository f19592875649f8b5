/*
 * Checks that the choices behind a view survive as text: ReadFragment turns name=value pieces into
 * a TControlChoices, and WriteFragment turns one back into text. A field that the text does not
 * name with a usable value keeps its stored choice, which is what a default-constructed
 * TControlChoices holds. The tests cover good and bad text, the length limit and the round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ControlChoices.h"
#include "web/ViewFragment.h"

namespace {

// Items count from 0 while the text's solid counts from 1: "solid=4" is expected as solidItem 3,
// but "option=3" as optionItem 3.
TControlChoices Choices(int solidItem, int optionItem, bool bodyEdges, bool paintCommon,
                        int latitude, int longitude) {
  return {solidItem, optionItem, bodyEdges, paintCommon, latitude, longitude};
}

}  // namespace

TEST(ViewFragment, ReadsWhatItNamesAndTakesTheStoredChoiceForTheRest) {
  const TControlChoices stored;
  struct TCase {
    std::string Fragment;
    TControlChoices Expected;
  };
  for (const TCase &c : {
           TCase{"", stored},
           TCase{"#", stored},
           TCase{"#solid=4&option=3&edges=1&paint=1&lat=-25&lon=40",
                 Choices(3, 3, true, true, -25, 40)},
           TCase{"solid=1&option=0&edges=0&paint=0&lat=-90&lon=-180",
                 Choices(0, 0, false, false, -90, -180)},
           TCase{"#lat=90&lon=180", Choices(4, 3, false, true, 90, 180)},
           TCase{"#lon=10&lon=20", Choices(4, 3, false, true, -15, 20)},
           // Out of range, not a plain whole number, or no value: stored.
           TCase{"#solid=0&option=4&edges=2&paint=-1&lat=91&lon=-181", stored},
           TCase{"#solid=+2&option=1.0&edges=&paint=1x&lat= 5&lon=0x10", stored},
           TCase{"#solid=99999999999999999999&lat=--5", stored},
           // Pieces that are not name=value, unknown names, stray separators.
           TCase{"#garbage&&=3&solid&colour=red&option=2&", Choices(4, 2, false, true, -15, 75)},
           TCase{"#SOLID=1&solid=2", Choices(1, 3, false, true, -15, 75)},
       }) {
    EXPECT_EQ(ReadFragment(c.Fragment), c.Expected) << c.Fragment;
  }
}

TEST(ViewFragment, AFragmentLongerThanTheLimitIsBadAsAWhole) {
  const std::string view = "#solid=1&option=0&lat=40";
  const TControlChoices chosen = Choices(0, 0, false, true, 40, 75);
  struct TCase {
    std::size_t Length;
    TControlChoices Expected;
  };
  for (const TCase &c :
       {TCase{MaxFragmentLength, chosen}, TCase{MaxFragmentLength + 1, {}}, TCase{2'000'000, {}}}) {
    // The "&" keeps the padding apart from "lat=40", which would otherwise read as 40xxx and fall
    // back to the stored latitude; the x's then form a piece without "=" and are passed over.
    std::string fragment = view + "&";
    fragment.resize(c.Length, 'x');
    EXPECT_EQ(ReadFragment(fragment), c.Expected) << c.Length;
  }
}

TEST(ViewFragment, WritesEveryFieldAndReadsBackTheSame) {
  for (const TControlChoices &choices : {TControlChoices(), Choices(0, 0, true, false, -90, -180),
                                         Choices(3, 2, false, true, 90, 180)}) {
    const std::string fragment = WriteFragment(choices);
    EXPECT_EQ(ReadFragment(fragment), choices) << fragment;
  }
  // Pins the names, their order and the missing leading "#", which a round trip alone would not
  // notice.
  EXPECT_EQ(WriteFragment(TControlChoices()), "solid=5&option=3&edges=0&paint=1&lat=-15&lon=75");
}
