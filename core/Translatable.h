// Marks a text of the core as one the Qt side shows translated, while the core stays plain C++.
#pragma once

// lupdate finds every QT_TRANSLATE_NOOP("Context", "text") by its name and lists the text for
// translation in that context; here it is nothing but the text, so the core's tables stay
// constant data. The Qt code that shows such a text looks it up with
// QCoreApplication::translate("Context", text). Qt's own definition is the same, so a Qt
// header included before or after this one agrees with it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same for a text with a count, which each language writes in its own plural forms: the
// Qt code looks it up with QCoreApplication::translate("Context", text, nullptr, count).
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
