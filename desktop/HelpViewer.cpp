#include "desktop/HelpViewer.h"

#include "desktop/Logo.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>

namespace quillet {

HelpTopicsWindow::HelpTopicsWindow(std::vector<HelpTopic> topics)
    : m_topics(std::move(topics)), m_list(new QListWidget), m_text(new QTextBrowser) {
    setWindowTitle(QStringLiteral("Quillet Help"));
    setWindowIcon(logoIcon());

    for (const HelpTopic& topic : m_topics)
        m_list->addItem(topic.title);
    m_list->setMinimumWidth(180);
    m_text->setOpenLinks(false);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_list);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_topics.size()))
            m_text->setPlainText(m_topics[static_cast<std::size_t>(row)].text);
    });
    m_list->setCurrentRow(0);
    resize(680, 440);
}

void QtHelpViewer::showHelp(const std::string& helpFile, int) {
    // Every command the program gives opens the topics window.
    const QString fileName = QString::fromStdString(helpFile);
    std::vector<HelpTopic> topics;
    for (const QString& path : helpFileCandidates(m_programFolder, fileName)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            topics = parseHelpTopics(QString::fromUtf8(file.readAll()));
            break;
        }
    }
    if (topics.empty()) {
        m_messageBox.show("The help file " + helpFile + " could not be found beside the program in " +
                              m_programFolder.toStdString() + ", or it has no topics.",
                          Buttons::OK, Icon::Exclamation, "Quillet Help");
        return;
    }
    if (m_window == nullptr)
        m_window = std::make_unique<HelpTopicsWindow>(std::move(topics));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quillet
