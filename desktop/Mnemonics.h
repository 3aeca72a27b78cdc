#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

// The captions of a window's buttons with a mnemonic each (an ampersand before
// the letter that Alt presses), every letter used once in the window: the first
// letter of a word where it is free, else any free letter. The letters given as
// taken (those of the menu bar) are not used; an ampersand of a caption stays a
// character. A caption whose letters are all taken gets no mnemonic.
QStringList withMnemonics(const QStringList& captions, const QString& taken);

} // namespace quillet
