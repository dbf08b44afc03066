// The look every window of the program shares: silver background, black text.
#pragma once

class QApplication;

namespace qb {

inline constexpr int DialogGrey = 192;   // the background, 192,192,192
inline constexpr int DisabledTextGrey = 96;  // disabled labels, and inactive Wayland title bars

// Sets the application palette once for the whole program.
void ApplyDialogColours(QApplication& app);

}  // namespace qb
