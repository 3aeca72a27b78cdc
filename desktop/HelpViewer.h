#pragma once

#include "core/base/Platform.h"
#include "desktop/HelpTopics.h"

#include <QDialog>

#include <functional>
#include <memory>

class QListWidget;
class QSplitter;
class QTextBrowser;

namespace quillet {

// The topics window: the list of topics and the text of the chosen one.
class HelpTopicsWindow : public QDialog {
public:
    explicit HelpTopicsWindow(std::vector<HelpTopic> topics);

    QListWidget& topicList() { return *m_list; }
    QTextBrowser& topicText() { return *m_text; }
    // Shows the topic of that title; an unknown title leaves the topic shown.
    void showTopic(const QString& title);
    // Gives the topic text two thirds of the window's width.
    void balance();

private:
    std::vector<HelpTopic> m_topics;
    QListWidget* m_list;
    QTextBrowser* m_text;
    QSplitter* m_splitter;
};

// The help viewer port: opens the help file found from the program's folder at
// the topic of the screen that asked for it, beside that screen's window where
// there is room for a readable width, else over it, never larger than its
// monitor. A missing or empty help file is reported in a message box.
class QtHelpViewer : public HelpViewer {
public:
    // The window of the screen that asks for help (or none) and the topic about it.
    struct Asker {
        QWidget* window = nullptr;
        QString topic;
    };
    using AskingScreen = std::function<Asker()>;

    QtHelpViewer(MessageBox& messageBox, QString programFolder, AskingScreen askingScreen = {})
        : m_messageBox(messageBox), m_programFolder(std::move(programFolder)),
          m_askingScreen(std::move(askingScreen)) {}

    void showHelp(const std::string& helpFile, int command) override;
    HelpTopicsWindow* window() const { return m_window.get(); }

private:
    MessageBox& m_messageBox;
    QString m_programFolder;
    AskingScreen m_askingScreen;
    std::unique_ptr<HelpTopicsWindow> m_window;
};

} // namespace quillet
