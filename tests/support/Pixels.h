// Pixel checks shared by the picture tests: telling a picture rendered at twice the pixels from one stretched there.
#pragma once
#include <QImage>

namespace qbtest {

// Aligned 2 x 2 blocks whose four pixels are not all one colour. A picture stretched
// to twice its size without smoothing has none: every source pixel became one block.
// Rendered at that size, its antialiased edges fall inside blocks.
inline int MixedBlocks(const QImage& image) {
  int mixed = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb c = image.pixel(x, y);
      mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
               image.pixel(x + 1, y + 1) != c;
    }
  return mixed;
}

// The picture stretched to twice its size, each pixel a 2 x 2 block.
inline QImage Doubled(const QImage& image) {
  return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace qbtest
