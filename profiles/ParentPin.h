// The parent's PIN: four digits, off until set, kept only as a slow salted hash in a file of its own, with a growing wait after wrong tries.
#pragma once
#include <QString>

#include <functional>

#include "profiles/ProfileText.h"

namespace qb {

class ParentPin {
 public:
  enum class Check { Right, Wrong, NotSet, Waiting };

  // Wrong tries in a row before each wait, and the waits: 30 s, doubling, at most an hour.
  static constexpr int TriesPerWait = 3;
  static constexpr qint64 FirstWaitSeconds = 30;
  static constexpr qint64 LongestWaitSeconds = 3600;

  // <settings folder>/parent-pin, beside the settings value; removing that file turns the PIN off.
  static QString DefaultPath();
  static ParentPin ForCurrentUser() { return ParentPin(DefaultPath()); }
  explicit ParentPin(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }
  // <PIN file>.wait: the wrong tries counted and the end of the wait, mode 0600 as the PIN's.
  QString waitPath() const { return path_ + QStringLiteral(".wait"); }

  // Exactly four of the digits 0 to 9.
  static bool IsWellFormed(const QString& pin);

  // Replaces the stored PIN (creating the settings folder if need be) and forgets the wrong
  // tries. Takes as long as a check.
  PinError set(const QString& pin);
  // Turns the PIN off; true when no PIN file is left.
  bool clear();
  // A PIN file is there. One that cannot be read or is damaged still counts as set, and no
  // PIN matches it, so the settings stay locked until a parent removes the file.
  bool isSet() const;
  // About a fifth of a second on a current machine, on purpose (see ParentPin.cpp): never on
  // the UI thread. Only a hash with this program's own costs is checked; any other (a file
  // edited to make each check take seconds and gigabytes) matches no PIN.
  Check check(const QString& pin) const;

  // The one way a typed PIN is tried: during a wait it is not checked at all (Waiting); a
  // wrong one is counted, and each third in a row starts the next wait; the right one
  // forgets the wrong tries and the wait. Slow as check().
  Check attempt(const QString& pin) const;
  // Seconds before the next try may be made; 0 when it may be made now.
  qint64 secondsToWait() const;
  // Tries left before the next wait.
  int triesLeft() const;

  // The clock of the waits, in seconds since the epoch (tests feed their own; null: the system's).
  using Clock = std::function<qint64()>;
  static void SetClockForTesting(Clock clock);

 private:
  struct Tries {
    int wrong = 0;        // wrong tries since the last right one
    qint64 until = 0;     // no try before this second
  };
  Tries readTries() const;
  void writeTries(const Tries& tries) const;

  QString path_;
};

}  // namespace qb
