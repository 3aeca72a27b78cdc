/*
 * Turns the help file's text into titled topics, lists the paths where that file is looked for,
 * and picks the topic title for a screen. parseHelpTopics trims each line; a "== " line opens a
 * topic, and appendLine joins the lines after it into that topic's text, carrying a
 * paragraph-break flag from one line to the next.
 */
#include "desktop/HelpTopics.h"

#include "core/screens/Form1.h"

#include <QDir>

namespace quillet {

namespace {

const QString topicMark = QStringLiteral("== ");
const QString listMark = QStringLiteral("- ");

// A blank line sets the flag only once the topic has text, so blank lines under a title add
// nothing; "a", "", "b" gives "a\n\nb", and the break takes precedence over a "- " line's single
// line feed.
void appendLine(HelpTopic& topic, const QString& line, bool& paragraphBreak) {
    if (line.isEmpty()) {
        paragraphBreak = !topic.text.isEmpty();
        return;
    }
    if (topic.text.isEmpty())
        topic.text = line;
    else if (paragraphBreak)
        topic.text += QStringLiteral("\n\n") + line;
    else if (line.startsWith(listMark))
        topic.text += QLatin1Char('\n') + line;
    else
        topic.text += QLatin1Char(' ') + line;
    paragraphBreak = false;
}

} // namespace

std::vector<HelpTopic> parseHelpTopics(const QString& content) {
    std::vector<HelpTopic> topics;
    bool paragraphBreak = false;
    // Only LF splits lines; trimming then also drops the CR of a CR LF line.
    for (const QString& rawLine : content.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(topicMark)) {
            topics.push_back({line.mid(topicMark.size()).trimmed(), {}});
            paragraphBreak = false;
        } else if (!topics.empty()) {
            appendLine(topics.back(), line, paragraphBreak);
        }
    }
    return topics;
}

QStringList helpFileCandidates(const QString& programFolder, const QString& fileName) {
    const QDir folder(programFolder);
    // cleanPath resolves the "../" so the second path reads as a plain folder path.
    return {folder.filePath(fileName),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/quillet/") + fileName))};
}

QString helpTopicOf(const Form& screen) {
    switch (screen.id()) {
    case FormId::Form1:
        return static_cast<const Form1&>(screen).entryMode() == EntryMode::Register
                   ? QStringLiteral("Registering")
                   : QStringLiteral("Logging in");
    case FormId::Form4:
        return QStringLiteral("The administrator and the settings");
    case FormId::Form2:
    case FormId::Form3:
    case FormId::Form5:
    case FormId::About:
        break;
    }
    // Every screen without a topic of its own falls back to this one.
    return QStringLiteral("Getting started");
}

} // namespace quillet
