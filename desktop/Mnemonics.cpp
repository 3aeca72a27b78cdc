/*
 * Gives each caption a mnemonic letter not yet used in the window. Letters already taken, and each
 * letter chosen so far, collect in one lowercase set shared by all captions. Word starts are tried
 * before other letters, and a literal ampersand is doubled.
 */
#include "desktop/Mnemonics.h"

namespace quillet {

namespace {

// Positions of the caption's letters, the first letters of words first.
QList<qsizetype> candidatePositions(const QString& caption) {
    QList<qsizetype> wordStarts;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!caption[i].isLetterOrNumber())
            continue;
        // A word starts at position 0 or after whitespace only; a letter after "(" counts among
        // the others.
        if (i == 0 || caption[i - 1].isSpace())
            wordStarts.push_back(i);
        else
            others.push_back(i);
    }
    return wordStarts + others;
}

} // namespace

QStringList withMnemonics(const QStringList& captions, const QString& taken) {
    // Comparing in lowercase makes "S" and "s" the same Alt key.
    QString used = taken.toLower();
    QStringList texts;
    for (const QString& caption : captions) {
        qsizetype chosen = -1;
        for (const qsizetype position : candidatePositions(caption)) {
            if (!used.contains(caption[position].toLower())) {
                chosen = position;
                used += caption[position].toLower();
                break;
            }
        }
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == chosen)
                text += QLatin1Char('&');
            text += caption[i];
            // With "s" taken, "Save & Quit" becomes "Save && &Quit": S is used, so the word start
            // Q is chosen.
            if (caption[i] == QLatin1Char('&'))
                text += QLatin1Char('&');
        }
        texts.push_back(text);
    }
    return texts;
}

} // namespace quillet
