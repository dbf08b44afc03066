// The reward choice: a full-screen page of picture buttons, one per offered reward.
#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "core/Grid.h"

namespace qb {

class BitmapButton;
class CGameDlg;

inline constexpr int ChoiceIdBase = 5100;

// Where the k-th shown reward's cell, button and face lie on a screen of w x h.
struct ChoiceLayout {
  Rect cell, button, face, description;
};
ChoiceLayout ChoiceLayoutFor(int k, int32_t width, int32_t height);

class CRewardChoiceDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CRewardChoiceDlg(CGameDlg* game);

  // The rewards shown, in order: the offered ones, or all twelve when none is offered.
  const std::vector<int>& shownRewards() const { return shown_; }
  int offeredCount() const { return static_cast<int>(shown_.size()); }
  BitmapButton* choiceButton(int k) const;

  // A command from button id 5100 + k: ends the dialog with that reward's index.
  // Returns false for any other id.
  bool OnCommand(int id);

 public Q_SLOTS:
  void reject() override;  // Escape ends nothing: only a picture does

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  CGameDlg* game_;
  std::vector<int> shown_;
  std::vector<BitmapButton*> buttons_;
};

}  // namespace qb
