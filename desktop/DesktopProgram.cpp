/*
 * Builds a run in member order: the help callback looks up the screen's window and its help topic
 * only when help is asked for, the program is built over the platform and then attached to the
 * view, and the stamping filter stays installed on the application until destruction.
 */
#include "desktop/DesktopProgram.h"

#include "desktop/HelpTopics.h"

#include <QCoreApplication>

namespace quillet {

DesktopProgram::DesktopProgram(SettingsStore& settings, const QString& programFolder)
    : m_help(
          m_messageBox, programFolder,
          [this] {
              FormWindow* window = m_view.screenWindow();
              return QtHelpViewer::Asker{window, window != nullptr ? helpTopicOf(window->form()) : QString()};
          }),
      m_platform{m_messageBox, m_counter, settings, m_files, m_help, m_end, m_view}, m_program(m_platform) {
    m_view.attach(m_program);
    QCoreApplication::instance()->installEventFilter(&m_stampFilter);
}

DesktopProgram::~DesktopProgram() {
    QCoreApplication::instance()->removeEventFilter(&m_stampFilter);
}

} // namespace quillet
