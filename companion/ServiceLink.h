// The wrapper's line to the character service: requests out, the few answers back.
#pragma once
#include <string>
#include <string_view>

namespace qb {

class ServiceLink {
 public:
  virtual ~ServiceLink() = default;
  // Starts the service; false when it cannot be found or started.
  virtual bool Start() = 0;
  // Hands one request line (without its newline) to the service without waiting.
  // False when it was dropped: the line is full, or the service has gone.
  virtual bool Send(const std::string& request) = 0;
  // Waits at most timeoutMs for an answer line that begins with `keyword`; answers of
  // other keywords read meanwhile are kept, in order, for the waits that ask for them.
  // False on timeout or when the service has gone.
  virtual bool WaitForAnswer(std::string_view keyword, int timeoutMs, std::string& answer) = 0;
  // False once the service has ended or its line is broken.
  virtual bool Alive() = 0;
  // Ends the service: closes the line, gives it a moment to leave, then kills it and
  // collects it. Safe to call more than once.
  virtual void Stop() = 0;
};

}  // namespace qb
