// The reward won page: the background, the reward just earned, "you win ... !" and Done.
#pragma once
#include <QImage>
#include <QString>

#include "core/Grid.h"
#include "ui/FullScreenPage.h"

class QPushButton;

namespace qb {

class CGameDlg;

struct RewardWonLayout {
  Rect picture, text, done;
};
RewardWonLayout RewardWonLayoutFor(int32_t width, int32_t height);
// The background picture's "Congratulations!" as it is stretched over the screen: the
// band across its top that holds the lettering and its sparkles.
Rect RewardWonTitleRect(int32_t width, int32_t height);

class CRewardWonDlg : public FullScreenPage {
  Q_OBJECT

 public:
  explicit CRewardWonDlg(CGameDlg* game);

  QPushButton* doneButton() const { return done_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CGameDlg* game_;
  QPushButton* done_ = nullptr;
  QImage page_;  // the whole page as last painted
};

// The page's sentence: "you win " and the description of the reward just earned, then " !".
QString RewardWonText(const CGameDlg& game);

// Paints the whole page onto a surface of width x height.
void PaintRewardWon(QPainter& painter, const CGameDlg& game, int32_t width, int32_t height);

}  // namespace qb
