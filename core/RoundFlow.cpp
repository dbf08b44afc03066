// The round flow: presenting cards, checking answers, scoring, the timed states and the companion rotation.
#include "RoundFlow.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Random.h"
#include "RoundChange.h"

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

RoundState RunStartState(Random& random) {
  RoundState start;
  start.companionCountdown = random.Next() % 5 + 1;
  start.companionShown = true;
  start.companionNeedsScreen = true;
  return start;
}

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
                     Random& random, RoundPorts ports)
    : player_(player), cards_(cards), tips_(tips), random_(random), ports_(std::move(ports)) {}

void RoundFlow::ShowButtons(int first, int last, bool show) {
  for (int i = first; i <= last; ++i) ports_.view->ShowCommandButton(i, show);
}

void RoundFlow::HoldAnswerTimer(TimerHold why) {
  if (ports_.clock) timer_.Hold(why, ports_.clock->NowMs());
}

void RoundFlow::ReleaseAnswerTimer(TimerHold why) {
  if (ports_.clock) timer_.Release(why, ports_.clock->NowMs());
}

void RoundFlow::StartAnswerTimer() {
  if (ports_.clock) timer_.Start(ports_.clock->NowMs());
}

void RoundFlow::RecordFirstAnswer(bool right) {
  if (!ports_.clock) return;
  const std::optional<int64_t> ms = timer_.Stop(ports_.clock->NowMs());
  // A card the flow did not put up (a state set up from outside) has no time to record.
  if (!ms) return;
  AnswerRecord answer;
  answer.time = ports_.clock->WallNow();
  answer.a = FirstFactor(state_.currentCard);
  answer.b = SecondFactor(state_.currentCard);
  answer.mode = state_.gameState == StateTyping ? AnswerMode::Typed : AnswerMode::Choice;
  answer.right = right;
  answer.responseMs = static_cast<int32_t>(std::clamp<int64_t>(*ms, 0, AnswerTimeLimitMs));
  answer.shownFirst = shownFirst_;
  if (ports_.plan) ports_.plan->AnswerCounted(answer);
  if (ports_.answers) ports_.answers->RecordAnswer(answer);
}

void RoundFlow::ShowNextCard() {
  RoundState& s = state_;
  RoundView& view = *ports_.view;
  s.isReview = false;
  s.cardForm = CardForm::ByMastery;
  s.attempts = 0;
  shownFirst_ = false;
  s.currentCard = ports_.plan ? RoundChange{player_, *ports_.plan, ports_.host, ports_.progress}
                                    .TakeNextCard(s, random_)
                              : 0;
  const FlashCard& card = Current();
  view.DrawButtonFace(ButtonQuestion, card.question, FaceRole::Question);
  view.RepaintRect(Inflate(NewCardRepaintRect(screenWidth_), 5));

  const bool typed = s.cardForm == CardForm::ByMastery
                         ? player_.mastery[s.currentCard] >= MasteryTyped
                         : s.cardForm == CardForm::Typed;
  if (typed) {
    s.gameState = StateTyping;
    ShowButtons(0, AnswerChoiceCount - 1, false);
    ShowButtons(ButtonQuit, ButtonOk, true);
    view.ClearAnswerBox();
    view.ShowAnswerBox(true);
    view.FocusAnswerBox();
    s.waitingTicks = 0;
    StartAnswerTimer();
    ReadQuestionAloud();
    return;
  }

  ShowButtons(0, ButtonQuestion, true);
  view.ShowAnswerBox(false);
  view.ShowCommandButton(ButtonOk, false);
  s.correctSlot = random_.Below(AnswerChoiceCount);
  for (int k = 0; k < AnswerChoiceCount; ++k) {
    s.choiceCards[k] = s.currentCard;
    if (k != s.correctSlot) {
      for (;;) {
        s.choiceCards[k] = random_.Below(cards_.cardCount);
        const char* candidate = cards_.cards[s.choiceCards[k]].answer;
        bool fits = std::strcmp(candidate, card.answer) != 0;
        for (int j = 0; fits && j < k; ++j) {
          fits = s.choiceCards[k] != s.choiceCards[j] &&
                 std::strcmp(candidate, cards_.cards[s.choiceCards[j]].answer) != 0;
        }
        if (fits) break;
      }
    }
    view.DrawButtonFace(k, cards_.cards[s.choiceCards[k]].answer, FaceRole::Answer);
  }
  s.gameState = StateChoosing;
  ReadQuestionAloud();
  // A fact just introduced or just missed is shown whole before its choices, and can
  // be answered only when they come back.
  const bool shownWhole = s.cardForm == CardForm::ByMastery
                              ? player_.mastery[s.currentCard] == MasteryIntroduced
                              : s.cardForm == CardForm::ChoiceShownWhole;
  if (shownWhole) {
    EnterShowingAnswer();
  } else {
    StartAnswerTimer();
  }
}

