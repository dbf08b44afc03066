// Measures what a control's text needs against what the control has, and finds the room its window leaves free around it.
#include "ui/TextRoom.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace qb {
namespace {

constexpr int Gap = 3;           // pixels kept clear of a neighbour or an edge
constexpr int SmallestFont = 7;  // pixels; a text is never set smaller to fit
constexpr const char* GivenRect = "qbGivenRect";
constexpr const char* GivenFont = "qbGivenFont";
constexpr const char* FittedRect = "qbFittedRect";
constexpr const char* FittedFont = "qbFittedFont";

QString WithoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// How much wider and taller the control would have to be for its text; 0 where it fits.
QSize Shortfall(const QWidget& w) {
  const QFontMetrics fm(w.font());
  if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
    const QString text = WithoutMnemonic(b->text());
    if (text.isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    return {fm.horizontalAdvance(text) - room.width(), fm.height() - room.height()};
  }
  if (const auto* c = qobject_cast<const QCheckBox*>(&w)) {
    const QString text = WithoutMnemonic(c->text());
    if (text.isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(c);
    option.text = c->text();
    const QRect room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c);
    return {fm.horizontalAdvance(text) - room.width(), 0};
  }
  if (const auto* l = qobject_cast<const QLabel*>(&w)) {
    const QString text = l->text();
    if (text.isEmpty() || !l->pixmap().isNull()) return {};
    const QRect room = l->contentsRect();
    if (!l->wordWrap()) {
      const QSize need = fm.size(0, text);
      return {need.width() - room.width(), need.height() - room.height()};
    }
    static const QRegularExpression space(QStringLiteral("\\s+"));
    int widest = 0;
    for (const QString& word : text.split(space, Qt::SkipEmptyParts))
      widest = std::max(widest, fm.horizontalAdvance(word));
    return {widest - room.width(), l->heightForWidth(l->width()) - l->height()};
  }
  if (const auto* s = qobject_cast<const QSpinBox*>(&w)) {
    QStyleOptionSpinBox option;
    option.initFrom(s);
    option.subControls = QStyle::SC_SpinBoxEditField;
    option.frame = s->hasFrame();
    const QRect room =
        s->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, s);
    int widest = 0;
    for (int value : {s->minimum(), s->maximum()})
      widest = std::max(widest, fm.horizontalAdvance(s->prefix() + QString::number(value) +
                                                     s->suffix()));
    return {widest - room.width(), 0};
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
    const QString text = WithoutMnemonic(g->title()).trimmed();
    if (text.isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    return {2 * label.left() + fm.horizontalAdvance(text) - g->width(), 0};
  }
  return {};
}

bool Fits(const QWidget& w) {
  const QSize s = Shortfall(w);
  return s.width() <= 0 && s.height() <= 0;
}

// The room the window leaves free beside and below `r`: up to the nearest shown control
// that stands in the way, the inside of a group box that holds it, or the window's edge.
struct FreeRoom {
  int left, right, below;
};
FreeRoom FreeAround(const QWidget& w, const QRect& r) {
  const QWidget* window = w.parentWidget();
  FreeRoom free{r.left() - Gap, window->width() - Gap - 1 - r.right(),
                window->height() - Gap - 1 - r.bottom()};
  for (const QWidget* other : window->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == &w || other->isHidden() || other->isWindow()) continue;
    const QRect o = other->geometry();
    if (qobject_cast<const QGroupBox*>(other) && o.contains(r)) {
      // Its frame and title hold the controls inside it.
      free.left = std::min(free.left, r.left() - o.left() - 2 * Gap);
      free.right = std::min(free.right, o.right() - 2 * Gap - r.right());
      free.below = std::min(free.below, o.bottom() - 2 * Gap - r.bottom());
      continue;
    }
    const bool besideRows = o.top() <= r.bottom() && o.bottom() >= r.top();
    const bool besideColumns = o.left() <= r.right() && o.right() >= r.left();
    if (besideRows && o.left() > r.right())
      free.right = std::min(free.right, o.left() - Gap - 1 - r.right());
    if (besideRows && o.right() < r.left())
      free.left = std::min(free.left, r.left() - Gap - 1 - o.right());
    if (besideColumns && o.top() > r.bottom())
      free.below = std::min(free.below, o.top() - Gap - 1 - r.bottom());
  }
  return {std::max(free.left, 0), std::max(free.right, 0), std::max(free.below, 0)};
}

bool CentredLabel(const QWidget& w) {
  const auto* l = qobject_cast<const QLabel*>(&w);
  return l && (l->alignment() & Qt::AlignHCenter);
}

}  // namespace

void FitControlText(QWidget& w) {
  if (!w.parentWidget()) return;
  // The place and font the control was given: the current ones, unless they are the ones
  // an earlier fitting made.
  const QVariant fittedRect = w.property(FittedRect), fittedFont = w.property(FittedFont);
  const QRect given = fittedRect.isValid() && fittedRect.toRect() == w.geometry()
                          ? w.property(GivenRect).toRect()
                          : w.geometry();
  const QFont givenFont = fittedFont.isValid() && fittedFont.value<QFont>() == w.font()
                              ? w.property(GivenFont).value<QFont>()
                              : w.font();
  w.setGeometry(given);
  w.setFont(givenFont);
  w.setProperty(GivenRect, given);
  w.setProperty(GivenFont, QVariant::fromValue(givenFont));

  if (!Fits(w)) {
    QRect r = given;
    const FreeRoom free = FreeAround(w, r);
    const int wider = Shortfall(w).width();
    if (wider > 0) {
      if (CentredLabel(w)) {
        // Half each way, and what one side lacks from the other.
        int left = (wider + 1) / 2, right = wider - left;
        if (right > free.right) {
          left += right - free.right;
          right = free.right;
        }
        if (left > free.left) {
          right = std::min(free.right, right + left - free.left);
          left = free.left;
        }
        r.adjust(-left, 0, right, 0);
      } else {
        r.setRight(r.right() + std::min(free.right, wider));
      }
      w.setGeometry(r);
    }
    const auto* label = qobject_cast<const QLabel*>(&w);
    if (Shortfall(w).height() > 0 && label && label->wordWrap()) {
      // A wrapped text keeps to fewer lines when the room beside it allows, else it goes on
      // below: the narrowest width within reach that holds it, or all the room there is.
      const QRect before = r;
      const int reach = FreeAround(w, r).right;
      int lo = r.width(), hi = r.width() + reach;
      if (label->heightForWidth(hi) <= r.height()) {
        while (lo < hi) {
          const int mid = (lo + hi) / 2;
          if (label->heightForWidth(mid) <= r.height()) hi = mid;
          else lo = mid + 1;
        }
        r.setWidth(hi);
      } else {
        r = before;
        r.setBottom(r.bottom() + std::min(FreeAround(w, r).below, Shortfall(w).height()));
      }
      w.setGeometry(r);
    }
    QFont font = w.font();
    int pixels = QFontInfo(font).pixelSize();
    while (!Fits(w) && pixels > SmallestFont) {
      font.setPixelSize(--pixels);
      w.setFont(font);
    }
  }
  w.setProperty(FittedRect, w.geometry());
  w.setProperty(FittedFont, QVariant::fromValue(w.font()));
}

void FitControlTexts(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!control->isWindow()) FitControlText(*control);
}

}  // namespace qb
