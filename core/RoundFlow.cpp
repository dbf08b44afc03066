// The round flow: presenting cards, checking answers, scoring, the timed states and the companion rotation.
#include "RoundFlow.h"

#include <cstring>

#include "Random.h"

namespace qb {

namespace {

// atoi's reading of a text: leading blanks, an optional sign, then digits; 0 when
// there are none. Accumulated wide and clamped so a long run of digits stays defined.
long long LeadingInteger(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = (*text++ == '-');
  long long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    if (value < (1LL << 40)) value = value * 10 + (*text - '0');
  }
  return negative ? -value : value;
}

Rect PanelRect(int32_t screenWidth, int32_t cells, int32_t index) {
  Rect r;
  GridCell(screenWidth, cells, index, r.left, r.right, 0);
  GridCell(screenWidth, cells, 0, r.top, r.bottom, 1);
  return r;
}

}  // namespace

int32_t AddTicks(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(sum >= TickWrap ? sum - TickWrap : sum);
}

bool TypedAnswerIsRight(const std::string& typed, const char* answer) {
  if (typed.empty()) return false;
  return LeadingInteger(typed.c_str()) == LeadingInteger(answer);
}

Rect RewardPanelRect(int32_t screenWidth) { return PanelRect(screenWidth, 5, 4); }
Rect NewCardRepaintRect(int32_t screenWidth) { return PanelRect(screenWidth, 4, 3); }

RoundFlow::RoundFlow(PlayerRecord& player, const CardTable& cards, const TipTable& tips,
                     SharedRoundState& shared, RoundView& view, SoundEffects& sounds,
                     MusicPlayer& music)
    : player_(player),
      cards_(cards),
      tips_(tips),
      shared_(shared),
      view_(view),
      sounds_(&sounds),
      music_(&music) {}

void RoundFlow::ShowButtons(int first, int last, bool show) {
  for (int i = first; i <= last; ++i) view_.ShowCommandButton(i, show);
}

void RoundFlow::ShowNextCard() {
  shared_.isReview = false;
  attempts = 0;
  currentCard = pickCard_ ? pickCard_() : 0;
  const FlashCard& card = cards_.cards[currentCard];
  view_.DrawButtonFace(ButtonQuestion, card.question, FaceBlue);
  view_.RepaintRect(Inflate(NewCardRepaintRect(screenWidth_), 5), true);

  if (player_.mastery[currentCard] >= 3) {
    SetState(StateTyping);
    ShowButtons(0, 3, false);
    ShowButtons(4, 6, true);
    view_.ClearAnswerBox();
    view_.ShowAnswerBox(true);
    view_.FocusAnswerBox();
    return;
  }

  ShowButtons(0, 5, true);
  view_.ShowAnswerBox(false);
  view_.ShowCommandButton(ButtonOk, false);
  correctSlot = RandomBelow(4);
  for (int k = 0; k < 4; ++k) {
    choiceCards[k] = currentCard;
    if (k != correctSlot) {
      for (;;) {
        choiceCards[k] = RandomBelow(cards_.cardCount);
        const char* candidate = cards_.cards[choiceCards[k]].answer;
        bool fits = std::strcmp(candidate, card.answer) != 0;
        for (int j = 0; fits && j < k; ++j) {
          fits = choiceCards[k] != choiceCards[j] &&
                 std::strcmp(candidate, cards_.cards[choiceCards[j]].answer) != 0;
        }
        if (fits) break;
      }
    }
    view_.DrawButtonFace(k, cards_.cards[choiceCards[k]].answer, FaceGreen);
  }
  SetState(StateChoosing);
  // A fact just introduced or just missed is shown whole before its choices.
  if (player_.mastery[currentCard] == 1) EnterShowingAnswer();
}

void RoundFlow::EnterShowingAnswer() {
  savedGameState = gameState();
  if (gameState() == StateChoosing) {
    ShowButtons(0, 5, false);
  } else {
    view_.ShowAnswerBox(false);
    ShowButtons(4, 6, false);
  }
  SetState(StateShowingAnswer);
  view_.RepaintAll(true);
  targetTick = AddTicks(tickCount, TimedStateTicks);
}

void RoundFlow::LeaveShowingAnswer() {
  SetState(savedGameState);
  if (savedGameState == StateChoosing) {
    ShowButtons(0, 5, true);
  } else {
    ShowButtons(4, 6, true);
    view_.ClearAnswerBox();
    view_.FocusAnswerBox();
    view_.ShowAnswerBox(true);
  }
  view_.RepaintAll(true);
}

