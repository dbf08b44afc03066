// The character service as a child process, spoken to over a socket pair.
#pragma once
#include <sys/types.h>

#include <deque>
#include <memory>
#include <string>

#include "companion/ServiceLink.h"

namespace qb {

class ServiceProcess final : public ServiceLink {
 public:
  // `programPath` is the game's own service program, run directly with no arguments.
  explicit ServiceProcess(std::string programPath, int stopGraceMs = 1000);
  ~ServiceProcess() override;
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  bool Start() override;
  bool Send(const std::string& request) override;
  bool WaitForAnswer(std::string_view keyword, int timeoutMs, std::string& answer) override;
  bool Alive() override;
  void Stop() override;

  pid_t pid() const { return child_; }

 private:
  void Broken();
  bool FlushPending();

  std::string programPath_;
  int stopGraceMs_;
  pid_t child_ = -1;
  int fd_ = -1;             // our end of the socket pair
  bool broken_ = false;
  std::string pending_;     // the unsent tail of a line the socket took only in part
  std::string received_;    // answer bytes not yet split into lines
  std::deque<std::string> answers_;  // whole answers read while another was waited for
};

}  // namespace qb
