// Makes a template's controls as Qt widgets at the places its dialog units give.
#include "ui/TemplateControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "platform/Resources.h"
#include "ui/TextRoom.h"

namespace qb {
namespace {

// Static icons take the icon's own size, whatever the template says.
constexpr int kIconSize = 32;

// A template's text in the player's language. The layouts are plain data, built once before
// any translation is installed, so the texts are looked up when the widgets are made; the
// layout marks each translatable text with QT_TRANSLATE_NOOP in this context.
QString Translated(const QString& text) {
  if (text.isEmpty()) return text;
  return QCoreApplication::translate("DialogTemplate", text.toUtf8().constData());
}

QWidget* MakeControl(QWidget& parent, const DialogControl& c) {
  const bool border = c.styles.contains(QStringLiteral("border"));
  if (c.kind == QLatin1String("button") || c.kind == QLatin1String("defbutton")) {
    auto* b = new QPushButton(Translated(c.text), &parent);
    b->setDefault(c.kind == QLatin1String("defbutton"));
    b->setAutoDefault(false);
    return b;
  }
  if (c.kind == QLatin1String("static")) {
    auto* l = new QLabel(Translated(c.text), &parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    if (border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
  }
  if (c.kind == QLatin1String("edit")) {
    auto* e = new QLineEdit(c.text, &parent);
    e->setFrame(border);
    return e;
  }
  if (c.kind == QLatin1String("checkbox")) return new QCheckBox(Translated(c.text), &parent);
  if (c.kind == QLatin1String("listbox")) {
    auto* l = new QListWidget(&parent);
    l->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    // A list's scroll bar shows only when its rows do not all fit.
    l->setVerticalScrollBarPolicy(c.styles.contains(QStringLiteral("vscroll"))
                                      ? Qt::ScrollBarAsNeeded
                                      : Qt::ScrollBarAlwaysOff);
    return l;
  }
  if (c.kind == QLatin1String("spinbox")) return new QSpinBox(&parent);
  if (c.kind == QLatin1String("combobox")) return new QComboBox(&parent);
  if (c.kind == QLatin1String("groupbox")) return new QGroupBox(Translated(c.text), &parent);
  if (c.kind == QLatin1String("frame")) {
    auto* f = new QFrame(&parent);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setLineWidth(1);
    return f;
  }
  if (c.kind == QLatin1String("icon")) {
    auto* l = new QLabel(&parent);
    const QIcon icon = LoadIcon(c.text.toInt());
    if (!icon.isNull()) l->setPixmap(icon.pixmap(kIconSize, kIconSize));
    return l;
  }
  return nullptr;
}

}  // namespace

TemplateControls BuildTemplateControls(QWidget& dialog, const DialogTemplate& t) {
  dialog.setFont(DialogTemplateFont(t));
  dialog.setFixedSize(DialogSizeInPixels(t));
  if (!t.title.isEmpty()) dialog.setWindowTitle(Translated(t.title));
  TemplateControls made;
  for (const DialogControl& c : t.controls) {
    QWidget* w = MakeControl(dialog, c);
    if (!w) continue;
    QRect r = ControlRectInPixels(t, c);
    if (c.kind == QLatin1String("icon")) r.setSize(QSize(kIconSize, kIconSize));
    w->setGeometry(r);
    if (c.styles.contains(QStringLiteral("hidden"))) w->hide();
    if (c.id != NoControlId) {
      w->setObjectName(QStringLiteral("control%1").arg(c.id));
      made.byId.emplace(c.id, w);
    }
  }
  // A translation longer than the layout's English takes the room the layout leaves free.
  FitControlTexts(dialog);
  return made;
}

}  // namespace qb
