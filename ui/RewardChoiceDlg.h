// The reward choice: a full-screen page of picture buttons, one per offered reward.
#pragma once
#include <vector>

#include "core/Grid.h"
#include "ui/FullScreenPage.h"

namespace qb {

class BitmapButton;
class CGameDlg;

inline constexpr int ChoiceIdBase = 5100;  // the control id of the k-th picture is 5100 + k

// Where the k-th shown reward's cell, button and face lie on a screen of w x h.
struct ChoiceLayout {
  Rect cell, button, face, description;
};
ChoiceLayout ChoiceLayoutFor(int k, int32_t width, int32_t height);

// Only a choice ends the page: a click on a picture, or Enter or Space on the one the
// focus frame is on (the arrows move it); Escape, and Enter with no picture framed, and
// the close request do nothing.
class CRewardChoiceDlg : public FullScreenPage {
  Q_OBJECT

 public:
  explicit CRewardChoiceDlg(CGameDlg* game);

  // The rewards shown, in order: the offered ones, or all twelve when none is offered.
  const std::vector<int>& shownRewards() const { return shown_; }
  int offeredCount() const { return static_cast<int>(shown_.size()); }
  BitmapButton* choiceButton(int k) const;

  // A click on the k-th picture: ends the dialog with that reward's index. Returns
  // false when there is no k-th picture.
  bool OnChoice(int k);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the focus frame on the k-th picture, when there is one.
  void FrameChoice(int k);

  CGameDlg* game_;
  std::vector<int> shown_;
  std::vector<BitmapButton*> buttons_;
};

}  // namespace qb
