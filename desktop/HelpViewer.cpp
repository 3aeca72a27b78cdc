/*
 * Shows the help file's topics in a dialog, with a list of titles beside a text browser, and
 * implements the help viewer port around it. showHelp tries the candidate paths in order and
 * parses the first file that opens. It creates the topics window once; after that, a later reading
 * of the file is not used. Each call moves to the asking screen's topic, but size and placement
 * are worked out only while the window is hidden.
 */
#include "desktop/HelpViewer.h"

#include "desktop/Logo.h"
#include "desktop/WindowPlacement.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>

#include <algorithm>

namespace quillet {

HelpTopicsWindow::HelpTopicsWindow(std::vector<HelpTopic> topics)
    : m_topics(std::move(topics)), m_list(new QListWidget), m_text(new QTextBrowser),
      m_splitter(new QSplitter) {
    setWindowTitle(QStringLiteral("Quillet Help"));
    setWindowIcon(logoIcon());
    m_list->setAccessibleName(tr("Topics"));

    for (const HelpTopic& topic : m_topics)
        m_list->addItem(topic.title);
    // At least 16 average characters wide, so titles stay legible when the splitter is dragged
    // narrow.
    m_list->setMinimumWidth(m_list->fontMetrics().averageCharWidth() * 16);
    // Long titles wrap rather than run under a scroll bar in a narrow window.
    m_list->setWordWrap(true);
    // Adjust lays the items out again on every resize, so the wrapping follows the list's width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clicked links are not followed, so the text of the chosen topic stays in place.
    m_text->setOpenLinks(false);

    m_splitter->addWidget(m_list);
    m_splitter->addWidget(m_text);
    m_splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_splitter);

    // The row check skips -1, which the list reports when it has no current row.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_topics.size())) {
            const HelpTopic& topic = m_topics[static_cast<std::size_t>(row)];
            m_text->setPlainText(topic.text);
            // A screen reader names the text by its topic.
            m_text->setAccessibleName(topic.title);
        }
    });
    // Set after the connection, so the first topic's text is shown at once.
    m_list->setCurrentRow(0);
}

void HelpTopicsWindow::showTopic(const QString& title) {
    const auto found = std::find_if(m_topics.begin(), m_topics.end(),
                                    [&](const HelpTopic& topic) { return topic.title == title; });
    if (found != m_topics.end())
        m_list->setCurrentRow(static_cast<int>(found - m_topics.begin()));
}

void HelpTopicsWindow::balance() {
    // The text gets the width minus a third, so the two sizes always add up to the width: 1000
    // gives 333 and 667.
    m_splitter->setSizes({width() / 3, width() - width() / 3});
}

void QtHelpViewer::showHelp(const std::string& helpFile, int) {
    // Every command the program gives opens the topics window.
    const QString fileName = QString::fromStdString(helpFile);
    std::vector<HelpTopic> topics;
    // The first file that opens is used even if it has no topics; later candidates are not tried.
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
    // Without a callback, the asker has no window and an empty topic.
    const Asker asker = m_askingScreen ? m_askingScreen() : Asker{};
    m_window->showTopic(asker.topic);
    if (!m_window->isVisible()) {
        const QRect anchor = anchorOf(asker.window);
        // Ninety characters by thirty lines; narrower where that lets it open beside the
        // screen, as long as the text still reads well, else over the screen; never
        // larger than the monitor.
        m_window->winId();
        const QRect available = availableAreaAround(anchor);
        const QFontMetrics metrics = m_window->fontMetrics();
        const QSize frameExtra = m_window->frameGeometry().size() - m_window->size();
        const int readable = std::max(metrics.averageCharWidth() * 64, m_window->minimumSizeHint().width());
        const int room = roomBeside(anchor, available) - frameExtra.width();
        const int preferred = metrics.averageCharWidth() * 90;
        const bool besideFits = room >= readable;
        // With an average character 8 wide, readable is 512 and preferred 720: room 600 gives 600
        // beside the screen, while room 400 gives 720 over it, bounded by the available area only.
        const int width = besideFits ? std::min(room, preferred) : preferred;
        QSize limit = available.size() - frameExtra;
        if (besideFits)
            limit.setWidth(std::min(limit.width(), room));
        m_window->resize(wholeSize(QSize(width, metrics.lineSpacing() * 30).boundedTo(limit),
                                   m_window->devicePixelRatioF(), limit));
        // Called after resize, as the split is taken from the new width.
        m_window->balance();
        placeWindowBeside(*m_window, anchor);
    }
    // A window that is already open is brought to the front and given the keyboard on every
    // request.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quillet
