// Room for a control's text: a control whose text does not fit it (a translation longer than the English) takes the room its window leaves free beside or below it, and only then a smaller font.
#pragma once

class QWidget;

namespace qb {

// Fits the text of a push button, check box, label, spin box (its widest value) or group box
// (its title) into the control. A control whose text fits is left exactly as it is. One that
// is too narrow grows to the right (a centred label both ways) as far as the free room goes:
// up to the next shown control beside it, the group box it lies in or its window's edge; a
// word-wrapping label too short grows down in the same way. Only a text that still does not
// fit gets a smaller font, just small enough. Called again after the text, the place or the
// font changed, it starts from the place and font the control was given, not the fitted ones.
void FitControlText(QWidget& control);

// FitControlText for every child control of `window`, in the order they were made.
void FitControlTexts(QWidget& window);

}  // namespace qb
