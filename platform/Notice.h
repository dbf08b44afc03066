// A label whose new texts a screen reader reads as they appear: a notification that shows itself anew with each text.
#pragma once
#include <QString>

class QLabel;

namespace qb {

// From now on `label` is a notification to a screen reader: named by its text, and hidden
// and shown again with each new text, which is the news a reader speaks (Orca 43 reads a
// notification as it comes on screen; a label's changed text it does not read).
void MakeNotice(QLabel& label);
// Puts `text` in a notice; an empty text hides it.
void SetNoticeText(QLabel& label, const QString& text);

}  // namespace qb