void RoundFlow::ReadQuestionAloud() {
  if (!ports_.companion || !ports_.questionWords) return;
  const std::string words = ports_.questionWords(state_.currentCard);
  if (words.empty()) return;
  // The answer timer goes on meanwhile: the card takes its answer while it is read, so
  // an answer given before the voice has finished is timed from when the card could be
  // answered, like any other. Readings end in the order they were handed over.
  const uint32_t reading = ++readings_;
  ports_.companion->ReadAloud(words.c_str(), [this, reading] { saidReadings_ = reading; });
}

void RoundFlow::EnterShowingAnswer() {
  state_.savedGameState = state_.gameState;
  if (state_.gameState == StateChoosing) {
    ShowButtons(0, ButtonQuestion, false);
  } else {
    ports_.view->ShowAnswerBox(false);
    ShowButtons(ButtonQuit, ButtonOk, false);
  }
  state_.gameState = StateShowingAnswer;
  ports_.view->RepaintAll();
  state_.targetTick = AddTicks(state_.tickCount, feedback().showingAnswerTicks);
}

void RoundFlow::LeaveShowingAnswer() {
  RoundView& view = *ports_.view;
  // Missed (or peeked at) and shown with its tip once: with this plan the game goes on.
  if (state_.attempts > 0 && !feedback().askAgainAfterWrong) {
    state_.gameState = state_.savedGameState;
    ShowNextCard();
    view.RepaintAll();
    return;
  }
  state_.gameState = state_.savedGameState;
  if (state_.savedGameState == StateChoosing) {
    ShowButtons(0, ButtonQuestion, true);
  } else {
    ShowButtons(ButtonQuit, ButtonOk, true);
    view.ClearAnswerBox();
    view.FocusAnswerBox();
    view.ShowAnswerBox(true);
    state_.waitingTicks = 0;  // another ten seconds before it is read again
  }
  view.RepaintAll();
  // Shown whole before its first answer (a new or just-missed fact): it can be answered now.
  // Its answer is then an echo of what was just on the screen.
  if (state_.attempts == 0) {
    shownFirst_ = true;
    StartAnswerTimer();
  }
}

void RoundFlow::EnterCelebrating() {
  RoundView& view = *ports_.view;
  state_.savedGameState = state_.gameState;
  for (int i = 0; i < CommandButtonCount; ++i) {
    if (i != ButtonQuestion) view.ShowCommandButton(i, false);
  }
  view.ShowAnswerBox(false);
  state_.blinkCount = 0;
  state_.gameState = StateCelebrating;
  view.RepaintAll();
  state_.targetTick = AddTicks(state_.tickCount, feedback().celebrationTicks);
}

void RoundFlow::LeaveCelebrating() {
  state_.gameState = state_.savedGameState;
  ShowNextCard();
  ports_.view->RepaintAll();
}

void RoundFlow::OnTick() {
  RoundState& s = state_;
  if (++s.pulseDivider == 5) {
    s.pulseOn = !s.pulseOn;
    s.pulseDivider = 0;
  }
  if (s.pulseDivider == 0 && !s.isReview) {
    ports_.view->RepaintRect(Inflate(RewardPanelRect(screenWidth_), 5));
  }
  if (++s.tickCount >= TickWrap) s.tickCount = 0;
  if (s.gameState == StateTyping && s.waitingTicks < ReadAgainTicks &&
      ++s.waitingTicks == ReadAgainTicks)
    ReadQuestionAloud();
  if (s.gameState == StateShowingAnswer && s.tickCount == s.targetTick) LeaveShowingAnswer();
  if (s.gameState == StateCelebrating) {
    const int32_t sinceBlink = s.tickCount - s.lastBlinkTick;
    if (sinceBlink > 3 || sinceBlink < 0) {
      s.lastBlinkTick = s.tickCount;
      const FlashCard& card = Current();
      if (s.blinkCount % 2 == 1) {
        ports_.view->DrawButtonFace(ButtonQuestion, card.question, FaceRole::Blink);
      } else {
        ports_.view->DrawButtonFace(ButtonQuestion, card.answer, FaceRole::RightAnswer);
      }
      ++s.blinkCount;
    }
    if (s.tickCount == s.targetTick) LeaveCelebrating();
  }
  ports_.music->PollMusic();
}

