// Prints the checksum of the window's picture for a grid of views, one line
// per view in the order the page's sweep takes them: every solid and option
// with both check list items checked, the latitude from -90 and the
// longitude from -180 in steps of the given degrees, each view reached by a
// bar's change as the user's would be. The page test compares the page's
// checksums for the same grid with these.
//
//   vorlane-sweep-checksums LATITUDE_STEP LONGITUDE_STEP
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/StoredChoices.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "platform/TrackBar.h"
#include "web/PictureChecksum.h"

namespace {

constexpr int OptionCount = 4;

std::uint32_t ChecksumOf(const QImage &picture) {
  TPictureChecksum checksum;
  for (int y = 0; y < picture.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      checksum.AddPixel(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
  }
  return checksum.Value();
}

void Sweep(TFormMain &form, int latitudeStep, int longitudeStep) {
  for (int solidItem = 0; solidItem < SolidCount; ++solidItem) {
    for (int optionItem = 0; optionItem < OptionCount; ++optionItem) {
      harness::ChooseView(form, {solidItem, optionItem, true, true, LatitudeMin, LongitudeMin});
      for (int latitude = LatitudeMin; latitude <= LatitudeMax; latitude += latitudeStep) {
        form.TrackBarIdo->SetPosition(latitude);
        for (int longitude = LongitudeMin; longitude <= LongitudeMax; longitude += longitudeStep) {
          // The bar's change runs the handler, which draws the view; an
          // unchanged position leaves the picture of the view it already is.
          form.TrackBarKdo->SetPosition(longitude);
          std::printf("%d %d %d %d %08x\n", solidItem + 1, optionItem, latitude, longitude,
                      ChecksumOf(SharedImage(*form.Image())));
        }
      }
    }
  }
}

}  // namespace

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  int latitudeStep = 0;
  int longitudeStep = 0;
  if (argc != 3 || (latitudeStep = std::atoi(argv[1])) <= 0 ||
      (longitudeStep = std::atoi(argv[2])) <= 0) {
    std::fprintf(stderr, "usage: vorlane-sweep-checksums LATITUDE_STEP LONGITUDE_STEP\n");
    return 2;
  }
  auto form = harness::OpenViewer();
  Sweep(*form, latitudeStep, longitudeStep);
  return 0;
}
