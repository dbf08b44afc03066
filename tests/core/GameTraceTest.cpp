// A whole game per seed through the null front end, its trace of screens, cards and kept records compared with the trace recorded before the round's ownership moved.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/Random.h"
#include "null/NullGame.h"

namespace {

// FNV-1a, 64 bits: a trace is long, so the test keeps its hash.
uint64_t Fnv1a(const void* data, std::size_t size, uint64_t hash = 14695981039346656037ull) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// What the player would see and what a save would write, after each step of the game.
class Trace {
 public:
  explicit Trace(qb::NullGame& game) : game_(game) {}

  void Step(char what) {
    const qb::RoundState& s = game_.state();
    text_ += what;
    text_ += " s" + std::to_string(s.gameState) + " c" + std::to_string(s.currentCard) +
             (s.isReview ? "r" : "") + " b" + game_.view.VisibleButtons() +
             (game_.view.boxShown ? "x" : "") + " k" + std::to_string(s.correctSlot);
    for (int32_t choice : s.choiceCards) text_ += "," + std::to_string(choice);
    text_ += " t" + std::to_string(s.tickCount) + " m" + std::to_string(s.companionCountdown) +
             (s.companionShown ? "+" : "-");
    // Each keeping of the progress since the last step, with the bytes a save would write.
    if (game_.progress.events.size() != keptEvents_) {
      keptEvents_ = game_.progress.events.size();
      text_ += " kept " + game_.progress.events.substr(keptEvents_ - 1) + " " +
               Hex(Fnv1a(&game_.progress.kept, sizeof game_.progress.kept));
    }
    text_ += '\n';
  }

  // Everything the ports were asked over the whole game.
  std::string Finish() {
    std::string all = text_ + "host " + game_.host.events + "\nprogress " +
                      game_.progress.events + "\n";
    for (const qb::FaceCall& face : game_.view.faces)
      all += "face " + std::to_string(face.index) + " " + face.text + " " +
             std::to_string(static_cast<int>(face.role)) + "\n";
    for (const std::string& tip : game_.view.tips) all += "tip " + tip + "\n";
    for (const std::string& call : game_.companion.calls) all += "bee " + call + "\n";
    for (const auto& [first, count] : game_.sounds.played)
      all += "sound " + std::to_string(first) + " " + std::to_string(count) + "\n";
    for (int track : game_.music.started) all += "music " + std::to_string(track) + "\n";
    for (const qb::AnswerRecord& a : game_.answers.answers)
      all += "answer " + std::to_string(a.a) + "x" + std::to_string(a.b) + " " +
             std::to_string(a.right) + " " + std::to_string(static_cast<int>(a.mode)) + " " +
             std::to_string(a.responseMs) + "\n";
    all += "repaints " + std::to_string(game_.view.fullRepaints) + " " +
           std::to_string(game_.view.partialRepaints.size()) + " ends " +
           std::to_string(game_.view.modalEnds) + "\n";
    return all;
  }

 private:
  qb::NullGame& game_;
  std::string text_;
  std::size_t keptEvents_ = 0;
};

// A child who peeks at every eleventh card and misses every seventh once, reads the
// question for a while before answering, and plays on for 150 review questions after the
// last round; on odd seeds the questions are read aloud.
std::string PlayWholeGame(uint32_t seed) {
  qb::PlayerRecord player;
  qb::ResetPlayerRecord(player);
  qb::NullGame game(player, qb::Cycle({3, 0, 11, 7, 5}), qb::Random::Seeded(seed));
  game.readQuestionsAloud = seed % 2 == 1;
  Trace trace(game);
  game.Start();
  trace.Step('S');
  int reviewsAfterTheEnd = 0;
  for (int n = 0; reviewsAfterTheEnd < 150; ++n) {
    if (n > 20000 || !game.TickUntilAnswering()) return "stuck after " + std::to_string(n);
    trace.Step('W');
    game.clock.Advance(700 + 37 * (n % 50));
    if (n % 11 == 4) {
      game.flow().OnCommandButton(qb::ButtonQuestion);
      trace.Step('P');
      if (!game.TickUntilAnswering()) return "stuck after a peek";
    } else if (n % 7 == 3) {
      game.Answer(false);
      trace.Step('X');
      if (!game.TickUntilAnswering()) return "stuck after a miss";
    }
    if (player.roundIndex == 7 && game.state().isReview) ++reviewsAfterTheEnd;
    game.Answer(true);
    trace.Step('R');
  }
  return trace.Finish();
}

TEST(GameTrace, EachSeedPlaysTheGameRecordedBefore) {
  struct Case {
    uint32_t seed;
    const char* hash;
  };
  // Recorded from the game as it stood before card picking became a plan beside the flow;
  // recorded again when a won round came to be kept the moment it is won, the one change
  // (with that extra keeping left out of the progress line, the earlier hashes still come).
  const Case cases[] = {
      {1, "cfcc2531f91e4f0d"},
      {7, "8e8cd51c9db2c311"},
      {20240601, "9d2d46a313514008"},
      {31337, "bc258fc9654a515e"},
      {4, "ef0d36f5a4ff715b"},
  };
  for (const Case& c : cases) {
    const std::string trace = PlayWholeGame(c.seed);
    ASSERT_GT(trace.size(), 100000u) << trace;
    EXPECT_EQ(Hex(Fnv1a(trace.data(), trace.size())), c.hash) << "seed " << c.seed;
  }
}

}  // namespace
