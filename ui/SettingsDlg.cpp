// The program settings dialog: the owner-drawn reward list, the selected reward's picture, description and offer.
#include "ui/SettingsDlg.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "ui/TemplateControls.h"

namespace qb {
namespace {

inline constexpr int SettingsTemplate = 131;
inline constexpr int IdDone = 1;
inline constexpr int IdRewardList = 4007;
inline constexpr int IdPicture = 4013;
inline constexpr int IdDescription = 4014;
inline constexpr int IdOffer = 4006;
inline constexpr int IdPlaySounds = 1002;
inline constexpr int IdPlayMusic = 1001;
inline constexpr int CheckMarkNotOffered = 1054;
inline constexpr int CheckMarkOffered = 1055;
inline constexpr int RowHeight = 20;
inline constexpr int TextLeft = 26;
inline constexpr int CheckMarkSize = 16;

QString DescriptionOf(const SettingsRecord& settings, int i) {
  const std::string text = RewardDescriptionText(settings, i);
  return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// A dotted frame that inverts what lies under it, so it shows on any row colour.
void InvertDottedFrame(QImage& row) {
  const int w = row.width(), h = row.height();
  auto flip = [&](int x, int y) {
    row.setPixel(x, y, row.pixel(x, y) ^ 0x00FFFFFFu);
  };
  for (int x = 0; x < w; x += 2) {
    flip(x, 0);
    if (h > 1) flip(x, h - 1);
  }
  for (int y = 2; y < h - 1; y += 2) {
    flip(0, y);
    if (w > 1) flip(w - 1, y);
  }
}

// Draws each row from the settings record rather than from the list's own strings,
// so the row follows the description while it is being typed.
class RewardRowDelegate : public QAbstractItemDelegate {
 public:
  RewardRowDelegate(const CSettingsDlg& dialog, QObject* parent)
      : QAbstractItemDelegate(parent), dialog_(dialog) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), RowHeight);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int item = index.row();
    if (item < 0 || item >= RewardCount || option.rect.isEmpty()) return;
    // Composed off screen: the inversion of a selected row needs the pixels.
    QImage row(option.rect.size(), QImage::Format_RGB32);
    row.fill(option.palette.color(QPalette::Base));
    {
      QPainter p(&row);
      p.setFont(option.font);
      p.setPen(option.palette.color(QPalette::Text));
      const QFontMetrics fm(option.font);
      const int y = (row.height() - fm.height()) / 2;
      p.drawText(QPoint(TextLeft, y + fm.ascent()), DescriptionOf(dialog_.settings(), item));
    }
    if (option.state & QStyle::State_Selected) row.invertPixels();
    {
      QPainter p(&row);
      const QImage& mark = dialog_.checkMark(dialog_.settings().offerReward[item] != 0);
      if (!mark.isNull()) p.drawImage(QPoint(2, 2), mark, QRect(0, 0, CheckMarkSize, CheckMarkSize));
    }
    if (option.state & QStyle::State_HasFocus) InvertDottedFrame(row);
    painter->drawImage(option.rect.topLeft(), row);
  }

 private:
  const CSettingsDlg& dialog_;
};

}  // namespace

