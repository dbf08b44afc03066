// The program settings: which rewards are offered, their descriptions, and the sound and music switches.
#pragma once
#include <QDialog>
#include <QImage>
#include <array>

#include "core/SettingsRecord.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qb {

class CSettingsDlg : public QDialog {
  Q_OBJECT

 public:
  // Edits `settings` in place: offers and descriptions change the moment they are
  // changed; the two sound switches are taken over when the dialog ends, however
  // it ends (Done, Escape, the close box).
  CSettingsDlg(SettingsRecord& settings, QWidget* parent = nullptr);
  ~CSettingsDlg() override;

  // The controls, for the program's own tests.
  QListWidget* rewardList() const { return rewardList_; }
  QCheckBox* offerBox() const { return offerBox_; }
  QLineEdit* descriptionEdit() const { return descriptionEdit_; }
  QCheckBox* soundsBox() const { return soundsBox_; }
  QCheckBox* musicBox() const { return musicBox_; }
  QPushButton* doneButton() const { return doneButton_; }
  // Where the picture of the selected reward is drawn, in dialog coordinates.
  QRect pictureRect() const;

  int selectedReward() const;
  const SettingsRecord& settings() const { return settings_; }
  // 1055 (red) for an offered reward, 1054 (outlined) otherwise.
  const QImage& checkMark(bool offered) const { return checkMarks_[offered ? 1 : 0]; }

  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSelChangeRewardList();
  void OnOfferClicked();
  void OnDescriptionChange(const QString& text);
  void OnDescriptionKillFocus();
  void TakeOverSoundSwitches();

  SettingsRecord& settings_;
  std::array<QImage, 2> checkMarks_;
  QListWidget* rewardList_ = nullptr;
  QCheckBox* offerBox_ = nullptr;
  QLineEdit* descriptionEdit_ = nullptr;
  QCheckBox* soundsBox_ = nullptr;
  QCheckBox* musicBox_ = nullptr;
  QPushButton* doneButton_ = nullptr;
  QWidget* pictureFrame_ = nullptr;
  bool switchesTaken_ = false;
};

}  // namespace qb
