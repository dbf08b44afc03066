// A voice for the service's tests: keeps what it was asked to say, heard by nobody.
#pragma once
#include <string>
#include <vector>

#include "companion/service/Voice.h"

// Every speech lasts a second unless told otherwise.
class ListeningVoice final : public qb::service::Voice {
 public:
  void SetLanguage(int id) override { languages.push_back(id); }
  int Say(const std::string& text) override {
    said.push_back(text);
    return lengthMs;
  }
  void Silence() override {}
  void Rest() override { ++rests; }
  std::vector<std::string> said;
  std::vector<int> languages;
  int lengthMs = 1000;
  int rests = 0;
};
