// A stand-in character service that keeps every request line and answers as told.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "companion/ServiceLink.h"

namespace qbtest {

struct LinkScript {
  bool starts = true;
  bool answersReady = true;
  bool readyOnlyWhenWaitedFor = false;  // "ready" comes only to a wait with time in it
  int startCalls = 0;
  std::string visibleAnswer = "visible 1";
  int diesAfterRequests = -1;  // the service goes away once it has taken this many
  int spokenAnswers = 0;       // "spoken" lines waiting to be read
  bool gone = false;           // the service has ended by itself
  std::vector<std::string> requests;
  bool stopped = false;
};

class RecordingLink final : public qb::ServiceLink {
 public:
  explicit RecordingLink(LinkScript& script) : script_(script) {}
  bool Start() override {
    ++script_.startCalls;
    return alive_ = script_.starts;
  }
  bool Send(const std::string& request) override {
    if (!Alive()) return false;
    if (script_.diesAfterRequests >= 0 &&
        static_cast<int>(script_.requests.size()) >= script_.diesAfterRequests) {
      alive_ = false;
      return false;
    }
    script_.requests.push_back(request);
    return true;
  }
  bool WaitForAnswer(std::string_view keyword, int timeoutMs, std::string& answer) override {
    if (!Alive()) return false;
    if (keyword == "ready" && script_.answersReady && (timeoutMs > 0 || !script_.readyOnlyWhenWaitedFor))
      return answer = "ready 7", true;
    if (keyword == "visible" && !script_.visibleAnswer.empty()) return answer = script_.visibleAnswer, true;
    if (keyword == "spoken" && script_.spokenAnswers > 0) {
      --script_.spokenAnswers;
      return answer = "spoken", true;
    }
    return false;
  }
  bool Alive() override { return alive_ && !script_.gone; }
  void Stop() override {
    script_.stopped = true;
    alive_ = false;
  }

 private:
  LinkScript& script_;
  bool alive_ = false;
};

}  // namespace qbtest
