// Name rules and the name's bytes in the record: UTF-8, at most 63 bytes, letters, digits and spaces.
#include "profiles/PlayerName.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace qb {
namespace {

bool IsAllowedPunctuation(char32_t c) {
  return c == U' ' || c == U'-' || c == U'\'' || c == U'\u2019';  // ’, as phones type it
}

}  // namespace

NameCheck CheckPlayerName(const QString& typed) {
  // simplified() trims and turns every run of white space (tabs, no-break spaces) into one space.
  NameCheck check;
  // Composing comes first, so the later checks see the form that is kept: an e followed by a
  // combining accent becomes one letter, two bytes instead of three.
  check.name = typed.normalized(QString::NormalizationForm_C).simplified();
  if (check.name.isEmpty()) {
    check.error = ProfileError::NameEmpty;
    return check;
  }
  bool hasLetterOrDigit = false;
  // Whole code points, as a letter outside the 16-bit range would otherwise be judged as two
  // surrogate halves and refused.
  for (const char32_t c : check.name.toUcs4()) {
    const bool letterOrDigit = QChar::isLetter(c) || QChar::isDigit(c);
    hasLetterOrDigit |= letterOrDigit;
    if (!letterOrDigit && !QChar::isMark(c) && !IsAllowedPunctuation(c)) {
      check.error = ProfileError::NameBadCharacter;
      return check;
    }
  }
  // Catches names such as "--", whose characters each pass the loop. The limit counts bytes: 32
  // two-byte letters make 64 and are refused, 31 make 62 and fit.
  if (!hasLetterOrDigit) check.error = ProfileError::NameBadCharacter;
  else if (check.name.toUtf8().size() > PlayerNameMaxBytes) check.error = ProfileError::NameTooLong;
  return check;
}

QString PlayerNameKey(const QString& name) {
  return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString DecodePlayerName(const char (&field)[PlayerNameSize]) {
  // Without a terminator find() returns the field's end, so the length is 64 and nothing beyond is
  // read.
  const auto length = static_cast<qsizetype>(
      std::find(field, field + PlayerNameSize, '\0') - field);
  const QByteArrayView bytes(field, length);
  // Stateless makes a character cut off at the end an error, not a remainder awaiting more input.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString name = utf8.decode(bytes);
  if (utf8.hasError()) name = QString::fromLatin1(bytes);
  return name;
}

QString UnnamedPlayerName() { return QString::fromLatin1(DefaultPlayerName); }

QString ListedPlayerName(const PlayerRecord& record) {
  QString name = DecodePlayerName(record.playerName);
  return name.isEmpty() ? UnnamedPlayerName() : name;
}

void StorePlayerName(const QString& name, char (&field)[PlayerNameSize]) {
  // The cut leaves at least one zero byte as terminator, whatever length is passed.
  const QByteArray bytes = name.toUtf8().left(PlayerNameMaxBytes);
  std::memset(field, 0, PlayerNameSize);
  std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace qb