void RoundFlow::OnCommandButton(int index) {
  RoundState& s = state_;
  if (s.companionNeedsScreen) {
    if (ports_.companion) ports_.companion->SetScreenArea(screenWidth_, screenHeight_);
    s.companionNeedsScreen = false;
  }
  if (!AwaitsAnswer(s.gameState)) return;

  bool right = false;
  if (index == ButtonQuit) {
    if (ports_.companion) ports_.companion->Farewell();
    ports_.view->EndModalRun();
    return;
  } else if (index == ButtonOk) {
    std::string typed = ports_.view->AnswerBoxText();
    if (typed.size() > static_cast<size_t>(AnswerTextLimit)) typed.resize(AnswerTextLimit);
    right = TypedAnswerIsRight(typed, Current().answer);
  } else if (index >= 0 && index < AnswerChoiceCount) {
    right = (index == s.correctSlot);
  } else if (index == ButtonQuestion) {
    // A peek: the fact is shown, nothing is counted.
    s.waitingTicks = ReadAgainTicks;  // no reading while the tip is open: ticks go on there
    ShowTip();
    EnterShowingAnswer();
    ++s.attempts;
    return;
  } else {
    return;
  }

  // Answered: not read again until the card waits anew, since the ticks go on under the
  // tip dialog a wrong answer opens.
  s.waitingTicks = ReadAgainTicks;
  const int32_t card = s.currentCard;
  const bool counted = s.attempts == 0;
  if (counted) {
    CountUp(player_.timesAsked[card]);
    RecordFirstAnswer(right);
  }
  if (right) {
    if (counted) {
      CountUp(player_.timesCorrect[card]);
      if (player_.mastery[card] < MasteryMastered && MovesMastery()) ++player_.mastery[card];
      // Kept before the celebration: the companion's praise holds the game for seconds.
      if (ports_.progress) ports_.progress->AnswerCounted();
    }
    EnterCelebrating();
    ReactWithCompanion(Reaction::Congratulate);
    ports_.sounds->PlaySoundEffect(PraiseSoundFirst, ports_.sounds->praiseSoundCount());
    return;
  }
  // The fact is put back and the record kept before the tip opens: the answer is in the
  // log already, and the record must hold it too while the tip waits for the child.
  if (player_.mastery[card] < MasteryMastered && MovesMastery()) {
    player_.mastery[card] = MasteryIntroduced;
  }
  if (counted && ports_.progress) ports_.progress->AnswerCounted();
  ports_.sounds->PlaySoundEffect(WrongSoundFirst, ports_.sounds->wrongSoundCount());
  ShowTip();
  EnterShowingAnswer();
  ++s.attempts;
}

bool RoundFlow::MovesMastery() const {
  return !state_.isReview && feedback().answersMoveMastery;
}

void RoundFlow::ShowTip() {
  const int32_t tipIndex = Current().tipIndex;
  if (tipIndex < 0 || tipIndex >= TipSlots) return;
  const char* text = tips_.slots[tipIndex];
  ReactWithCompanion(Reaction::ReactToMistake, text);
  HoldAnswerTimer(TimerHold::Tip);
  ports_.view->RunTipDialog(text);
  ReleaseAnswerTimer(TimerHold::Tip);
}

void RoundFlow::ReactWithCompanion(Reaction reaction, const char* tipText) {
  CompanionActions* companion = ports_.companion;
  auto perform = [&] {
    if (!companion) return;
    if (reaction == Reaction::Congratulate) {
      companion->Congratulate();
    } else {
      companion->ReactToMistake(tipText ? tipText : "");
    }
  };
  RoundState& s = state_;
  if (s.companionShown) {
    perform();
    if (s.companionCountdown == 0) {
      s.companionCountdown = random_.Next() % 6 + 1;
      if (companion) companion->Hide();
      s.companionShown = false;
    } else {
      --s.companionCountdown;
    }
  } else if (s.companionCountdown == 0) {
    s.companionCountdown = random_.Next() % 3 + 1;
    if (companion) companion->Show();
    perform();
    s.companionShown = true;
  } else {
    --s.companionCountdown;
  }
}

}  // namespace qb
