// The parent's PIN: four digits, off until set, kept only as a slow salted hash in a file of its own.
#pragma once
#include <QString>

#include "profiles/ProfileText.h"

namespace qb {

class ParentPin {
 public:
  enum class Check { Right, Wrong, NotSet };

  // <settings folder>/parent-pin, beside the settings value; removing that file turns the PIN off.
  static QString DefaultPath();
  static ParentPin ForCurrentUser() { return ParentPin(DefaultPath()); }
  explicit ParentPin(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }

  // Exactly four of the digits 0 to 9.
  static bool IsWellFormed(const QString& pin);

  // Replaces the stored PIN (creating the settings folder if need be). Takes as long as a check.
  PinError set(const QString& pin);
  // Turns the PIN off; true when no PIN file is left.
  bool clear();
  // A PIN file is there. One that cannot be read or is damaged still counts as set, and no
  // PIN matches it, so the settings stay locked until a parent removes the file.
  bool isSet() const;
  // About a fifth of a second on a current machine, on purpose (see ParentPin.cpp).
  Check check(const QString& pin) const;

 private:
  QString path_;
};

}  // namespace qb