CSettingsDlg::CSettingsDlg(SettingsRecord& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  CentreOnScreen(*this);
  KeepFromMinimising(*this);
  setWindowTitle(QStringLiteral("Program Settings"));
  const DialogTemplate* t = FindDialogTemplate(SettingsTemplate);
  TemplateControls controls;
  if (t) controls = BuildTemplateControls(*this, *t);
  // Without its layout the dialog still works: every control exists, unplaced.
  rewardList_ = controls.getOrMake<QListWidget>(IdRewardList, this);
  offerBox_ = controls.getOrMake<QCheckBox>(IdOffer, this);
  descriptionEdit_ = controls.getOrMake<QLineEdit>(IdDescription, this);
  soundsBox_ = controls.getOrMake<QCheckBox>(IdPlaySounds, this);
  musicBox_ = controls.getOrMake<QCheckBox>(IdPlayMusic, this);
  doneButton_ = controls.getOrMake<QPushButton>(IdDone, this);
  pictureFrame_ = controls.getOrMake<QWidget>(IdPicture, this);

  checkMarks_[0] = LoadBitmap(CheckMarkNotOffered);
  checkMarks_[1] = LoadBitmap(CheckMarkOffered);

  rewardList_->setItemDelegate(new RewardRowDelegate(*this, rewardList_));
  rewardList_->setUniformItemSizes(true);
  rewardList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Row i is always reward i: inserted by position, never sorted.
  for (int i = 0; i < RewardCount; ++i) rewardList_->insertItem(i, DescriptionOf(settings_, i));
  rewardList_->setCurrentRow(0);

  descriptionEdit_->setMaxLength(RewardDescriptionLimit);
  descriptionEdit_->setText(DescriptionOf(settings_, 0));
  descriptionEdit_->installEventFilter(this);
  offerBox_->setChecked(settings_.offerReward[0] != 0);
  soundsBox_->setChecked(settings_.playSounds != 0);
  musicBox_->setChecked(settings_.playMusic != 0);

  connect(rewardList_, &QListWidget::currentRowChanged, this,
          [this] { OnSelChangeRewardList(); });
  // A click may clear the selection of a single-selection list; some row always stays chosen.
  connect(rewardList_, &QListWidget::itemSelectionChanged, this, [this] {
    if (rewardList_->selectedItems().isEmpty() && rewardList_->currentRow() >= 0)
      rewardList_->currentItem()->setSelected(true);
  });
  connect(offerBox_, &QCheckBox::clicked, this, [this] { OnOfferClicked(); });
  connect(descriptionEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { OnDescriptionChange(text); });
  connect(doneButton_, &QPushButton::clicked, this, &QDialog::accept);
}

CSettingsDlg::~CSettingsDlg() {
  descriptionEdit_->removeEventFilter(this);
  TakeOverSoundSwitches();
}

QRect CSettingsDlg::pictureRect() const { return pictureFrame_->geometry(); }

int CSettingsDlg::selectedReward() const {
  return std::clamp(rewardList_->currentRow(), 0, RewardCount - 1);
}

void CSettingsDlg::OnSelChangeRewardList() {
  const int s = selectedReward();
  offerBox_->setChecked(settings_.offerReward[s] != 0);
  descriptionEdit_->setText(DescriptionOf(settings_, s));  // copies the same text back
  update();
}

void CSettingsDlg::OnOfferClicked() {
  settings_.offerReward[selectedReward()] = offerBox_->isChecked() ? 1 : 0;
  rewardList_->viewport()->update();
}

void CSettingsDlg::OnDescriptionChange(const QString& text) {
  char* field = settings_.rewardDescription[selectedReward()];
  const QByteArray bytes = text.toLatin1().left(RewardDescriptionLimit);
  std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
  field[bytes.size()] = '\0';
  rewardList_->viewport()->update();
}

void CSettingsDlg::OnDescriptionKillFocus() {
  const int s = selectedReward();
  const std::string text = RewardDescriptionText(settings_, s);
  const size_t spaces = text.find_first_not_of(' ');
  if (spaces == std::string::npos) DefaultRewardDescription(settings_, s);
}

bool CSettingsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == descriptionEdit_ && event->type() == QEvent::FocusOut) OnDescriptionKillFocus();
  return QDialog::eventFilter(watched, event);
}

void CSettingsDlg::paintEvent(QPaintEvent*) {
  const QRect r = pictureRect();
  QPainter p(this);
  DrawBitmap(p, {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()},
             FirstRewardBitmap + selectedReward());
}

void CSettingsDlg::TakeOverSoundSwitches() {
  if (switchesTaken_) return;
  switchesTaken_ = true;
  settings_.playSounds = soundsBox_->isChecked() ? 1 : 0;
  settings_.playMusic = musicBox_->isChecked() ? 1 : 0;
}

void CSettingsDlg::done(int result) {
  // Closing takes the focus from the description too; a blanked one gets its default back.
  if (descriptionEdit_->hasFocus()) OnDescriptionKillFocus();
  TakeOverSoundSwitches();
  QDialog::done(result);
}

}  // namespace qb
