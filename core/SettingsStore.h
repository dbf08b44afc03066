// The per-user store of the settings value: one 1628-byte file under the user's config folder.
#pragma once
#include <string>

#include "AtomicFile.h"
#include "SettingsRecord.h"

namespace qb {

class SettingsStore {
 public:
  // The store for the current user:
  // $XDG_CONFIG_HOME/Software/Dorvane/Quillbee/Version 2.0/installdata
  // ($XDG_CONFIG_HOME defaults to $HOME/.config).
  static SettingsStore ForCurrentUser();
  // A store whose key is the folder `keyDirectory` (tests use their own).
  explicit SettingsStore(std::string keyDirectory);

  const std::string& keyDirectory() const { return keyDirectory_; }
  std::string valuePath() const;   // keyDirectory/installdata

 private:
  std::string keyDirectory_;
};

// Opens the key, creating it when missing. If it existed, reads the stored value over
// the start of the record (a value longer than the record is ignored). Returns
// firstRun: true exactly when the key had to be created by this call. A value that is a
// link, has other names, or is no regular file is not read: `unusable`, when given, is then
// set, and the save will refuse it too.
bool LoadSettings(const SettingsStore& store, SettingsRecord& settings, bool* unusable = nullptr);

// Creates the key if need be and replaces the stored value with the whole record.
// The old value stays whole until the new one is complete, and nothing at the value's name
// but a plain file of its own is written through. Returns true on success; `why`, when
// given, says why it failed.
bool SaveSettings(const SettingsStore& store, const SettingsRecord& settings,
                  SaveFailure* why = nullptr);

}  // namespace qb
