// The words painted in the pictures, in the player's language: each lettering replaced by its translation and made to fit the room the art leaves it.
#pragma once
#include <QByteArray>
#include <QString>

namespace qb {

// The SVG art of bitmap `id` with its words in the player's language. A word whose
// translation is wider than its room is set smaller, about the same middle line; the
// "Congratulations!" of the reward won page is laid out letter by letter as the English is.
// Art without words, or words without a translation, come back as they are, byte for byte.
QByteArray TranslateLettering(int id, const QByteArray& svg);

// The words of bitmap `id` as the player reads them, one after another: a render made under
// one translation is not a render of the same picture under another. Empty for a picture
// without words.
QString LetteringKey(int id);

}  // namespace qb
