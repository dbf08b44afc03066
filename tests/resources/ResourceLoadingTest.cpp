// Every numbered resource loads with its listed size or kind; numbers outside the table are not found.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/Resources.h"

namespace qb {
namespace {

// The asset's source file in the checkout; the art and sound makers add them over
// time, and an id whose source is not there yet cannot be expected to load.
QString SourceFile(const char* folder, int id, const char* ext) {
  // For bitmap 300 the path ends in /bitmaps/300.svg. QB_ASSET_SOURCE_DIR must be defined by the
  // build.
  return QString::fromUtf8(QB_ASSET_SOURCE_DIR) + "/" + folder + "/" + QString::number(id) + "." +
         ext;
}

// A bitmap number and the size in pixels it must have when loaded without asking for a size.
struct BitmapCase {
  int id;
  int width;
  int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BitmapCase. A case then prints as 138 (400 x 226) instead of as raw bytes.
void PrintTo(const BitmapCase& c, std::ostream* os) {
  *os << c.id << " (" << c.width << " x " << c.height << ")";
}

// Keep the numbers ascending: the listing case filters this list and compares it with ResourceIds
// element by element, without sorting.
std::vector<BitmapCase> AllBitmaps() {
  std::vector<BitmapCase> cases = {{138, 400, 226}, {144, 600, 100}, {145, 250, 173}};
  for (int id = 300; id <= 311; ++id) cases.push_back({id, 250, 250});
  cases.insert(cases.end(),
               {{350, 400, 200}, {351, 361, 321}, {352, 1024, 768}, {1054, 16, 16}, {1055, 16, 16}});
  return cases;
}

class BitmapLoads : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapLoads, AtItsListedSizeAndOpaque) {
  const BitmapCase c = GetParam();
  if (!QFile::exists(SourceFile("bitmaps", c.id, "svg")))
    GTEST_SKIP() << "bitmap " << c.id << " has no art yet";
  const QImage image = LoadBitmap(c.id);
  ASSERT_FALSE(image.isNull()) << "bitmap " << c.id << " is in the source tree but did not load";
  EXPECT_EQ(image.size(), QSize(c.width, c.height));
  // Format_RGB32 carries no transparency, so this is the check for an opaque picture.
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  // Not a blank page: the art was actually drawn.
  const QRgb first = image.pixel(0, 0);
  // Looks at every third pixel in each direction and stops at the first that differs from the top
  // left corner. Detail lying wholly between the samples is not noticed.
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; y += 3)
    for (int x = 0; x < image.width() && !varied; x += 3) varied = image.pixel(x, y) != first;
  EXPECT_TRUE(varied) << "bitmap " << c.id << " is one flat colour";
}

INSTANTIATE_TEST_SUITE_P(Table, BitmapLoads, testing::ValuesIn(AllBitmaps()),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

TEST(Bitmaps, ASecondLoadIsServedFromMemory) {
  if (!QFile::exists(SourceFile("bitmaps", 300, "svg"))) GTEST_SKIP() << "no art for 300 yet";
  const QImage first = LoadBitmap(300);
  const QImage again = LoadBitmap(300);
  ASSERT_FALSE(first.isNull());
  // Equal keys and equal pixel addresses show that both images share one buffer. constBits matters
  // here: bits would detach a shared image and give it a copy of its own.
  EXPECT_EQ(first.cacheKey(), again.cacheKey());
  EXPECT_EQ(first.constBits(), again.constBits());
}

TEST(Bitmaps, IdsAreEveryPictureMadeInAscendingOrder) {
  std::vector<int> present;
  for (const BitmapCase& c : AllBitmaps())
    if (QFile::exists(SourceFile("bitmaps", c.id, "svg"))) present.push_back(c.id);
  EXPECT_EQ(ResourceIds(ResourceKind::Bitmap), present);
  // Unlike the bitmaps, the dialog numbers do not depend on which art exists, so the list is
  // fixed.
  EXPECT_EQ(ResourceIds(ResourceKind::Dialog),
            (std::vector<int>{100, 102, 130, 131, 132, 139, 711, 1056}));
}

TEST(Icon, ApplicationIconHasEveryUsualSize) {
  if (!QFile::exists(SourceFile("icons", 128, "svg"))) GTEST_SKIP() << "no icon art yet";
  const QIcon icon = LoadIcon(128);
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  // Each size must be listed exactly; further sizes in the icon do no harm.
  for (int s : {16, 22, 24, 32, 48, 64, 128, 256})
    EXPECT_TRUE(sizes.contains(QSize(s, s))) << "no " << s << " px render";
  const QImage small = icon.pixmap(16, 16).toImage();
  EXPECT_EQ(small.size(), QSize(16, 16));
}

// The texts themselves are the core's (FindString); the resources list their numbers.
TEST(Strings, ComeFromTheProgramsTextTable) {
  // Thirteen numbers in all: 101, then 1010 to 1021.
  std::vector<int> expected = {101};
  for (int id = 1010; id <= 1021; ++id) expected.push_back(id);
  EXPECT_EQ(ResourceIds(ResourceKind::String), expected);
}

// A run of numbers of one kind, both ends included, with the folder and extension of its source
// files and the bytes each file must start with.
struct RawGroup {
  ResourceKind kind;
  int first;
  int last;
  const char* folder;
  const char* ext;
  const char* magic;
};

// Praise, wrong answer and intro sounds, and the songs.
constexpr RawGroup kRawGroups[] = {
    {ResourceKind::Wave, 500, 510, "sounds", "wav", "RIFF"},
    {ResourceKind::Wave, 551, 564, "sounds", "wav", "RIFF"},
    {ResourceKind::Wave, 601, 605, "sounds", "wav", "RIFF"},
    {ResourceKind::Midi, 650, 663, "music", "mid", "MThd"},
};

TEST(RawResources, AreTheEmbeddedFilesByteForByte) {
  for (const RawGroup& g : kRawGroups) {
    for (int id = g.first; id <= g.last; ++id) {
      QFile source(SourceFile(g.folder, id, g.ext));
      if (!source.open(QIODevice::ReadOnly)) continue;  // not made yet; reported below
      const auto bytes = LoadRawResource(g.kind, id);
      ASSERT_TRUE(bytes.has_value()) << id << " is in the source tree but not embedded";
      // Comparing with the source alone would pass a source file of the wrong format, as its
      // embedded copy would match it.
      EXPECT_TRUE(bytes->startsWith(g.magic)) << id;
      EXPECT_EQ(*bytes, source.readAll()) << id;
    }
  }
}

TEST(RawResources, IdsOfEachKindAscendInTheirGroups) {
  // Cleared by any missing source. The lists are still compared for the files present, but the
  // fixed totals further down hold only for the full set.
  bool complete = true;
  for (ResourceKind kind : {ResourceKind::Wave, ResourceKind::Midi}) {
    // Needs no sorting, because the groups of one kind stand in ascending order in the table.
    std::vector<int> present;
    for (const RawGroup& g : kRawGroups)
      if (g.kind == kind)
        for (int id = g.first; id <= g.last; ++id) {
          if (QFile::exists(SourceFile(g.folder, id, g.ext))) present.push_back(id);
          else complete = false;
        }
    EXPECT_EQ(ResourceIds(kind), present);
  }
  if (!complete) GTEST_SKIP() << "some sounds or songs are not made yet";
  const std::vector<int> waves = ResourceIds(ResourceKind::Wave);
  // Counts with both ends included.
  auto countIn = [&](int lo, int hi) {
    return std::count_if(waves.begin(), waves.end(), [&](int id) { return id >= lo && id <= hi; });
  };
  // The ranges reach past the groups to catch strays: 500 to 510 makes 11, and an extra wave at
  // 520 would make 12. Likewise 551 to 564 makes 14 and 601 to 605 makes 5.
  EXPECT_EQ(countIn(500, 550), 11);
  EXPECT_EQ(countIn(551, 600), 14);
  EXPECT_EQ(countIn(601, 649), 5);
  EXPECT_EQ(ResourceIds(ResourceKind::Midi).size(), 14u);
}

// Mixes the neighbours of each run, such as 299 and 312, with numbers that belong to another kind.
// 128 is an icon and 139 a dialog, so neither is a bitmap; 650 is a song and not a wave, while 500
// is a wave and not a song.
TEST(NotFound, NumbersOutsideTheTableGiveNothing) {
  for (int id : {-1, 0, 128, 137, 139, 143, 146, 299, 312, 349, 353, 1053, 1056})
    EXPECT_TRUE(LoadBitmap(id).isNull()) << "bitmap " << id;
  for (int id : {0, 127, 129, 138}) EXPECT_TRUE(LoadIcon(id).isNull()) << "icon " << id;
  for (int id : {0, 499, 511, 550, 565, 600, 606, 650})
    EXPECT_FALSE(LoadRawResource(ResourceKind::Wave, id).has_value()) << "wave " << id;
  for (int id : {500, 649, 664})
    EXPECT_FALSE(LoadRawResource(ResourceKind::Midi, id).has_value()) << "song " << id;
  // A number of another kind is not a raw resource.
  EXPECT_FALSE(LoadRawResource(ResourceKind::Bitmap, 300).has_value());
  // 101 is a listed string, so the kind alone must make this give nothing.
  EXPECT_FALSE(LoadRawResource(ResourceKind::String, 101).has_value());
}

}  // namespace
}  // namespace qb
