#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace quillet {

class Form;

struct HelpTopic {
    QString title;
    // Paragraphs separated by blank lines; a line starting with "- " stays a line of its own.
    QString text;
};

// The help file: a line "== Title" starts a topic and the lines up to the next one
// are its text. Lines before the first topic are the file's own notes and are not shown.
std::vector<HelpTopic> parseHelpTopics(const QString& content);

// Where the help file is looked for: beside the program, then in the data folder of
// an installed program.
QStringList helpFileCandidates(const QString& programFolder, const QString& fileName);

// The title of the topic about a screen, as it is at the moment (the entry screen
// registers or logs in).
QString helpTopicOf(const Form& screen);

} // namespace quillet
