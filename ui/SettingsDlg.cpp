// The program settings dialog: the owner-drawn reward list, the selected reward's picture, description and offer, and the family's part.
#include "ui/SettingsDlg.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <cstring>

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"
#include "platform/Notice.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "core/Fluency.h"
#include "resources/ResourceNames.h"
#include "ui/CoreTexts.h"
#include "ui/MessageDialog.h"
#include "ui/PinDialogs.h"
#include "profiles/PlayerSettings.h"
#include "ui/TemplateControls.h"
#include "ui/TextRoom.h"

namespace qb {
namespace {

// Edits the settings record it was given by reference, and beside it the family's players, their
// practice plans, the parent's PIN and the program-wide settings. Reward edits go into the record
// with each click or keystroke and the list rows are painted from it, while the two sound switches
// are copied once, at closing. Players, plans, PIN, fluency and reading aloud go through their own
// objects at once, so closing the dialog undoes none of them. The handlers work on whichever
// reward or player row is current and then refresh what depends on it. The constructor fills the
// controls before it connects the signals that would write their values back.
inline constexpr int IdDone = 1;
inline constexpr int IdRewardList = 4007;
inline constexpr int IdPicture = 4013;
inline constexpr int IdDescription = 4014;
inline constexpr int IdOffer = 4006;
inline constexpr int IdPlaySounds = 1002;
inline constexpr int IdPlayMusic = 1001;
inline constexpr int IdPlayerList = 4021;
inline constexpr int IdNameLabel = 4022;
inline constexpr int IdName = 4023;
inline constexpr int IdAddPlayer = 4024;
inline constexpr int IdRenamePlayer = 4025;
inline constexpr int IdRemovePlayer = 4026;
inline constexpr int IdPlayerMessage = 4027;
inline constexpr int IdPinState = 4028;
inline constexpr int IdSetPin = 4029;
inline constexpr int IdRemovePin = 4030;
inline constexpr int IdFluencyLabel = 4031;
inline constexpr int IdFluency = 4032;
inline constexpr int IdReadAloud = 4033;
inline constexpr int IdPlanLabel = 4034;
inline constexpr int IdPlan = 4035;
inline constexpr int IdPlanDescription = 4036;
inline constexpr int CheckMarkNotOffered = 1054;
inline constexpr int CheckMarkOffered = 1055;
// The three sizes belong together: a mark of 16 drawn 2 from the top leaves 2 below it in a row of
// 20. It ends at x = 18, and the text starts 8 further on, at 26.
inline constexpr int RowHeight = 20;
inline constexpr int TextLeft = 26;
inline constexpr int CheckMarkSize = 16;

// The record holds descriptions as Latin-1 bytes, so they are read as Latin-1 here and written as
// Latin-1 in OnDescriptionChange; both must change together.
QString DescriptionOf(const SettingsRecord& settings, int i) {
  const std::string text = RewardDescriptionText(settings, i);
  return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// A dotted frame that inverts what lies under it, so it shows on any row colour.
void InvertDottedFrame(QImage& row) {
  const int w = row.width(), h = row.height();
  auto flip = [&](int x, int y) {
    // The mask flips red, green and blue and leaves the top byte alone. A second flip of the same
    // pixel would undo the first, so the loops below must not visit a pixel twice.
    row.setPixel(x, y, row.pixel(x, y) ^ 0x00FFFFFFu);
  };
  for (int x = 0; x < w; x += 2) {
    flip(x, 0);
    // In a row one pixel high the top and bottom edges are the same pixels, and flipping them
    // again would wipe the frame out.
    if (h > 1) flip(x, h - 1);
  }
  // The horizontal edges have already done the corners, so the sides run from 2 to before the last
  // line: for a height of 20, y = 2, 4, ... 18.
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
    // The row number indexes the reward arrays, so one outside them is dropped here, and an empty
    // rectangle would give a null image that cannot be painted on.
    if (item < 0 || item >= RewardCount || option.rect.isEmpty()) return;
    // Composed off screen: the inversion of a selected row needs the pixels.
    QImage row(option.rect.size(), QImage::Format_RGB32);
    row.fill(option.palette.color(QPalette::Base));
    {
      // The block ends this painter before the pixels are inverted directly below.
      QPainter p(&row);
      p.setFont(option.font);
      p.setPen(option.palette.color(QPalette::Text));
      const QFontMetrics fm(option.font);
      // Centres the line of text: a font 14 high in a row of 20 starts at y = 3. drawText wants
      // the baseline, hence the ascent added to it.
      const int y = (row.height() - fm.height()) / 2;
      // A description longer than the row ends in "…"; the box under the list shows it whole.
      p.drawText(QPoint(TextLeft, y + fm.ascent()),
                 fm.elidedText(DescriptionOf(dialog_.settings(), item), Qt::ElideRight,
                               row.width() - TextLeft - 2));
    }
    // Inverted after the text but before the mark, so a selected row has its text and background
    // reversed while the mark keeps its own colours.
    if (option.state & QStyle::State_Selected) row.invertPixels();
    {
      QPainter p(&row);
      const QImage& mark = dialog_.checkMark(dialog_.settings().offerReward[item] != 0);
      // A mark whose bitmap is missing is left out; the text stays at the same indent.
      if (!mark.isNull()) p.drawImage(QPoint(2, 2), mark, QRect(0, 0, CheckMarkSize, CheckMarkSize));
    }
    // Comes last, so that the frame inverts the finished row, selected or not.
    if (option.state & QStyle::State_HasFocus) InvertDottedFrame(row);
    painter->drawImage(option.rect.topLeft(), row);
  }

 private:
  const CSettingsDlg& dialog_;
};

}  // namespace

// The record is kept by reference and written to as late as the destructor, so it must outlive the
// dialog.
CSettingsDlg::CSettingsDlg(SettingsRecord& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  CentreOnScreen(*this);
  KeepFromMinimising(*this);
  setWindowTitle(tr("Program Settings"));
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
  playerList_ = controls.getOrMake<QListWidget>(IdPlayerList, this);
  nameEdit_ = controls.getOrMake<QLineEdit>(IdName, this);
  addButton_ = controls.getOrMake<QPushButton>(IdAddPlayer, this);
  renameButton_ = controls.getOrMake<QPushButton>(IdRenamePlayer, this);
  removeButton_ = controls.getOrMake<QPushButton>(IdRemovePlayer, this);
  playerMessage_ = controls.getOrMake<QLabel>(IdPlayerMessage, this);
  planBox_ = controls.getOrMake<QComboBox>(IdPlan, this);
  planDescription_ = controls.getOrMake<QLabel>(IdPlanDescription, this);
  pinState_ = controls.getOrMake<QLabel>(IdPinState, this);
  setPinButton_ = controls.getOrMake<QPushButton>(IdSetPin, this);
  removePinButton_ = controls.getOrMake<QPushButton>(IdRemovePin, this);
  fluencyBox_ = controls.getOrMake<QSpinBox>(IdFluency, this);
  readAloudBox_ = controls.getOrMake<QCheckBox>(IdReadAloud, this);
  // The labels come only from the template and may be absent, so they are fetched with get and
  // tested; getOrMake would add a stray empty one.
  if (auto* label = controls.get<QLabel>(IdNameLabel)) label->setBuddy(nameEdit_);
  if (auto* label = controls.get<QLabel>(IdFluencyLabel)) label->setBuddy(fluencyBox_);
  if (auto* label = controls.get<QLabel>(IdPlanLabel)) label->setBuddy(planBox_);

  // The index is the offer as 0 or 1: not offered first, offered second.
  checkMarks_[0] = LoadBitmap(CheckMarkNotOffered);
  checkMarks_[1] = LoadBitmap(CheckMarkOffered);

  rewardList_->setItemDelegate(new RewardRowDelegate(*this, rewardList_));
  rewardList_->setUniformItemSizes(true);
  rewardList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Row i is always reward i: inserted by position, never sorted.
  for (int i = 0; i < RewardCount; ++i) rewardList_->insertItem(i, DescriptionOf(settings_, i));
  // Row 0 is chosen before currentRowChanged is connected, so the description and the offer of
  // reward 0 are filled in by hand below.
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
    // Selecting the row again emits this signal once more, but by then the selection is not empty,
    // so it ends there.
    if (rewardList_->selectedItems().isEmpty() && rewardList_->currentRow() >= 0)
      rewardList_->currentItem()->setSelected(true);
  });
  // clicked, not toggled: OnSelChangeRewardList sets the box from code when another reward is
  // chosen, and that must not count as a change of the offer.
  connect(offerBox_, &QCheckBox::clicked, this, [this] { OnOfferClicked(); });
  connect(descriptionEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { OnDescriptionChange(text); });
  connect(doneButton_, &QPushButton::clicked, this, &QDialog::accept);

  // The family's players.
  playerList_->setSelectionMode(QAbstractItemView::SingleSelection);
  playerList_->setAccessibleName(tr("Players"));
  nameEdit_->setAccessibleName(tr("Player's name"));
  nameEdit_->installEventFilter(this);
  MakeNotice(*playerMessage_);  // read as each message appears
  connect(playerList_, &QListWidget::currentRowChanged, this, [this] { OnPlayerSelected(); });
  connect(addButton_, &QPushButton::clicked, this, [this] { OnAddPlayer(); });
  connect(renameButton_, &QPushButton::clicked, this, [this] { OnRenamePlayer(); });
  connect(removeButton_, &QPushButton::clicked, this, [this] { OnRemovePlayer(); });
  // Item i is PlanChoice i.
  planBox_->addItem(tr("Rounds"));
  planBox_->addItem(tr("Spaced practice"));
  planBox_->setItemData(0, RoundsPlanLine(), Qt::ToolTipRole);
  planBox_->setItemData(1, SpacedPlanLine(), Qt::ToolTipRole);
  planBox_->setAccessibleName(tr("Practice plan"));
  planDescription_->setAccessibleName(tr("About the practice plan"));
  // activated comes only from the user's own choice, so ShowPlan can set the index without storing
  // a plan.
  connect(planBox_, &QComboBox::activated, this, [this](int index) { OnPlanChosen(index); });
  ListPlayers({});

  // The parent's PIN.
  connect(setPinButton_, &QPushButton::clicked, this, [this] { OnSetPin(); });
  connect(removePinButton_, &QPushButton::clicked, this, [this] { OnRemovePin(); });
  ShowPinState();

  // The fluency threshold and reading aloud, kept in the program settings file as they change.
  fluencyBox_->setRange(MinFluencySeconds, MaxFluencySeconds);
  fluencyBox_->setSuffix(tr(" seconds"));
  FitControlText(*fluencyBox_);
  fluencyBox_->setValue(program_.fluencySeconds());
  fluencyBox_->setAccessibleName(tr("Answer speed for fluent facts"));
  readAloudBox_->setChecked(program_.readQuestionsAloud());
  connect(fluencyBox_, &QSpinBox::valueChanged, this,
          [this](int seconds) { program_.setFluencySeconds(seconds); });
  connect(readAloudBox_, &QCheckBox::toggled, this,
          [this](bool on) { program_.setReadQuestionsAloud(on); });

  rewardList_->setAccessibleName(tr("Rewards"));
  descriptionEdit_->setAccessibleName(tr("Reward description"));
  SetTabOrder();
}

