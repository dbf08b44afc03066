// The program-wide palette: every text it sets readable on the silver it is drawn on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <cmath>

#include "platform/DialogLook.h"

namespace {

// The contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(DialogLook, WindowTextIsReadableOnTheWindowInEveryState) {
  const QPalette before = qApp->palette();
  qb::ApplyDialogColours(*qApp);
  const QPalette palette = qApp->palette();
  qApp->setPalette(before);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    SCOPED_TRACE(group);
    // 3:1 is the least the guidelines allow for large text, such as a title bar's.
    EXPECT_GE(Contrast(palette.color(group, QPalette::WindowText), palette.color(group, QPalette::Window)), 3.0);
  }
  // Disabled text still looks unlike the black of enabled text.
  EXPECT_NE(palette.color(QPalette::Disabled, QPalette::WindowText), palette.color(QPalette::Active, QPalette::WindowText));
}

}  // namespace
