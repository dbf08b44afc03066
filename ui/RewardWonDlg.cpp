// The reward won page, laid out on the screen grid.
#include "ui/RewardWonDlg.h"

#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "core/SettingsRecord.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "resources/ResourceNames.h"
#include "ui/GameDlg.h"

namespace qb {

namespace {
}

Rect RewardWonTitleRect(int32_t width, int32_t height) {
  // The picture is 1024 x 768; its lettering and the sparkles round it end above row 224.
  return {0, 0, width, height * 224 / 768};
}

RewardWonLayout RewardWonLayoutFor(int32_t width, int32_t height) {
  RewardWonLayout l;
  int32_t unused = 0;
  GridCell(width, 3, 1, l.picture.left, l.picture.right, 0);
  GridCell(height, 10, 3, l.picture.top, unused, 0);
  l.picture.bottom = l.picture.top + (l.picture.right - l.picture.left);

  GridCell(width, 5, 1, l.text.left, unused, 0);
  GridCell(width, 5, 3, unused, l.text.right, 0);
  GridCell(height, 10, 7, l.text.top, l.text.bottom, 0);
  const int32_t down = l.text.height() / 2;
  l.text.top += down;
  l.text.bottom += down;

  GridCell(width, 6, 4, l.done.left, l.done.right, 0);
  GridCell(height, 10, 9, l.done.top, l.done.bottom, 0);
  const int32_t up = l.done.height() / 3;
  l.done.top -= up;
  l.done.bottom -= up;
  return l;
}

CRewardWonDlg::CRewardWonDlg(CGameDlg* game) : FullScreenPage(game, PageStyle{}), game_(game) {
  done_ = new QPushButton(tr("Done"), this);
  done_->setDefault(true);
  done_->setFont(CreateGameFont(QStringLiteral("MS Sans Serif"), 13));
  done_->setGeometry(ToQRect(RewardWonLayoutFor(screenWidth(), screenHeight()).done));
  connect(done_, &QPushButton::clicked, this, &QDialog::accept);
  // Enter presses Done as the default button, Space as the one with the focus.
  done_->setFocus(Qt::OtherFocusReason);
  setAccessibleName(RewardWonText(*game));
}

QString RewardWonText(const CGameDlg& game) {
  // The practice plan's puzzle: the rounds' block of roundIndex, or spaced practice's own.
  const int32_t rewardId = game.puzzle().rewardId;
  const int reward = rewardId - FirstRewardBitmap;
  const std::string description = reward >= 0 && reward < RewardCount
                                      ? RewardDescriptionText(game.records().settings, reward)
                                      : "";
  //: The reward won page: %1 is the reward's description, as the parent wrote it in the
  //: program settings ("a cookie").
  return CRewardWonDlg::tr("you win %1 !").arg(QString::fromLatin1(description.c_str()));
}

void PaintRewardWon(QPainter& painter, const CGameDlg& game, int32_t width, int32_t height) {
  PrepareExactPainter(painter);
  DrawBitmap(painter, {0, 0, width, height}, RewardWonBitmap);
  const QFont font = CreateGameFont(QStringLiteral("Kidprint"), height / 24, 700);
  const RewardWonLayout l = RewardWonLayoutFor(width, height);

  const int32_t rewardId = game.puzzle().rewardId;
  const int reward = rewardId - FirstRewardBitmap;
  const bool known = reward >= 0 && reward < RewardCount;
  if (known) DrawBitmap(painter, l.picture, rewardId);
  DrawTextInRect(painter, l.text, RewardWonText(game), font, Qt::black, true, true, Qt::white);
}

void CRewardWonDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The page does not change while it is shown: it is painted once, at the screen's
  // device pixels, and every later paint (a window passing over it, Done lighting up)
  // only shows it again, without rendering a screenful of background each time.
  const qreal scale = DeviceScale(painter);
  if (page_.isNull() || page_.devicePixelRatio() != scale) {
    page_ = MakeScaledImage(QSize(std::max(screenWidth(), 1), std::max(screenHeight(), 1)), scale);
    page_.fill(palette().color(QPalette::Window));
    QPainter pagePainter(&page_);
    PaintRewardWon(pagePainter, *game_, screenWidth(), screenHeight());
  }
  painter.drawImage(QPoint(0, 0), page_);
}

}  // namespace qb
