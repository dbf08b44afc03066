// Dialog templates from the layout data, and the conversion from dialog units to pixels.
#include "platform/DialogTemplate.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <map>
#include <utility>

#include "platform/Fonts.h"
#include "resources/dialogs/DialogTable.h"

namespace qb {
namespace {

QStringList Words(const char* text) {
  return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::vector<DialogTemplate> BuildTemplates() {
  std::vector<DialogTemplate> templates;
  for (const DialogData& d : DialogTable()) {
    DialogTemplate t;
    t.id = d.id;
    t.title = QString::fromUtf8(d.title);
    t.fontFace = QString::fromUtf8(d.fontFace);
    t.fontPoints = d.fontPoints;
    t.width = d.width;
    t.height = d.height;
    t.styles = Words(d.styles);
    for (const DialogControlData& c : d.controls) {
      DialogControl control;
      control.id = c.id;
      control.kind = QString::fromUtf8(c.kind);
      control.text = QString::fromUtf8(c.text);
      control.x = c.x;
      control.y = c.y;
      control.width = c.width;
      control.height = c.height;
      control.styles = Words(c.styles);
      t.controls.push_back(std::move(control));
    }
    templates.push_back(std::move(t));
  }
  return templates;
}

struct BaseUnits {
  int averageWidth;
  int height;
};

// The base units of a dialog font: its face at its point size on a 96 dpi screen.
BaseUnits BaseUnitsOf(const QString& face, int points) {
  static std::map<std::pair<QString, int>, BaseUnits> cache;
  const auto key = std::make_pair(face, points);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  DialogTemplate probe;
  probe.fontFace = face;
  probe.fontPoints = points;
  const QFontMetricsF fm(DialogTemplateFont(probe));
  const int advance = qRound(
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
  // The cell in whole pixels that holds the tallest ascender and the deepest descender.
  // Rounding ascent and descent each to the nearest pixel instead loses a pixel on the
  // small dialog fonts, and the wrapped paragraphs laid out for them no longer fit.
  const int cell = static_cast<int>(std::ceil(fm.ascent() - 0.01) + std::ceil(fm.descent() - 0.01));
  const BaseUnits units{(advance + 26) / 52, cell};
  cache.emplace(key, units);
  return units;
}

}  // namespace

const DialogControl* DialogTemplate::control(int controlId) const {
  for (const DialogControl& c : controls)
    if (c.id == controlId) return &c;
  return nullptr;
}

const DialogTemplate* FindDialogTemplate(int id) {
  static const std::vector<DialogTemplate> templates = BuildTemplates();
  for (const DialogTemplate& t : templates)
    if (t.id == id) return &t;
  return nullptr;
}

QFont DialogTemplateFont(const DialogTemplate& dialog) {
  InstallFontSubstitutions();
  QFont font = WithScriptFallbacks(QFont(dialog.fontFace));
  font.setPixelSize(std::max((dialog.fontPoints * 96 + 36) / 72, 1));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QRect DialogUnitsToPixels(const DialogTemplate& dialog, int x, int y, int width, int height) {
  const BaseUnits u = BaseUnitsOf(dialog.fontFace, dialog.fontPoints);
  return QRect(x * u.averageWidth / 4, y * u.height / 8, width * u.averageWidth / 4,
               height * u.height / 8);
}

QRect ControlRectInPixels(const DialogTemplate& dialog, const DialogControl& control) {
  return DialogUnitsToPixels(dialog, control.x, control.y, control.width, control.height);
}

QSize DialogSizeInPixels(const DialogTemplate& dialog) {
  return DialogUnitsToPixels(dialog, 0, 0, dialog.width, dialog.height).size();
}

}  // namespace qb
