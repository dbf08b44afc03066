// The reward choice page: laid out on a 4 x 3 grid, a click on a picture (or Enter on the framed one) ends it with that reward.
#include "ui/RewardChoiceDlg.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "core/SettingsRecord.h"
#include "platform/BitmapButton.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "ui/GameDlg.h"

namespace qb {

namespace {
// The rewards stand in a grid of four columns.
constexpr int RewardColumns = 4;
constexpr int RewardRows = (RewardCount + RewardColumns - 1) / RewardColumns;

// The line at the top of the page, painted and named.
QString PromptText() {
  return CRewardChoiceDlg::tr("Click the mouse on the reward you want to earn...");
}
}  // namespace

ChoiceLayout ChoiceLayoutFor(int k, int32_t width, int32_t height) {
  const int32_t u = GridUnit(height);
  ChoiceLayout l;
  GridCell(width, RewardColumns, k % RewardColumns, l.cell.left, l.cell.right, 0);
  GridCell(height, RewardRows, k / RewardColumns, l.cell.top, l.cell.bottom, 0);
  l.button = Inflate(l.cell, -2 * u);
  l.face = Inflate(l.button, -u);
  const int32_t down = l.cell.height() - u;
  l.description = {l.cell.left - 2 * u, l.cell.top + down, l.cell.right + 2 * u,
                   l.cell.bottom + down};
  return l;
}

CRewardChoiceDlg::CRewardChoiceDlg(CGameDlg* game)
    : FullScreenPage(game, PageStyle{.onlyClickEnds = true}), game_(game) {
  for (int i = 0; i < RewardCount; ++i) {
    if (game->records().settings.offerReward[i] != 0) shown_.push_back(i);
  }
  // With nothing offered a child would be stuck on an empty page: offer everything.
  if (shown_.empty()) {
    for (int i = 0; i < RewardCount; ++i) shown_.push_back(i);
  }
  for (int k = 0; k < offeredCount(); ++k) {
    const ChoiceLayout l = ChoiceLayoutFor(k, screenWidth(), screenHeight());
    auto* button = new BitmapButton(ChoiceIdBase + k, this);
    button->setGeometry(ToQRect(l.button));
    const QSize size(std::max(l.face.width(), 1), std::max(l.face.height(), 1));
    QImage face = MakeScaledImage(size, devicePixelRatioF());
    face.fill(QColor(192, 192, 192));
    QPainter painter(&face);
    DrawBitmap(painter, {0, 0, size.width(), size.height()}, FirstRewardBitmap + shown_[k]);
    painter.end();
    button->setFace(face);
    // What the frame is on is what Enter chooses, so it shows from the start.
    button->setFocusFrameAlways(true);
    button->setAccessibleName(QString::fromLatin1(
        RewardDescriptionText(game->records().settings, shown_[k]).c_str()));
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, k] { OnChoice(k); });
    buttons_.push_back(button);
  }
  setAccessibleName(PromptText());
  // The painted prompt speaks of the mouse; a keyboard user hears the keys.
  setAccessibleDescription(tr("Choose a reward with the arrow keys, then press Enter."));
}

void CRewardChoiceDlg::FrameChoice(int k) {
  if (BitmapButton* button = choiceButton(k)) button->setFocus(Qt::TabFocusReason);
}

bool CRewardChoiceDlg::eventFilter(QObject* watched, QEvent* event) {
  const auto at = std::find(buttons_.begin(), buttons_.end(), watched);
  if (at == buttons_.end() || event->type() != QEvent::KeyPress)
    return FullScreenPage::eventFilter(watched, event);
  // The arrows move on the page's grid of four columns, in reading order across rows;
  // Space presses the framed picture as on any button.
  const int k = static_cast<int>(at - buttons_.begin());
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
      FrameChoice(k - 1);
      return true;
    case Qt::Key_Right:
      FrameChoice(k + 1);
      return true;
    case Qt::Key_Up:
      FrameChoice(k - 4);
      return true;
    case Qt::Key_Down:
      FrameChoice(k + 4);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OnChoice(k);
      return true;
    default:
      return FullScreenPage::eventFilter(watched, event);
  }
}

BitmapButton* CRewardChoiceDlg::choiceButton(int k) const {
  return k >= 0 && k < static_cast<int>(buttons_.size()) ? buttons_[k] : nullptr;
}

bool CRewardChoiceDlg::OnChoice(int k) {
  if (k < 0 || k >= offeredCount()) return false;
  done(shown_[k]);
  return true;
}

void CRewardChoiceDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PrepareExactPainter(painter);
  const int32_t u = GridUnit(screenHeight());
  const QFont prompt = CreateGameFont(QStringLiteral("Times New Roman"), 3 * u);
  const QFont description = CreateGameFont(QStringLiteral("Times New Roman"), 2 * u);
  TextOut(painter, 2 * GridUnit(screenWidth()), u,
          PromptText(), prompt);
  for (int k = 0; k < offeredCount(); ++k) {
    const ChoiceLayout l = ChoiceLayoutFor(k, screenWidth(), screenHeight());
    DrawTextInRect(painter, l.description,
                   QString::fromLatin1(
                       RewardDescriptionText(game_->records().settings, shown_[k]).c_str()),
                   description, Qt::black, true, false);
  }
}

}  // namespace qb
