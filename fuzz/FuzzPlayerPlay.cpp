// Fuzz target: a player file of any content is read, then a few hundred cards are played on it through the core.
//
// The input is the player file (its first 4148 bytes); the bytes after them, or the
// whole input when there are none, script the child: which button to press, what to
// type, which reward to pick. The generator is pinned, so every input replays exactly.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/PlayerRecord.h"
#include "core/Random.h"
#include "null/NullGame.h"
#include "null/RecordRules.h"

namespace {

using namespace qb;

constexpr int CardsPerInput = 300;
constexpr int StepLimit = 40000;  // far above what 300 cards need; a stuck flow stops here

std::string gPlayerPath;

void Check(bool ok) {
  if (!ok) std::abort();
}

// Reads the script bytes in a cycle.
class Script {
 public:
  Script(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Next() {
    if (size_ == 0) return 0;
    const uint8_t b = data_[at_];
    at_ = (at_ + 1) % size_;
    return b;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// What the round flow and its practice plan must keep true whatever the file held.
void CheckRecord(const NullGame& game, const PlayerRecord& player) {
  Check(BrokenRule(player).empty());
  Check(game.state().currentCard >= 0 && game.state().currentCard < game.cards().cardCount);
}

// What they may ask of the screen: real buttons, faces that fit a card, tips that end.
// What was asked is dropped once checked.
void CheckView(NullGame& game) {
  RecordingView& view = game.view;
  Check(view.badCalls == 0);
  for (const FaceCall& face : view.faces) Check(face.text.size() < sizeof(FlashCard::question));
  for (const std::string& tip : view.tips) Check(tip.size() < static_cast<size_t>(TipTextSize));
  view.faces.clear();
  view.tips.clear();
  view.partialRepaints.clear();
  game.companion.calls.clear();
  game.sounds.played.clear();
}

void WriteInputFile(const uint8_t* data, size_t size) {
  const int fd = ::open(gPlayerPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) std::abort();
    data += n;
    size -= static_cast<size_t>(n);
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qb-fuzz-player-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  gPlayerPath = pattern + "/Player.plr";
  static const std::string folder = pattern;
  std::atexit([] {
    ::unlink(gPlayerPath.c_str());
    ::rmdir(folder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t fileSize = size < PlayerRecordSize ? size : PlayerRecordSize;
  WriteInputFile(data, fileSize);
  Script script = size > PlayerRecordSize ? Script(data + PlayerRecordSize, size - PlayerRecordSize)
                                          : Script(data, size);

  PlayerRecord player;
  ResetPlayerRecord(player);
  // A file that is no player record is not read at all: the child starts afresh.
  PlayerFileState state = PlayerFileState::Read;
  if (ReadPlayerFile(gPlayerPath, player, PlayerRecordSize, &state) != 0 &&
      state != PlayerFileState::Damaged)
    std::abort();

  // Any int at all as the reward chosen, as a dialog that went wrong might return.
  NullGame game(player, [&script] { return static_cast<int8_t>(script.Next()) / 8; },
                Random::Seeded(1));
  RoundFlow& flow = game.flow();
  game.Start();
  CheckRecord(game, player);
  CheckView(game);

  for (int step = 0; step < StepLimit && game.view.cardsShown < CardsPerInput; ++step) {
    const RoundState& s = game.state();
    const GameState state = s.gameState;
    if (!AwaitsAnswer(state)) {
      // Ticks change the record only through the next card's pick.
      const int shown = game.view.cardsShown;
      flow.OnTick();
      if (game.view.cardsShown != shown) CheckRecord(game, player);
      CheckView(game);
      continue;
    }
    const uint8_t b = script.Next();
    const int action = b & 7;
    const int wrongSlot = (s.correctSlot + 1 + ((b >> 3) % 3)) % 4;
    if (action <= 3) {
      // Mostly right, so rounds get finished and new ones started.
      const bool right = action != 3;
      if (state == StateChoosing) {
        flow.OnCommandButton(right ? s.correctSlot : wrongSlot);
      } else {
        game.view.boxText = right ? game.cards().cards[s.currentCard].answer
                                  : std::to_string(static_cast<int8_t>(script.Next()) * 977);
        flow.OnCommandButton(ButtonOk);
      }
    } else if (action == 4) {
      flow.OnCommandButton(ButtonQuestion);  // a peek
    } else if (action == 5) {
      // Any index a stray click could carry, including Quit and indexes of no button.
      flow.OnCommandButton(-4 + (b >> 3) % 16);
    } else if (action == 6) {
      flow.OnTick();
    } else {
      game.view.boxText.assign(static_cast<size_t>(b >> 3) * 40, static_cast<char>('0' + b % 10));
      flow.OnCommandButton(ButtonOk);
    }
    CheckRecord(game, player);
    CheckView(game);
  }

  // The record the play leaves is saved and read back unchanged.
  if (WritePlayerFile(gPlayerPath, player, PlayerRecordSize, true) != 0) std::abort();
  PlayerRecord again;
  if (ReadPlayerFile(gPlayerPath, again, PlayerRecordSize) != 0) std::abort();
  Check(std::memcmp(&again, &player, sizeof player) == 0);
  return 0;
}
