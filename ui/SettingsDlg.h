// The program settings: the rewards offered and their descriptions, sound and music, the family's players and their practice plans, the parent's PIN, fluency and reading aloud.
#pragma once
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

#include "core/SettingsRecord.h"
#include "platform/ProgramSettings.h"
#include "profiles/ParentPin.h"
#include "profiles/ProfileStore.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qb {

class CSettingsDlg : public QDialog {
  Q_OBJECT

 public:
  // Edits `settings` in place: offers and descriptions change the moment they are
  // changed; the two sound switches are taken over when the dialog ends, however
  // it ends (Done, Escape, the close box). The players, the PIN and the program settings
  // are the current user's, and change the moment their buttons are pressed.
  CSettingsDlg(SettingsRecord& settings, QWidget* parent = nullptr);
  ~CSettingsDlg() override;

  // The profile the game plays (empty: none) and how its record takes a new name.
  void setPlayingProfile(const QString& id, std::function<void(const QString&)> renamed);
  // A family's first start: the first child's profile is chosen in the Players section,
  // its made-up name ready to be typed over, and a hint says to type the child's name.
  void askForFirstName();
  // The player file the game plays when it plays one named on the command line: its
  // practice plan is the one shown while no profile is selected.
  void setPlayingFile(const QString& playerFile);

  // The controls, for the program's own tests.
  QListWidget* rewardList() const { return rewardList_; }
  QCheckBox* offerBox() const { return offerBox_; }
  QLineEdit* descriptionEdit() const { return descriptionEdit_; }
  QCheckBox* soundsBox() const { return soundsBox_; }
  QCheckBox* musicBox() const { return musicBox_; }
  QPushButton* doneButton() const { return doneButton_; }
  QListWidget* playerList() const { return playerList_; }
  QLineEdit* nameEdit() const { return nameEdit_; }
  QPushButton* addButton() const { return addButton_; }
  QPushButton* renameButton() const { return renameButton_; }
  QPushButton* removeButton() const { return removeButton_; }
  QLabel* playerMessage() const { return playerMessage_; }
  QComboBox* planBox() const { return planBox_; }
  QLabel* planDescription() const { return planDescription_; }
  QLabel* pinState() const { return pinState_; }
  QPushButton* setPinButton() const { return setPinButton_; }
  QPushButton* removePinButton() const { return removePinButton_; }
  QSpinBox* fluencyBox() const { return fluencyBox_; }
  QCheckBox* readAloudBox() const { return readAloudBox_; }
  // Where the picture of the selected reward is drawn, in dialog coordinates.
  QRect pictureRect() const;

  int selectedReward() const;
  const SettingsRecord& settings() const { return settings_; }
  // 1055 (red) for an offered reward, 1054 (outlined) otherwise.
  const QImage& checkMark(bool offered) const { return checkMarks_[offered ? 1 : 0]; }

  void done(int result) override;

  // What each practice plan does, in one line.
  static QString RoundsPlanLine();
  static QString SpacedPlanLine();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSelChangeRewardList();
  void OnOfferClicked();
  void OnDescriptionChange(const QString& text);
  void OnDescriptionKillFocus();
  void TakeOverSoundSwitches();
  // The players.
  void ListPlayers(const QString& selectId);
  QString selectedPlayerId() const;
  void OnPlayerSelected();
  void OnAddPlayer();
  void OnRenamePlayer();
  void OnRemovePlayer();
  void SayAboutPlayers(const QString& text);
  // The practice plan of the selected player (or of the file played).
  QString planPlayerFile() const;
  void ShowPlan();
  void OnPlanChosen(int index);
  // The PIN.
  void ShowPinState();
  void OnSetPin();
  void OnRemovePin();
  void SetTabOrder();

  SettingsRecord& settings_;
  std::array<QImage, 2> checkMarks_;
  QListWidget* rewardList_ = nullptr;
  QCheckBox* offerBox_ = nullptr;
  QLineEdit* descriptionEdit_ = nullptr;
  QCheckBox* soundsBox_ = nullptr;
  QCheckBox* musicBox_ = nullptr;
  QPushButton* doneButton_ = nullptr;
  QWidget* pictureFrame_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  QPushButton* addButton_ = nullptr;
  QPushButton* renameButton_ = nullptr;
  QPushButton* removeButton_ = nullptr;
  QLabel* playerMessage_ = nullptr;
  QComboBox* planBox_ = nullptr;
  QLabel* planDescription_ = nullptr;
  QString playingFile_;
  QLabel* pinState_ = nullptr;
  QPushButton* setPinButton_ = nullptr;
  QPushButton* removePinButton_ = nullptr;
  QSpinBox* fluencyBox_ = nullptr;
  QCheckBox* readAloudBox_ = nullptr;
  bool switchesTaken_ = false;

  ProfileStore profiles_ = ProfileStore::ForCurrentUser();
  ParentPin pin_ = ParentPin::ForCurrentUser();
  ProgramSettings program_ = ProgramSettings::ForCurrentUser();
  QString playingId_;
  std::function<void(const QString&)> renamedPlaying_;
};

}  // namespace qb
