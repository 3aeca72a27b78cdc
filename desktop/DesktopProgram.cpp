#include "desktop/DesktopProgram.h"

#include <QCoreApplication>

namespace quillet {

DesktopProgram::DesktopProgram(SettingsStore& settings, const QString& programFolder)
    : m_help(m_messageBox, programFolder, [this] { return m_view.screenWindow(); }),
      m_platform{m_messageBox, m_counter, settings, m_files, m_help, m_end, m_view}, m_program(m_platform) {
    m_view.attach(m_program);
    QCoreApplication::instance()->installEventFilter(&m_stampFilter);
}

DesktopProgram::~DesktopProgram() {
    QCoreApplication::instance()->removeEventFilter(&m_stampFilter);
}

} // namespace quillet
