// Dialog layouts: every template with its controls as laid out, and dialog units to pixels.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QFontInfo>
#include <QLabel>
#include <cmath>

#include "platform/DialogTemplate.h"
#include "platform/Fonts.h"

namespace qb {
namespace {

struct DialogCase {
  int id;
  const char* title;
  const char* font;
  int points;
  int width, height;  // 0: not laid out in units, any size will do
};

constexpr DialogCase kDialogs[] = {
    {100, "About Quillbee", "MS Sans Serif", 8, 258, 126},
    {102, "", "MS Sans Serif", 8, 322, 202},
    {130, "", "MS Sans Serif", 8, 0, 0},
    {131, "Program Settings", "Courier New", 8, 441, 309},
    {132, "", "MS Sans Serif", 8, 0, 0},
    {139, "", "MS Sans Serif", 8, 267, 177},
    {711, "", "MS Sans Serif", 8, 0, 0},
    {1056, "", "MS Sans Serif", 8, 0, 0},
};

TEST(DialogTemplates, EachDialogHasItsSizeAndFont) {
  for (const DialogCase& c : kDialogs) {
    const DialogTemplate* t = FindDialogTemplate(c.id);
    ASSERT_NE(t, nullptr) << c.id;
    EXPECT_EQ(t->id, c.id);
    EXPECT_EQ(t->title, QString(c.title)) << c.id;
    EXPECT_EQ(t->fontFace, QString(c.font)) << c.id;
    EXPECT_EQ(t->fontPoints, c.points) << c.id;
    if (c.width) {
      EXPECT_EQ(t->width, c.width) << c.id;
      EXPECT_EQ(t->height, c.height) << c.id;
    } else {
      EXPECT_GT(t->width, 0) << c.id;
      EXPECT_GT(t->height, 0) << c.id;
    }
  }
  EXPECT_TRUE(FindDialogTemplate(1056)->controls.empty());
  for (int id : {0, 101, 138, 712, 1055}) EXPECT_EQ(FindDialogTemplate(id), nullptr) << id;
}

struct ControlCase {
  int dialog;
  int id;            // NoControlId: found by its text
  const char* kind;
  const char* text;
  int x, y, width, height;  // x < 0: placed at run time, any place will do
  const char* style;        // one style it must have, or ""
};

constexpr ControlCase kControls[] = {
    {100, NoControlId, "icon", "128", 11, 13, 20, 20, ""},
    {100, NoControlId, "static", "Quillbee Version 2.0", 40, 10, 119, 8, "noprefix"},
    {100, 1, "defbutton", "OK", 201, 7, 50, 14, ""},
    {100, NoControlId, "static",
     "A special thanks to all the kids, parents and teachers that have given feedback to help "
     "make this a better product! Thank you for your time. Quillbee is better than ever and we "
     "hope you continue to enjoy and benefit from the game.",
     7, 85, 244, 33, ""},
    {102, 4014, "edit", "", 24, 30, 40, 14, "digits"},
    {102, 2, "button", "Button1", 210, 168, 17, 11, "hidden"},
    {102, 1016, "button", "Button1", 30, 181, 50, 14, "hidden"},
    {130, 1, "defbutton", "Done", -1, 0, 0, 0, ""},
    {131, 1, "defbutton", "Done", 384, 290, 50, 14, ""},
    {131, NoControlId, "static",
     "Select which rewards you are willing to offer for round completion. A round consists of "
     "25 flash cards and some review questions.  You may customize the reward descriptions "
     "below.",
     7, 9, 267, 34, "border"},
    {131, 4007, "listbox", "", 9, 46, 131, 142, "ownerdrawfixed"},
    {131, 4013, "frame", "", 146, 47, 128, 128, "black"},
    {131, NoControlId, "static", "You win... (describe the reward)", 143, 178, 141, 8, ""},
    {131, 4014, "edit", "", 153, 190, 114, 14, "noautohscroll"},
    {131, 4006, "checkbox", "Offer this reward ?", 29, 194, 99, 10, "auto"},
    {131, NoControlId, "groupbox", "Sound and Music Settings ", 18, 217, 167, 26, ""},
    {131, 1002, "checkbox", "Play Sounds", 30, 229, 73, 10, "auto"},
    {131, 1001, "checkbox", "Play Music", 107, 229, 50, 10, "auto"},
    {131, NoControlId, "groupbox", "Players", 292, 7, 142, 187, ""},
    {131, 4021, "listbox", "", 299, 18, 128, 50, "vscroll"},
    {131, 4022, "static", "Name:", 299, 74, 24, 8, ""},
    {131, 4023, "edit", "", 325, 72, 102, 14, "border"},
    {131, 4024, "button", "Add", 299, 90, 40, 14, ""},
    {131, 4025, "button", "Rename", 343, 90, 40, 14, ""},
    {131, 4026, "button", "Remove...", 387, 90, 40, 14, ""},
    {131, 4034, "static", "Practice plan:", 299, 110, 128, 8, ""},
    {131, 4035, "combobox", "", 299, 120, 128, 14, "tabstop"},
    {131, 4036, "static", "", 299, 136, 128, 24, "wordbreak"},
    {131, 4027, "static", "", 299, 162, 128, 28, ""},
    {131, NoControlId, "groupbox", "Parent's PIN", 292, 196, 142, 44, ""},
    {131, 4028, "static", "", 299, 210, 128, 8, ""},
    {131, 4029, "button", "Set PIN...", 299, 221, 62, 14, ""},
    {131, 4030, "button", "Remove PIN", 365, 221, 62, 14, ""},
    {131, 4031, "static", "Answer speed for fluent facts:", 292, 246, 142, 8, ""},
    {131, 4032, "spinbox", "", 292, 256, 60, 14, "tabstop"},
    {131, 4033, "checkbox", "Read questions aloud", 292, 275, 142, 10, "auto"},
    {132, 1, "defbutton", "Play Game", -1, 0, 0, 0, "hidden"},
    {132, 1013, "button", "Settings", -1, 0, 0, 0, "hidden"},
    {139, 1, "defbutton", "OK", 45, 153, 175, 17, ""},
    {711, 1, "defbutton", "Done", -1, 0, 0, 0, ""},
    {711, 1000, "button", "Program Settings", -1, 0, 0, 0, ""},
    {711, 1015, "button", "About...", -1, 0, 0, 0, ""},
};

const DialogControl* Find(const DialogTemplate& t, const ControlCase& c) {
  if (c.id != NoControlId) return t.control(c.id);
  for (const DialogControl& control : t.controls)
    if (control.text == QString::fromUtf8(c.text)) return &control;
  return nullptr;
}

TEST(DialogTemplates, ControlsHaveTheirIdsTextsAndPlaces) {
  for (const ControlCase& c : kControls) {
    const DialogTemplate* t = FindDialogTemplate(c.dialog);
    ASSERT_NE(t, nullptr);
    const DialogControl* control = Find(*t, c);
    ASSERT_NE(control, nullptr) << c.dialog << ": " << c.id << " " << c.text;
    const std::string what = std::to_string(c.dialog) + ": " + c.text;
    EXPECT_EQ(control->kind, QString(c.kind)) << what;
    EXPECT_EQ(control->text, QString::fromUtf8(c.text)) << what;
    if (c.x >= 0) {
      EXPECT_EQ(QRect(control->x, control->y, control->width, control->height),
                QRect(c.x, c.y, c.width, c.height))
          << what;
    } else {
      EXPECT_GT(control->width, 0) << what;
      EXPECT_GT(control->height, 0) << what;
    }
    if (*c.style) {
      EXPECT_TRUE(control->styles.contains(c.style)) << what << " lacks " << c.style;
    }
  }
  // Only the controls listed exist, apart from the About box's notice and credits.
  auto count = [](int id) { return FindDialogTemplate(id)->controls.size(); };
  EXPECT_EQ(count(100), 6u);
  EXPECT_EQ(count(102), 3u);
  EXPECT_EQ(count(130), 1u);
  EXPECT_EQ(count(131), 28u);
  EXPECT_EQ(count(132), 2u);
  EXPECT_EQ(count(139), 1u);
  EXPECT_EQ(count(711), 3u);
}

// The base units measured the way the conversion defines them, from the template's
// face at its point size on a 96 dpi screen: the average letter width, and the cell
// that holds the font's whole ascent and descent.
QSize BaseUnits(const char* face, int points) {
  InstallFontSubstitutions();
  QFont font(face);
  font.setPixelSize((points * 96 + 36) / 72);
  const QFontMetricsF fm(font);
  const int advance =
      qRound(fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return QSize((advance + 26) / 52, int(std::ceil(fm.ascent() - 0.01) + std::ceil(fm.descent() - 0.01)));
}

TEST(DialogUnits, ScaleByTheFontsAverageWidthAndHeight) {
  const DialogTemplate& about = *FindDialogTemplate(100);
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
  const DialogTemplate& about = *FindDialogTemplate(100);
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
  const DialogTemplate& settings = *FindDialogTemplate(131);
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
  const DialogTemplate& settings = *FindDialogTemplate(131);
  const QSize mono = BaseUnits("Courier New", 8);
  EXPECT_EQ(DialogSizeInPixels(settings), QSize(441 * mono.width() / 4, 309 * mono.height() / 8));
  EXPECT_NE(mono, BaseUnits("MS Sans Serif", 8));
}

}  // namespace
}  // namespace qb