void CSettingsDlg::SetTabOrder() {
  // Down the rewards' side, then down the right-hand side, then Done.
  QWidget* const order[] = {rewardList_,   offerBox_,      descriptionEdit_, soundsBox_,
                            musicBox_,     playerList_,    nameEdit_,        addButton_,
                            renameButton_, removeButton_,  planBox_,         setPinButton_,
                            removePinButton_,
                            fluencyBox_,   readAloudBox_,  doneButton_};
  // Each call links one neighbouring pair, so the 16 controls need 15 calls, made from first to
  // last. A new control needs its place in the array.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Tells the dialog who is playing now. OnRenamePlayer calls `renamed` with the new name only when
// that very profile is renamed; an empty function is allowed.
void CSettingsDlg::setPlayingProfile(const QString& id,
                                     std::function<void(const QString&)> renamed) {
  playingId_ = id;
  renamedPlaying_ = std::move(renamed);
}

QString CSettingsDlg::RoundsPlanLine() {
  return tr("Up to 25 new facts a round, each learnt by right answers in a row.");
}

QString CSettingsDlg::SpacedPlanLine() {
  return tr("A few new facts a day, each one asked again just before it is forgotten.");
}

// This file's plan is shown while no player is selected in the list. The constructor has already
// shown a plan by then, so it is shown again here.
void CSettingsDlg::setPlayingFile(const QString& playerFile) {
  playingFile_ = playerFile;
  ShowPlan();
}

CSettingsDlg::~CSettingsDlg() {
  // The child widgets outlive this destructor's body and may still get events while they are torn
  // down; those must no longer come back to the dialog.
  descriptionEdit_->removeEventFilter(this);
  nameEdit_->removeEventFilter(this);
  // Covers a dialog destroyed without passing through done(); after done() it does nothing.
  TakeOverSoundSwitches();
}

QRect CSettingsDlg::pictureRect() const { return pictureFrame_->geometry(); }

int CSettingsDlg::selectedReward() const {
  // A list without a current row reports -1, which becomes reward 0, so the result can always
  // index the reward arrays.
  return std::clamp(rewardList_->currentRow(), 0, RewardCount - 1);
}

// The list's current row is already the new one here, so the textChanged that setText causes
// writes to the new reward's field and not to the old one's. Two rewards with the same description
// cause no textChanged at all, which is why the picture's name is also set here.
void CSettingsDlg::OnSelChangeRewardList() {
  const int s = selectedReward();
  offerBox_->setChecked(settings_.offerReward[s] != 0);
  descriptionEdit_->setText(DescriptionOf(settings_, s));  // copies the same text back
  // The picture is painted: a screen reader hears the reward it shows.
  pictureFrame_->setAccessibleName(tr("Picture of %1").arg(DescriptionOf(settings_, s)));
  // The picture is painted by the dialog itself, not by the frame widget, so the dialog has to be
  // repainted.
  update();
}

void CSettingsDlg::OnOfferClicked() {
  settings_.offerReward[selectedReward()] = offerBox_->isChecked() ? 1 : 0;
  // The list's items did not change, only the record its rows are drawn from, so the list must be
  // told to repaint.
  rewardList_->viewport()->update();
}

void CSettingsDlg::OnDescriptionChange(const QString& text) {
  char* field = settings_.rewardDescription[selectedReward()];
  // Latin-1 has one byte for each character, so cutting the bytes at the limit cannot split a
  // character.
  const QByteArray bytes = text.toLatin1().left(RewardDescriptionLimit);
  std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
  // The ending zero may land at index RewardDescriptionLimit, so the field needs room for one byte
  // more than the limit.
  field[bytes.size()] = '\0';
  rewardList_->viewport()->update();
  pictureFrame_->setAccessibleName(tr("Picture of %1").arg(DescriptionOf(settings_, selectedReward())));
}

void CSettingsDlg::OnDescriptionKillFocus() {
  const int s = selectedReward();
  const std::string text = RewardDescriptionText(settings_, s);
  const size_t spaces = text.find_first_not_of(' ');
  // npos means there is nothing but spaces, or nothing at all: "" and "   " are both replaced,
  // while " a" gives 1 and stays as typed.
  if (spaces == std::string::npos) SetTranslatedRewardDescription(settings_, s);
}

bool CSettingsDlg::eventFilter(QObject* watched, QEvent* event) {
  // Does not return here: the line edit still needs its own focus handling, so the event goes on.
  if (watched == descriptionEdit_ && event->type() == QEvent::FocusOut) OnDescriptionKillFocus();
  // Enter in the name box would press Done and close the dialog with the name unused; the
  // name is taken by Add or Rename.
  if (watched == nameEdit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CSettingsDlg::paintEvent(QPaintEvent*) {
  const QRect r = pictureRect();
  QPainter p(this);
  // The right and bottom edges are computed because QRect::right() is one less than left plus
  // width: left 10 and width 100 must give 110, not 109.
  DrawBitmap(p, {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()},
             FirstRewardBitmap + selectedReward());
}

void CSettingsDlg::TakeOverSoundSwitches() {
  // The destructor calls this again after done(); without the flag it would overwrite whatever was
  // put in the record since the dialog closed.
  if (switchesTaken_) return;
  switchesTaken_ = true;
  settings_.playSounds = soundsBox_->isChecked() ? 1 : 0;
  settings_.playMusic = musicBox_->isChecked() ? 1 : 0;
}

// ---- the players ----

void CSettingsDlg::ListPlayers(const QString& selectId) {
  // Clearing and refilling would otherwise run OnPlayerSelected, which empties the message and
  // changes the name box midway. What is needed of it is done by hand below.
  const QSignalBlocker quiet(playerList_);
  playerList_->clear();
  int select = -1;
  for (const Profile& p : profiles_.list()) {
    auto* item = new QListWidgetItem(p.name, playerList_);
    item->setData(Qt::UserRole, p.id);
    // An item made with the list as its parent is appended at once, so its row is the count less
    // one.
    if (p.id == selectId) select = playerList_->count() - 1;
  }
  // With no match this is -1: no player is current, Rename and Remove are disabled, and the name
  // box keeps its text.
  playerList_->setCurrentRow(select);
  if (select >= 0) nameEdit_->setText(playerList_->item(select)->text());
  renameButton_->setEnabled(select >= 0);
  removeButton_->setEnabled(select >= 0);
  ShowPlan();
}

void CSettingsDlg::askForFirstName() {
  const QList<Profile> profiles = profiles_.list();
  if (profiles.isEmpty()) return;
  ListPlayers(profiles.first().id);
  const QString hint = tr("Type your child's name");
  nameEdit_->setPlaceholderText(hint);
  // With the whole name selected, the first key typed replaces it; the hint shows in the box once
  // it is empty.
  nameEdit_->selectAll();
  nameEdit_->setFocus(Qt::OtherFocusReason);
  SayAboutPlayers(hint);
}

QString CSettingsDlg::selectedPlayerId() const {
  const QListWidgetItem* item = playerList_->currentItem();
  return item ? item->data(Qt::UserRole).toString() : QString();
}

// Follows the user's move in the list. Unlike ListPlayers it also clears the message, which spoke
// of an earlier action.
void CSettingsDlg::OnPlayerSelected() {
  const QListWidgetItem* item = playerList_->currentItem();
  if (item) nameEdit_->setText(item->text());
  renameButton_->setEnabled(item != nullptr);
  removeButton_->setEnabled(item != nullptr);
  SayAboutPlayers({});
  ShowPlan();
}

// The file whose plan is shown and changed: the selected player's, or the playing one's when
// nobody is selected. A selected player who can no longer be found gives an empty name instead of
// the playing file, so a choice cannot land on another player's plan.
QString CSettingsDlg::planPlayerFile() const {
  const QString id = selectedPlayerId();
  if (id.isEmpty()) return playingFile_;
  const std::optional<Profile> profile = profiles_.find(id);
  return profile ? profile->playerFile() : QString();
}

void CSettingsDlg::ShowPlan() {
  const QString file = planPlayerFile();
  const PlanChoice plan =
      file.isEmpty() ? PlanChoice::Rounds : PlayerSettings::ForPlayerFile(file).plan();
  const QSignalBlocker quiet(planBox_);
  // Relies on the enum's values matching the order of the items added in the constructor: Rounds
  // 0, Spaced 1.
  planBox_->setCurrentIndex(static_cast<int>(plan));
  planBox_->setEnabled(!file.isEmpty());
  planDescription_->setText(plan == PlanChoice::Spaced ? SpacedPlanLine() : RoundsPlanLine());
  FitControlText(*planDescription_);
}

void CSettingsDlg::OnPlanChosen(int index) {
  const QString file = planPlayerFile();
  if (file.isEmpty()) return;
  PlayerSettings::ForPlayerFile(file).setPlan(index == 1 ? PlanChoice::Spaced : PlanChoice::Rounds);
  // Reads the plan back, so the box and the sentence under it show what is stored rather than what
  // was clicked.
  ShowPlan();
}

void CSettingsDlg::SayAboutPlayers(const QString& text) {
  SetNoticeText(*playerMessage_, text);
  FitControlText(*playerMessage_);
}

void CSettingsDlg::OnAddPlayer() {
  const ProfileResult added = profiles_.add(nameEdit_->text());
  if (!added.ok()) {
    // The refused name stays in the box, so it can be corrected and tried again.
    SayAboutPlayers(added.message());
    return;
  }
  // Lists again with the new player selected, so the plan box now applies to them.
  ListPlayers(added.profile.id);
  SayAboutPlayers(tr("%1 was added.").arg(added.profile.name));
}

void CSettingsDlg::OnRenamePlayer() {
  const QString id = selectedPlayerId();
  if (id.isEmpty()) return;
  const ProfileResult renamed = profiles_.rename(id, nameEdit_->text());
  if (!renamed.ok()) {
    SayAboutPlayers(renamed.message());
    return;
  }
  // The game hears the name as the profile holds it, which need not be the text as typed.
  if (id == playingId_ && renamedPlaying_) renamedPlaying_(renamed.profile.name);
  ListPlayers(id);
  SayAboutPlayers(tr("The name is now %1.").arg(renamed.profile.name));
}

void CSettingsDlg::OnRemovePlayer() {
  const QString id = selectedPlayerId();
  if (id.isEmpty()) return;
  const QString name = playerList_->currentItem()->text();
  // The PIN comes before the question, and a failure or refusal at either step leaves the profile
  // untouched.
  if (!AskParentPin(pin_, this)) return;
  if (!Confirm(tr("Move %1 to the trash? %1's progress can be brought back from the "
                  "desktop's trash.")
                   .arg(name),
               tr("Move to the trash"), tr("Keep"), this))
    return;
  const ProfileResult removed = profiles_.remove(id);
  if (!removed.ok()) {
    SayAboutPlayers(removed.message());
    return;
  }
  // Nobody is selected afterwards, so a second press of Remove cannot take the next player.
  // ListPlayers then leaves the name box alone, so it is cleared separately.
  ListPlayers({});
  nameEdit_->clear();
  SayAboutPlayers(tr("%1 was moved to the trash.").arg(removed.profile.name));
}

// ---- the PIN ----

void CSettingsDlg::ShowPinState() {
  const bool set = pin_.isSet();
  pinState_->setText(set ? tr("A PIN is set.") : tr("No PIN is set."));
  setPinButton_->setText(set ? tr("Change PIN...") : tr("Set PIN..."));
  // The wording, and so its length, depends on whether a PIN is set; both controls are fitted
  // again after each change.
  FitControlText(*pinState_);
  FitControlText(*setPinButton_);
  removePinButton_->setEnabled(set);
}

void CSettingsDlg::OnSetPin() {
  NewPinDialog dialog(pin_, this);
  dialog.exec();
  // The dialog's result is not needed: the state is read from the PIN itself, which is right after
  // a cancel too.
  ShowPinState();
}

void CSettingsDlg::OnRemovePin() {
  pin_.clear();
  ShowPinState();
}

// accept and reject both end here, so the Done button, Escape and the window's close button all
// keep the changes. The switches are copied before QDialog::done, so the caller finds them in the
// record when exec returns.
void CSettingsDlg::done(int result) {
  // Closing takes the focus from the description too; a blanked one gets its default back.
  if (descriptionEdit_->hasFocus()) OnDescriptionKillFocus();
  TakeOverSoundSwitches();
  QDialog::done(result);
}

}  // namespace qb
