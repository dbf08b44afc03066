// Pictures rendered at other sizes than listed: twice the pixels with sharp edges, and the small cache of renders.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <string>

#include "platform/Resources.h"
#include "tests/support/Pixels.h"

namespace qb {
namespace {

bool HasArt(int id) {
  return QFile::exists(QString::fromUtf8(QB_ASSET_SOURCE_DIR) + "/bitmaps/" + QString::number(id) +
                       ".svg");
}

// The mean difference per channel between a render at twice the size, averaged back
// over each 2 x 2 block, and the render at the listed size.
double MeanDifferenceFromHalf(const QImage& twice, const QImage& listed) {
  double sum = 0;
  for (int y = 0; y < listed.height(); ++y)
    for (int x = 0; x < listed.width(); ++x) {
      int channel[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const QRgb c = twice.pixel(2 * x + dx, 2 * y + dy);
          channel[0] += qRed(c);
          channel[1] += qGreen(c);
          channel[2] += qBlue(c);
        }
      const QRgb l = listed.pixel(x, y);
      sum += std::abs(channel[0] / 4 - qRed(l)) + std::abs(channel[1] / 4 - qGreen(l)) +
             std::abs(channel[2] / 4 - qBlue(l));
    }
  return sum / (3.0 * listed.width() * listed.height());
}

class AtScaleTwo : public testing::TestWithParam<int> {};

TEST_P(AtScaleTwo, HasTwiceThePixelsAndEdgesOfItsOwn) {
  const int id = GetParam();
  if (!HasArt(id)) GTEST_SKIP() << "bitmap " << id << " has no art yet";
  const QImage listed = LoadBitmap(id);
  ASSERT_FALSE(listed.isNull());
  const QImage twice = LoadBitmap(id, listed.size() * 2);
  ASSERT_EQ(twice.size(), listed.size() * 2);
  EXPECT_EQ(twice.format(), QImage::Format_RGB32);
  // The same picture: averaged back to the listed size it is the listed render, give
  // or take the antialiasing of its edges.
  const double difference = MeanDifferenceFromHalf(twice, listed);
  EXPECT_LT(difference, 3.0);
  // Not the listed render stretched: its edges run through the 2 x 2 blocks.
  const int mixed = qbtest::MixedBlocks(twice);
  EXPECT_EQ(qbtest::MixedBlocks(qbtest::Doubled(listed)), 0);
  EXPECT_GT(mixed, listed.width() + listed.height()) << "difference " << difference;
}

INSTANTIATE_TEST_SUITE_P(GameDrawsThemLarge, AtScaleTwo,
                         testing::Values(138, 144, 145, 300, 303, 306, 309, 311, 350, 351, 352),
                         [](const auto& info) { return "Id" + std::to_string(info.param); });

TEST(RenderCache, KeepsWhatIsDrawnAgainAndDropsTheLeastRecentlyDrawn) {
  if (!HasArt(300) || !HasArt(301)) GTEST_SKIP() << "reward pictures have no art yet";
  const QImage first = LoadBitmap(300, QSize(200, 200));
  const QImage redrawn = LoadBitmap(301, QSize(100, 100));
  EXPECT_EQ(LoadBitmap(300, QSize(200, 200)).cacheKey(), first.cacheKey());
  EXPECT_NE(LoadBitmap(300, QSize(200, 201)).cacheKey(), first.cacheKey());  // another size
  // Other renders, twice the budget of them, while 301 is drawn again after each.
  const QSize other(256, 256);
  const qsizetype each = other.width() * other.height() * 4;
  for (int k = 0; k * each < 2 * BitmapCacheBudget; ++k) {
    LoadBitmap(302, other + QSize(k, 0));
    EXPECT_EQ(LoadBitmap(301, QSize(100, 100)).cacheKey(), redrawn.cacheKey()) << k;
  }
  EXPECT_NE(LoadBitmap(300, QSize(200, 200)).cacheKey(), first.cacheKey());
}

TEST(RenderCache, DropsARenderNotAskedForWhileOthersAre) {
  if (!HasArt(300) || !HasArt(301)) GTEST_SKIP() << "reward pictures have no art yet";
  const auto others = [](int loads) {
    for (int k = 0; k < loads; ++k) LoadBitmap(301, QSize(60, 60));
  };
  const qint64 page = LoadBitmap(300, QSize(60, 60)).cacheKey();
  others(BitmapCacheAge - 1);
  EXPECT_EQ(LoadBitmap(300, QSize(60, 60)).cacheKey(), page);
  others(BitmapCacheAge + 1);
  EXPECT_NE(LoadBitmap(300, QSize(60, 60)).cacheKey(), page);
}

TEST(RenderCache, DoesNotKeepARenderOfHalfItsBudget) {
  if (!HasArt(352)) GTEST_SKIP() << "the reward won background has no art yet";
  const QSize screenful(1024, 768);
  ASSERT_GE(screenful.width() * screenful.height() * 4, BitmapCacheBudget / 2);
  const QImage page = LoadBitmap(352, screenful);
  ASSERT_FALSE(page.isNull());
  EXPECT_NE(LoadBitmap(352, screenful).cacheKey(), page.cacheKey());
  const QImage smaller = LoadBitmap(352, screenful / 2);
  EXPECT_EQ(LoadBitmap(352, screenful / 2).cacheKey(), smaller.cacheKey());
}

TEST(RenderCache, AnEmptySizeOrAnUnknownNumberIsNoPicture) {
  EXPECT_TRUE(LoadBitmap(300, QSize()).isNull());
  EXPECT_TRUE(LoadBitmap(300, QSize(0, 40)).isNull());
  EXPECT_TRUE(LoadBitmap(299, QSize(40, 40)).isNull());
  EXPECT_TRUE(BitmapSize(299).isEmpty());
  if (HasArt(300)) {
    EXPECT_EQ(BitmapSize(300), QSize(250, 250));
  }
}

}  // namespace
}  // namespace qb
