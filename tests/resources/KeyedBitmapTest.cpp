// Pictures keyed on white: pure white around the subject and no light fringe where the key would leave a halo.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>

#include "platform/Resources.h"

namespace qb {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
// An edge pixel this close to white in every channel reads as a pale halo once the
// white around it is keyed out.
constexpr int kFringeDistance = 40;

int DistanceFromWhite(QRgb c) {
  return std::max({255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)});
}

// Counts edge pixels of the subject (non-white, touching pure white) that are near white.
int FringePixels(const QImage& image, std::string* where) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (c == kWhite) continue;
      const bool touchesWhite =
          (x > 0 && image.pixel(x - 1, y) == kWhite) ||
          (y > 0 && image.pixel(x, y - 1) == kWhite) ||
          (x + 1 < image.width() && image.pixel(x + 1, y) == kWhite) ||
          (y + 1 < image.height() && image.pixel(x, y + 1) == kWhite);
      if (touchesWhite && DistanceFromWhite(c) < kFringeDistance) {
        if (count++ == 0 && where)
          *where = std::to_string(x) + "," + std::to_string(y);
      }
    }
  return count;
}

bool CornersAreWhite(const QImage& image) {
  const int r = image.width() - 1, b = image.height() - 1;
  return image.pixel(0, 0) == kWhite && image.pixel(r, 0) == kWhite &&
         image.pixel(0, b) == kWhite && image.pixel(r, b) == kWhite;
}

// A dark blue disc with a soft, antialiased rim on a transparent page: drawn on white
// its rim would be a ring of pale blue.
const QByteArray kDisc =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40' viewBox='0 0 40 40'>"
    "<circle cx='20' cy='20' r='13.3' fill='#1030c0' stroke='#1030c0' stroke-opacity='0.3' "
    "stroke-width='3'/></svg>";

TEST(KeyedRender, LeavesNoPaleRimAroundTheSubject) {
  const QImage keyed = RenderSvgBitmap(kDisc, 40, 40, true);
  ASSERT_EQ(keyed.size(), QSize(40, 40));
  EXPECT_TRUE(CornersAreWhite(keyed));
  EXPECT_EQ(keyed.pixel(20, 20), qRgb(0x10, 0x30, 0xc0));
  std::string where;
  EXPECT_EQ(FringePixels(keyed, &where), 0) << "first fringe pixel at " << where;
  // The same art simply drawn on white does have that rim: the check above can fail.
  EXPECT_GT(FringePixels(RenderSvgBitmap(kDisc, 40, 40, false), nullptr), 0);
}

TEST(KeyedRender, InvalidArtIsNotAPicture) {
  EXPECT_TRUE(RenderSvgBitmap("not svg at all", 10, 10, true).isNull());
  EXPECT_TRUE(RenderSvgBitmap(kDisc, 0, 10, false).isNull());
}

struct KeyedCase {
  int id;
  int scale;  // rendered at this many times its listed size, as on a screen of that ratio
};

class KeyedPicture : public testing::TestWithParam<KeyedCase> {};

TEST_P(KeyedPicture, IsPureWhiteAroundItsSubjectWithoutFringe) {
  const auto [id, scale] = GetParam();
  if (!QFile::exists(QString::fromUtf8(QB_ASSET_SOURCE_DIR) + "/bitmaps/" + QString::number(id) +
                     ".svg"))
    GTEST_SKIP() << "bitmap " << id << " has no art yet";
  const QImage image = LoadBitmap(id, BitmapSize(id) * scale);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), BitmapSize(id) * scale);
  EXPECT_TRUE(CornersAreWhite(image));
  const int white = std::count_if(reinterpret_cast<const QRgb*>(image.constBits()),
                                  reinterpret_cast<const QRgb*>(image.constBits()) +
                                      image.width() * image.height(),
                                  [](QRgb c) { return (c | 0xFF000000) == kWhite; });
  EXPECT_GT(white, 0);
  EXPECT_LT(white, image.width() * image.height()) << "nothing drawn";
  std::string where;
  EXPECT_EQ(FringePixels(image, &where), 0) << "first fringe pixel at " << where;
}

INSTANTIATE_TEST_SUITE_P(Table, KeyedPicture,
                         testing::Values(KeyedCase{144, 1}, KeyedCase{351, 1}, KeyedCase{144, 2},
                                         KeyedCase{351, 2}),
                         [](const auto& info) {
                           return "Id" + std::to_string(info.param.id) + "AtScale" +
                                  std::to_string(info.param.scale);
                         });

}  // namespace
}  // namespace qb
