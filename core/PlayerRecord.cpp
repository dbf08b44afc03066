// The player file: the raw record, read and repaired at start-up, written whole at shutdown.
#include "PlayerRecord.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "AtomicFile.h"
#include "RegularFile.h"

namespace qb {
namespace {

// Upper bound for the card indexes stored in a round. The per-fact arrays have 250 slots, so slots
// 169 to 249 lie beyond it.
constexpr int32_t LastCard = 168;         // 12 x 12
// roundIndex picks a block in rounds, so its highest usable value is 9 even though it also counts
// completed rounds.
constexpr int32_t LastRoundIndex = RoundBlockCount - 1;

// Reads up to `size` bytes; returns how many were read, or -1 if nothing could be read.
long ReadUpTo(int fd, unsigned char* into, std::size_t size) {
  // One read may deliver less than asked, so the loop goes on until `size` bytes or the end of the
  // file. An error after some bytes returns the short count, which ReadPlayerFile then judges as
  // Damaged; only an error before the first byte gives -1.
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
  // On a failed read `bytes` keeps whatever came before the error, so callers must check the
  // result before using it.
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

// UTF-8 up to the first NUL (or the whole field), with no control character in it.
bool IsPlainText(const char* text, std::size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto* end = p + size;
  while (p < end && *p != 0) {
    const unsigned char lead = *p;
    // `more` is the number of continuation bytes, and `code` starts with the lead byte's payload
    // bits. C3 A9 gives more = 1 and code = 3, then 3 << 6 | 0x29 = 0xE9.
    int more = 0;
    char32_t code = 0;
    if (lead < 0x80) code = lead;
    else if ((lead & 0xE0) == 0xC0) { more = 1; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { more = 2; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { more = 3; code = lead & 0x07; }
    else return false;
    // A sequence cut off by the end of the field is refused here, before p[i] could read past it.
    if (end - p <= more) return false;
    for (int i = 1; i <= more; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and numbers beyond Unicode are not text.
    static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    // Least is indexed by the continuation count: C0 80 decodes to 0, below 0x80, and is refused.
    if (code < Least[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
    p += more + 1;
  }
  return true;
}

// Returns true only when the value had to change, so callers can gather the results with |=,
// which, unlike ||, still runs every repair.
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
  // The size includes the terminating NUL, so the copied name always ends inside the field.
  static_assert(sizeof DefaultPlayerName <= sizeof record.playerName);
  if (record.playerName[0] == '\0')
    std::memcpy(record.playerName, DefaultPlayerName, sizeof DefaultPlayerName);
}

int ReadPlayerFile(const std::string& path, PlayerRecord& record, std::size_t size,
                   PlayerFileState* state) {
  // Only the first `size` bytes are zeroed and filled, but RepairPlayerRecord goes over the whole
  // record, so a caller passing less must have initialised the rest.
  size = std::min(size, sizeof record);
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  std::memset(bytes, 0, size);
  PlayerFileState found = PlayerFileState::Read;
  OpenRefusal why = OpenRefusal::Failed;
  const int fd = OpenRegularFile(path, O_RDONLY, &why, NoSizeLimit, true);
  if (fd < 0) {
    found = why == OpenRefusal::Missing ? PlayerFileState::Missing : PlayerFileState::Unusable;
  } else {
    // The file is read into a separate image, so one that is refused leaves the caller's bytes
    // zero.
    PlayerRecord image;
    std::memset(&image, 0, sizeof image);
    // Bytes beyond the record belong to the file and are kept by a save without create.
    const long got = ReadUpTo(fd, reinterpret_cast<unsigned char*>(&image), size);
    ::close(fd);
    if (got < 0) {
      found = PlayerFileState::Unusable;
    } else if (!LooksLikePlayerRecord(image, got == static_cast<long>(size) ? sizeof image
                                                                          : static_cast<std::size_t>(got))) {
      found = PlayerFileState::Damaged;
    } else {
      std::memcpy(bytes, &image, size);
      RepairPlayerRecord(record);
    }
  }
  if (state != nullptr) *state = found;
  return found == PlayerFileState::Read ? 0 : -1;
}

bool LooksLikePlayerRecord(const PlayerRecord& record, std::size_t fileSize) {
  if (fileSize < sizeof record) return false;
  // 250 counts of up to 2^31 - 1 would overflow 32 bits, so the sum is 64 bits wide.
  long long answers = 0;
  for (int k = 0; k < FactSlots; ++k) {
    const int32_t asked = record.timesAsked[k], right = record.timesCorrect[k];
    if (asked < 0 || right < 0 || right > asked) return false;
    answers += asked;
  }
  if (answers > LifetimeAnswerLimit) return false;
  return IsPlainText(record.playerName, PlayerNameSize);
}

int WritePlayerFile(const std::string& path, const PlayerRecord& record, std::size_t size,
                    bool create, SaveFailure* why) {
  size = std::min(size, sizeof record);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  if (create) return WriteFileAtomically(path, bytes, size, why) ? 0 : -1;

  // Without create the file must already exist and be writable, and whatever it holds
  // beyond the record's bytes stays.
  OpenRefusal refusal = OpenRefusal::Failed;
  // The probe writes nothing: it settles that the existing file opens for writing. A missing file
  // ends here as Failed, a link or a non-file as Unusable.
  const int probe = OpenRegularFile(path, O_WRONLY, &refusal);
  if (probe < 0) {
    if (why != nullptr)
      *why = refusal == OpenRefusal::Linked || refusal == OpenRefusal::NotAFile
                 ? SaveFailure::Unusable : SaveFailure::Failed;
    return -1;
  }
  ::close(probe);
  std::vector<unsigned char> contents;
  if (!ReadWholeFile(path, contents)) {
    if (why != nullptr) *why = SaveFailure::Failed;
    return -1;
  }
  // A shorter file grows to `size`; a longer one keeps its tail. With 5000 bytes on disk and a
  // size of 4148, bytes 4148 to 4999 stay.
  if (contents.size() < size) contents.resize(size);
  std::memcpy(contents.data(), bytes, size);
  return WriteFileAtomically(path, contents.data(), contents.size(), why) ? 0 : -1;
}

std::string SetAsideDamagedFile(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  // Ten characters and the NUL fit. If the local time cannot be had, the date stays empty and the
  // name ends in "damaged-".
  char date[16] = "";
  if (::localtime_r(&now, &local) != nullptr) std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  const std::string base = path + ".damaged-" + date;
  // Tries at most 99 names: the plain one first, then -2 up to -99.
  for (int n = 1; n < 100; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    // RENAME_NOREPLACE: a file set aside earlier (or anything planted there) stays.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      const auto slash = aside.rfind('/');
      return slash == std::string::npos ? aside : aside.substr(slash + 1);
    }
    // Only a taken name is worth another number; any other error ends the search with an empty
    // result.
    if (errno != EEXIST) break;
  }
  return {};
}

bool RepairPlayerRecord(PlayerRecord& record) {
  bool changed = false;
  for (int k = 0; k < FactSlots; ++k) {
    changed |= Clamp(record.mastery[k], MasteryNew, MasteryMastered);
    // timesAsked is mended first because it is the upper bound for timesCorrect. Asked -3 and
    // right 5 become 0 and 0; in the other order the clamp would get a high bound below its low
    // one.
    changed |= Clamp(record.timesAsked[k], 0, std::numeric_limits<int32_t>::max());
    changed |= Clamp(record.timesCorrect[k], 0, record.timesAsked[k]);
  }
  if (std::memchr(record.playerName, 0, PlayerNameSize) == nullptr) {
    // A name filling all 64 bytes passes IsPlainText, so it loses its last byte here to make room
    // for the NUL.
    record.playerName[PlayerNameSize - 1] = '\0';
    changed = true;
  }
  changed |= Clamp(record.roundIndex, 0, LastRoundIndex);
  for (RoundBlock& block : record.rounds) {
    // factCount is mended before it bounds the loop over facts, which keeps the index below 25.
    // Entries past factCount and rewardId are left as they are.
    changed |= Clamp(block.factCount, 0, RoundFactLimit);
    for (int i = 0; i < block.factCount; ++i) changed |= Clamp(block.facts[i], 0, LastCard);
  }
  return changed;
}

}  // namespace qb
