// The per-user settings store: a key folder under the config home holding the raw settings value.
#include "SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "AtomicFile.h"
#include "RegularFile.h"

namespace qb {
namespace {

constexpr const char* KeyPath = "Software/Dorvane/Quillbee/Version 2.0";
constexpr const char* ValueName = "installdata";

std::string ConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return xdg;  // relative values are invalid and ignored
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.config";
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0')
    return std::string(pw->pw_dir) + "/.config";
  return {};
}

bool IsDirectory(const std::string& path, bool& exists) {
  struct stat st {};
  exists = ::stat(path.c_str(), &st) == 0;
  return exists && S_ISDIR(st.st_mode);
}

// Creates the key with its parents; true only when this call made the key itself.
bool CreateKey(const std::string& key) {
  std::error_code ec;
  return std::filesystem::create_directories(key, ec) && !ec;
}

}  // namespace

SettingsStore SettingsStore::ForCurrentUser() {
  const std::string base = ConfigHome();
  return SettingsStore(base.empty() ? std::string() : base + "/" + KeyPath);
}

SettingsStore::SettingsStore(std::string keyDirectory) : keyDirectory_(std::move(keyDirectory)) {}

std::string SettingsStore::valuePath() const { return keyDirectory_ + "/" + ValueName; }

bool LoadSettings(const SettingsStore& store, SettingsRecord& settings, bool* unusable) {
  if (unusable != nullptr) *unusable = false;
  if (store.keyDirectory().empty()) return false;
  bool exists = false;
  if (!IsDirectory(store.keyDirectory(), exists)) {
    // A key that cannot be opened or created leaves the defaults and is no first run.
    return !exists && CreateKey(store.keyDirectory());
  }

  // A value that is not a regular file of its own (a FIFO, a folder, a link) is not read.
  OpenRefusal why = OpenRefusal::Missing;
  const int fd = OpenRegularFile(store.valuePath(), O_RDONLY, &why, NoSizeLimit, true);
  if (fd < 0) {
    // A key without its value: the defaults stay.
    if (unusable != nullptr) *unusable = why != OpenRefusal::Missing;
    return false;
  }
  // One byte more than the record tells a value that is too long, which is ignored whole.
  unsigned char value[SettingsRecordSize + 1];
  std::size_t total = 0;
  bool ok = true;
  while (total < sizeof value) {
    const ssize_t got = ::read(fd, value + total, sizeof value - total);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (ok && total <= SettingsRecordSize) std::memcpy(&settings, value, total);
  return false;
}

bool SaveSettings(const SettingsStore& store, const SettingsRecord& settings, SaveFailure* why) {
  if (why != nullptr) *why = SaveFailure::Failed;
  if (store.keyDirectory().empty()) return false;
  bool exists = false;
  if (!IsDirectory(store.keyDirectory(), exists)) {
    if (exists) {
      if (why != nullptr) *why = SaveFailure::Unusable;
      return false;
    }
    CreateKey(store.keyDirectory());
  }
  return WriteFileAtomically(store.valuePath(), &settings, sizeof settings, why);
}

}  // namespace qb
