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

#include "core/CardPicker.h"
#include "core/CardTable.h"
#include "core/PlayerRecord.h"
#include "core/Random.h"
#include "core/RoundFlow.h"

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

class ScriptedView : public RoundView {
 public:
  explicit ScriptedView(const CardTable& cards) : cards_(cards) {}
  void ShowCommandButton(int index, bool) override { Check(index >= 0 && index < CommandButtonCount); }
  void ShowAnswerBox(bool) override {}
  void ClearAnswerBox() override { typed.clear(); }
  void FocusAnswerBox() override {}
  std::string AnswerBoxText() const override { return typed; }
  void DrawButtonFace(int index, const char* text, FaceColour colour) override {
    Check(index >= 0 && index < CommandButtonCount && text != nullptr);
    Check(std::strlen(text) < sizeof(FlashCard::question));
    if (index == ButtonQuestion && colour == FaceBlue) ++cardsShown;
  }
  void RepaintRect(Rect, bool) override {}
  void RepaintAll(bool) override {}
  void RunTipDialog(const char* tipText) override {
    Check(tipText != nullptr && std::memchr(tipText, 0, TipTextSize) != nullptr);
  }
  void EndModalRun() override { ++quits; }

  std::string typed;
  int cardsShown = 0;
  int quits = 0;

 private:
  const CardTable& cards_;
};

class ScriptedHost : public RoundHost {
 public:
  explicit ScriptedHost(Script& script) : script_(script) {}
  // Any int at all, as a dialog that went wrong might return.
  int RunRewardChoice() override { return static_cast<int8_t>(script_.Next()) / 8; }
  void RunRewardWon() override {}
  void StartMusic(int) override {}
  int trackCount() const override { return 14; }

 private:
  Script& script_;
};

class Silent : public SoundEffects, public MusicPlayer {
 public:
  void CountSoundEffects() override {}
  int praiseSoundCount() const override { return 11; }
  int wrongSoundCount() const override { return 14; }
  void PlaySoundEffect(int, int) override {}
  void ExtractMusicTracks() override {}
  int trackCount() const override { return 14; }
  void StartMusic(int) override {}
  void StopMusic() override {}
  void PollMusic() override {}
  void DeleteMusicTracks() override {}
};

// What the round flow and card picking must keep true whatever the file held.
void CheckRecord(const PlayerRecord& p, const RoundFlow& flow, const CardTable& cards) {
  for (int k = 0; k < FactSlots; ++k) {
    Check(p.mastery[k] >= 0 && p.mastery[k] <= MasteryMastered);
    Check(p.timesAsked[k] >= 0 && p.timesCorrect[k] >= 0);
    Check(p.timesCorrect[k] <= p.timesAsked[k]);
  }
  Check(p.roundIndex >= 0 && p.roundIndex < RoundBlockCount);
  for (const RoundBlock& b : p.rounds) Check(b.factCount >= 0 && b.factCount <= RoundFactLimit);
  Check(flow.currentCard >= 0 && flow.currentCard < cards.cardCount);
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

  static CardTable cards;
  static TipTable tips;
  if (cards.cardCount == 0) BuildCardTable(cards, tips);
  ResetRandomForTesting(1);

  PlayerRecord player;
  ResetPlayerRecord(player);
  if (ReadPlayerFile(gPlayerPath, player, PlayerRecordSize) != 0) std::abort();

  SharedRoundState shared;
  ScriptedView view(cards);
  Silent silent;
  ScriptedHost host(script);
  CardPicker picker(player, cards, shared, host);
  RoundFlow flow(player, cards, tips, shared, view, silent, silent);
  flow.SetCardSource([&] { return picker.PickCard(); });
  flow.SetScreenSize(640, 480);
  flow.ShowNextCard();
  CheckRecord(player, flow, cards);

  for (int step = 0; step < StepLimit && view.cardsShown < CardsPerInput; ++step) {
    const GameState state = flow.gameState();
    if (state != StateChoosing && state != StateTyping) {
      // Ticks change the record only through the next card's pick.
      const int shown = view.cardsShown;
      flow.OnTick(GameTimerId);
      if (view.cardsShown != shown) CheckRecord(player, flow, cards);
      continue;
    }
    const uint8_t b = script.Next();
    const int action = b & 7;
    const int wrongSlot = (flow.correctSlot + 1 + ((b >> 3) % 3)) % 4;
    if (action <= 3) {
      // Mostly right, so rounds get finished and new ones started.
      const bool right = action != 3;
      if (state == StateChoosing) {
        flow.OnCommandButton(CommandIdBase + (right ? flow.correctSlot : wrongSlot));
      } else {
        view.typed = right ? cards.cards[flow.currentCard].answer
                           : std::to_string(static_cast<int8_t>(script.Next()) * 977);
        flow.OnCommandButton(CommandIdBase + ButtonOk);
      }
    } else if (action == 4) {
      flow.OnCommandButton(CommandIdBase + ButtonQuestion);  // a peek
    } else if (action == 5) {
      // Any id a stray message could carry, including Quit and ids of no button.
      flow.OnCommandButton(CommandIdBase - 4 + (b >> 3) % 16);
    } else if (action == 6) {
      flow.OnTick((b >> 3) % 3);  // ticks of this timer and of others
    } else {
      view.typed.assign(static_cast<size_t>(b >> 3) * 40, static_cast<char>('0' + b % 10));
      flow.OnCommandButton(CommandIdBase + ButtonOk);
    }
    CheckRecord(player, flow, cards);
  }

  // The record the play leaves is saved and read back unchanged.
  if (WritePlayerFile(gPlayerPath, player, PlayerRecordSize, true) != 0) std::abort();
  PlayerRecord again;
  if (ReadPlayerFile(gPlayerPath, again, PlayerRecordSize) != 0) std::abort();
  Check(std::memcmp(&again, &player, sizeof player) == 0);
  return 0;
}