void RoundFlow::EnterCelebrating() {
  savedGameState = gameState();
  for (int i = 0; i < CommandButtonCount; ++i) {
    if (i != ButtonQuestion) view_.ShowCommandButton(i, false);
  }
  view_.ShowAnswerBox(false);
  blinkCount = 0;
  SetState(StateCelebrating);
  view_.RepaintAll(true);
  targetTick = AddTicks(tickCount, TimedStateTicks);
}

void RoundFlow::LeaveCelebrating() {
  SetState(savedGameState);
  ShowNextCard();
  view_.RepaintAll(true);
}

void RoundFlow::OnTick(int timerId) {
  if (timerId != GameTimerId) return;
  if (++pulseDivider == 5) {
    pulseOn = !pulseOn;
    pulseDivider = 0;
  }
  if (pulseDivider == 0 && !shared_.isReview) {
    view_.RepaintRect(Inflate(RewardPanelRect(screenWidth_), 5), false);
  }
  if (++tickCount >= TickWrap) tickCount = 0;
  if (gameState() == StateShowingAnswer && tickCount == targetTick) LeaveShowingAnswer();
  if (gameState() == StateCelebrating) {
    const int32_t sinceBlink = tickCount - lastBlinkTick;
    if (sinceBlink > 3 || sinceBlink < 0) {
      lastBlinkTick = tickCount;
      const FlashCard& card = cards_.cards[currentCard];
      if (blinkCount % 2 == 1) {
        view_.DrawButtonFace(ButtonQuestion, card.question, FaceGreen);
      } else {
        view_.DrawButtonFace(ButtonQuestion, card.answer, FaceBrightGreen);
      }
      ++blinkCount;
    }
    if (tickCount == targetTick) LeaveCelebrating();
  }
  music_->PollMusic();
}

void RoundFlow::OnCommandButton(int id) {
  if (companionNeedsScreen) {
    if (companion_) companion_->SetScreenArea(screenWidth_, screenHeight_);
    companionNeedsScreen = false;
  }
  if (gameState() != StateChoosing && gameState() != StateTyping) return;

  const int k = id - CommandIdBase;
  bool right = false;
  if (k == ButtonQuit) {
    if (companion_) companion_->Farewell();
    view_.EndModalRun();
    return;
  } else if (k == ButtonOk) {
    std::string typed = view_.AnswerBoxText();
    if (typed.size() > static_cast<size_t>(AnswerTextLimit)) typed.resize(AnswerTextLimit);
    right = TypedAnswerIsRight(typed, cards_.cards[currentCard].answer);
  } else if (k >= 0 && k <= 3) {
    right = (k == correctSlot);
  } else if (k == ButtonQuestion) {
    // A peek: the fact is shown, nothing is counted.
    ShowTip();
    EnterShowingAnswer();
    ++attempts;
    return;
  } else {
    return;
  }

  const int32_t card = currentCard;
  if (attempts == 0) CountUp(player_.timesAsked[card]);
  if (right) {
    if (attempts == 0) {
      CountUp(player_.timesCorrect[card]);
      if (player_.mastery[card] < 4 && !shared_.isReview) ++player_.mastery[card];
    }
    EnterCelebrating();
    ReactWithCompanion(Reaction::Congratulate);
    sounds_->PlaySoundEffect(500, sounds_->praiseSoundCount());
    return;
  }
  sounds_->PlaySoundEffect(551, sounds_->wrongSoundCount());
  ShowTip();
  EnterShowingAnswer();
  if (player_.mastery[card] < 4 && !shared_.isReview) player_.mastery[card] = 1;
  ++attempts;
}

void RoundFlow::ShowTip() {
  const int32_t tipIndex = cards_.cards[currentCard].tipIndex;
  if (tipIndex < 0 || tipIndex >= TipSlots) return;
  const char* text = tips_.slots[tipIndex];
  ReactWithCompanion(Reaction::ReactToMistake, text);
  view_.RunTipDialog(text);
}

void RoundFlow::ReactWithCompanion(Reaction reaction, const char* tipText) {
  auto perform = [&] {
    if (!companion_) return;
    if (reaction == Reaction::Congratulate) {
      companion_->Congratulate();
    } else {
      companion_->ReactToMistake(tipText ? tipText : "");
    }
  };
  if (companionShown) {
    perform();
    if (companionCountdown == 0) {
      companionCountdown = NextRandom() % 6 + 1;
      if (companion_) companion_->Hide();
      companionShown = false;
    } else {
      --companionCountdown;
    }
  } else if (companionCountdown == 0) {
    companionCountdown = NextRandom() % 3 + 1;
    if (companion_) companion_->Show();
    perform();
    companionShown = true;
  } else {
    --companionCountdown;
  }
}

}  // namespace qb
