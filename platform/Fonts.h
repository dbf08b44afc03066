// Fonts by the face names the screens ask for, mapped to installed faces and sized by cell height.
#pragma once
#include <QFont>
#include <QSize>
#include <QString>

namespace qb {

// The face names the screens use and the installed faces that stand in for them:
// "Times New Roman" -> Liberation Serif, "MS Sans Serif" -> Liberation Sans,
// "Courier New" -> Liberation Mono, "Kidprint" -> Andika. Called once at start-up;
// CreateGameFont calls it too, so tests need not.
void InstallFontSubstitutions();

// The font with the faces for the scripts the game's own faces lack (Arabic, Chinese) after
// its own: a letter missing from the first is taken from them, never drawn as a box.
QFont WithScriptFallbacks(QFont font);

// A font of `face` whose cell height (ascent + descent, as QFontMetrics::height()
// reports it) is `height` pixels, as close as the face allows. `weight` is 100..900
// (400 normal, 700 bold). Hinting and antialiasing are fixed so metrics repeat.
QFont CreateGameFont(const QString& face, int height, int weight = 400);

// CreateGameFont(face, height, weight), unless `text` would not fit `room` in it: each of its
// lines (apart by '\n') no wider than room.width() and, when room.height() is not 0, all of
// them one cell apart no taller than room.height(). Then the tallest smaller cell in which it
// fits (down to 1 pixel): a text longer than the screen was made for, as a translation may
// be, is set smaller rather than cut. A text that fits gets exactly the font asked for.
QFont CreateGameFontToFit(const QString& face, int height, int weight, const QString& text,
                          QSize room);

// The metrics the screens place text by, all in pixels.
struct TextMetrics {
  int height = 0;            // ascent + descent: the text cell
  int ascent = 0;            // cell top to base line
  int descent = 0;
  int internalLeading = 0;   // cell height less the em size: room for accents
  int externalLeading = 0;   // extra space between lines
};
TextMetrics MetricsOf(const QFont& font);

// Advance width of the text in the font, in pixels.
int TextWidth(const QFont& font, const QString& text);

}  // namespace qb
