// Dialog layouts: what every layout the program opens must do, and dialog units to pixels.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QFontInfo>
#include <QLabel>
#include <cmath>
#include <set>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Fonts.h"
#include "resources/ResourceNames.h"

namespace qb {
namespace {

// The dialogs the program opens, and those of them laid out in dialog units (the others
// are full-screen pages that place their controls at run time).
constexpr int kOpened[] = {AboutTemplate, SettingsTemplate, StartTemplate, TipTemplate,
                           ProgressTemplate};
constexpr int kLaidOut[] = {AboutTemplate, SettingsTemplate, TipTemplate};

bool Hidden(const DialogControl& c) { return c.styles.contains("hidden"); }

TEST(DialogTemplates, EveryDialogTheProgramOpensIsThereWithAFontThatResolves) {
  for (int id : kOpened) {
    const DialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    EXPECT_EQ(t->id, id);
    EXPECT_GT(t->width, 0) << id;
    EXPECT_GT(t->height, 0) << id;
    EXPECT_GT(t->fontPoints, 0) << id;
    EXPECT_FALSE(QFontInfo(DialogTemplateFont(*t)).family().isEmpty()) << id;
    EXPECT_FALSE(t->controls.empty()) << id;
  }
  for (int id : {0, 101, 138, 712}) EXPECT_EQ(FindDialogTemplate(id), nullptr) << id;
}

// A control is found by its id, and Enter has one default button to press.
TEST(DialogTemplates, IdsAreUniqueAndThereIsAtMostOneDefaultButton) {
  for (int id : kOpened) {
    const DialogTemplate& t = *FindDialogTemplate(id);
    std::set<int> ids;
    int defaults = 0;
    for (const DialogControl& c : t.controls) {
      if (c.id != NoControlId) {
        EXPECT_TRUE(ids.insert(c.id).second) << id << ": control " << c.id << " twice";
        EXPECT_EQ(t.control(c.id), &c) << id << ": " << c.id;
      }
      defaults += c.kind == "defbutton";
    }
    EXPECT_LE(defaults, 1) << id;
  }
}

// Laid out in units, every control lies inside its dialog, and no two shown controls cover
// each other, but for a group box around those it groups.
TEST(DialogTemplates, LaidOutControlsLieInsideTheirDialogAndApart) {
  for (int id : kLaidOut) {
    const DialogTemplate& t = *FindDialogTemplate(id);
    const QRect dialog(0, 0, t.width, t.height);
    std::vector<const DialogControl*> shown;
    for (const DialogControl& c : t.controls) {
      const QRect r(c.x, c.y, c.width, c.height);
      EXPECT_FALSE(r.isEmpty()) << id << ": " << c.text.toStdString();
      EXPECT_TRUE(dialog.contains(r)) << id << ": " << c.text.toStdString();
      if (!Hidden(c)) shown.push_back(&c);
    }
    for (size_t a = 0; a < shown.size(); ++a) {
      for (size_t b = a + 1; b < shown.size(); ++b) {
        const QRect ra(shown[a]->x, shown[a]->y, shown[a]->width, shown[a]->height);
        const QRect rb(shown[b]->x, shown[b]->y, shown[b]->width, shown[b]->height);
        if (!ra.intersects(rb)) continue;
        const bool grouped = (shown[a]->kind == "groupbox" && ra.contains(rb)) ||
                             (shown[b]->kind == "groupbox" && rb.contains(ra));
        EXPECT_TRUE(grouped) << id << ": \"" << shown[a]->text.toStdString() << "\" and \""
                             << shown[b]->text.toStdString() << "\" overlap";
      }
    }
  }
}

// The base units measured the way the conversion defines them, from the template's
// face at its point size on a 96 dpi screen: the average letter width, and the cell
// that holds the font's whole ascent and descent.
QSize BaseUnits(const char* face, int points) {
  // Has to come before the measuring, so that an old face name such as MS Sans Serif is measured
  // in its substitute.
  InstallFontSubstitutions();
  QFont font(face);
  // Points to pixels at 96 dpi, rounded to the nearest by adding half of 72: for 8 points, (768 +
  // 36) / 72 = 11, where plain division would give 10.
  font.setPixelSize((points * 96 + 36) / 72);
  const QFontMetricsF fm(font);
  const int advance =
      qRound(fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Adding 26, half of the 52 letters, rounds the average width: an advance of 300 gives 326 / 52
  // = 6. Ascent and descent are rounded up separately, so 10.3 and 2.4 make 11 + 3 = 14. Taking
  // off 0.01 first keeps a tiny excess such as 10.003 from adding a whole pixel.
  return QSize((advance + 26) / 52, int(std::ceil(fm.ascent() - 0.01) + std::ceil(fm.descent() - 0.01)));
}

TEST(DialogUnits, ScaleByTheFontsAverageWidthAndHeight) {
  const DialogTemplate& about = *FindDialogTemplate(AboutTemplate);
  const QSize base = BaseUnits("MS Sans Serif", 8);
  // An 8 point sans serif on a 96 dpi screen: about 6 by 13 pixels.
  EXPECT_GE(base.width(), 5);
  EXPECT_LE(base.width(), 7);
  EXPECT_GE(base.height(), 12);
  EXPECT_LE(base.height(), 14);
  // Four units across and eight down are one average character.
  EXPECT_EQ(DialogUnitsToPixels(about, 4, 8, 8, 16),
            QRect(base.width(), base.height(), 2 * base.width(), 2 * base.height()));
  // Products before the division: 201 units is 201 * w / 4, not 50 * w.
  const DialogControl& ok = *about.control(1);
  EXPECT_EQ(ControlRectInPixels(about, ok),
            QRect(201 * base.width() / 4, 7 * base.height() / 8, 50 * base.width() / 4,
                  14 * base.height() / 8));
  EXPECT_EQ(DialogSizeInPixels(about), QSize(258 * base.width() / 4, 126 * base.height() / 8));
}

TEST(DialogUnits, TheAboutBoxParagraphsFitTheirBoxes) {
  const DialogTemplate& about = *FindDialogTemplate(AboutTemplate);
  const QFont font = DialogTemplateFont(about);
  EXPECT_EQ(QFontInfo(font).family(), QString("Liberation Sans"));
  EXPECT_EQ(font.pixelSize(), 11);  // 8 points at 96 dpi
  for (const DialogControl& c : about.controls) {
    if (c.kind != "static") continue;
    QLabel label(c.text);
    label.setFont(font);
    label.setWordWrap(c.styles.contains("wordbreak"));
    const QRect box = ControlRectInPixels(about, c);
    const int needed = label.wordWrap() ? label.heightForWidth(box.width())
                                        : label.sizeHint().height();
    EXPECT_LE(needed, box.height() + 1) << c.text.toStdString();
    if (!label.wordWrap()) {
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(c.text), box.width()) << c.text.toStdString();
    }
  }
}

// Every one-line text of the program settings fits its control in the dialog's font, the
// room a check box's box or a button's frame takes left over.
TEST(DialogUnits, TheSettingsTextsFitTheirControls) {
  const DialogTemplate& settings = *FindDialogTemplate(SettingsTemplate);
  const QFontMetrics fm(DialogTemplateFont(settings));
  for (const DialogControl& c : settings.controls) {
    const bool oneLine = c.height <= 14 && c.kind != "edit" && c.kind != "spinbox";
    if (!oneLine || c.text.isEmpty()) continue;
    const int room = ControlRectInPixels(settings, c).width();
    const int frame = c.kind == "checkbox" ? 20 : c.kind.endsWith("button") ? 8 : 0;
    EXPECT_LE(fm.horizontalAdvance(c.text) + frame, room) << c.text.toStdString();
  }
}

TEST(DialogUnits, FollowEachDialogsOwnFont) {
  const DialogTemplate& settings = *FindDialogTemplate(SettingsTemplate);
  const QSize mono = BaseUnits("Courier New", 8);
  EXPECT_EQ(DialogSizeInPixels(settings), QSize(441 * mono.width() / 4, 309 * mono.height() / 8));
  EXPECT_NE(mono, BaseUnits("MS Sans Serif", 8));
}

}  // namespace
}  // namespace qb
