// The player file: the raw record, read and repaired at start-up, written whole at shutdown.
#include "PlayerRecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "AtomicFile.h"
#include "RegularFile.h"

namespace qb {
namespace {

constexpr int32_t LastCard = 168;         // 12 x 12
constexpr int32_t LastRoundIndex = RoundBlockCount - 1;

// Reads up to `size` bytes; returns how many were read, or -1 if nothing could be read.
long ReadUpTo(int fd, unsigned char* into, std::size_t size) {
  std::size_t total = 0;
  while (total < size) {
    const ssize_t got = ::read(fd, into + total, size - total);
    if (got < 0) {
      if (errno == EINTR) continue;
      return total > 0 ? static_cast<long>(total) : -1;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return static_cast<long>(total);
}

// Whole contents of an existing file, or false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return false;
  bytes.clear();
  unsigned char chunk[8192];
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  ::close(fd);
  return ok;
}

template <typename T>
bool Clamp(T& value, T low, T high) {
  const T fixed = std::clamp(value, low, high);
  if (fixed == value) return false;
  value = fixed;
  return true;
}

}  // namespace

void ResetPlayerRecord(PlayerRecord& record) { std::memset(&record, 0, sizeof record); }

void NameUnnamedPlayer(PlayerRecord& record) {
  static_assert(sizeof DefaultPlayerName <= sizeof record.playerName);
  if (record.playerName[0] == '\0')
    std::memcpy(record.playerName, DefaultPlayerName, sizeof DefaultPlayerName);
}

int ReadPlayerFile(const std::string& path, PlayerRecord& record, std::size_t size) {
  size = std::min(size, sizeof record);
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  std::memset(bytes, 0, size);
  // Anything but a regular file counts as missing. A link is followed, as the save follows it.
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return -1;
  if (ReadUpTo(fd, bytes, size) < 0) std::memset(bytes, 0, size);
  ::close(fd);
  RepairPlayerRecord(record);
  return 0;
}

int WritePlayerFile(const std::string& path, const PlayerRecord& record, std::size_t size,
                    bool create) {
  size = std::min(size, sizeof record);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  if (create) return WriteFileAtomically(path, bytes, size) ? 0 : -1;

  // Without create the file must already exist and be writable, and whatever it holds
  // beyond the record's bytes stays.
  const int probe = OpenRegularFile(path, O_WRONLY);
  if (probe < 0) return -1;
  ::close(probe);
  std::vector<unsigned char> contents;
  if (!ReadWholeFile(path, contents)) return -1;
  if (contents.size() < size) contents.resize(size);
  std::memcpy(contents.data(), bytes, size);
  return WriteFileAtomically(path, contents.data(), contents.size()) ? 0 : -1;
}

bool RepairPlayerRecord(PlayerRecord& record) {
  bool changed = false;
  for (int k = 0; k < FactSlots; ++k) {
    changed |= Clamp(record.mastery[k], MasteryNew, MasteryMastered);
    changed |= Clamp(record.timesAsked[k], 0, std::numeric_limits<int32_t>::max());
    changed |= Clamp(record.timesCorrect[k], 0, record.timesAsked[k]);
  }
  if (std::memchr(record.playerName, 0, PlayerNameSize) == nullptr) {
    record.playerName[PlayerNameSize - 1] = '\0';
    changed = true;
  }
  changed |= Clamp(record.roundIndex, 0, LastRoundIndex);
  for (RoundBlock& block : record.rounds) {
    changed |= Clamp(block.factCount, 0, RoundFactLimit);
    for (int i = 0; i < block.factCount; ++i) changed |= Clamp(block.facts[i], 0, LastCard);
  }
  return changed;
}

}  // namespace qb
