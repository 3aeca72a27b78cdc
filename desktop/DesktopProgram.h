#pragma once

#include "core/screens/Program.h"
#include "desktop/DesktopView.h"
#include "desktop/EventLoopEnd.h"
#include "desktop/HelpViewer.h"
#include "desktop/KeyStamp.h"
#include "desktop/QtMessageBox.h"
#include "platform/QtTextFiles.h"
#include "platform/SteadyCounter.h"

namespace quillet {

// One run of Quillet on the desktop: the program, its windows, and the platform's
// services over Qt. The key stamping filter is installed on the application for its lifetime.
class DesktopProgram {
public:
    // Help is looked for from programFolder.
    DesktopProgram(SettingsStore& settings, const QString& programFolder);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    void start() { m_program.start(); }
    Program& program() { return m_program; }
    DesktopView& view() { return m_view; }

private:
    SteadyCounter m_liveCounter;
    StampedCounter m_counter{m_liveCounter};
    KeyStampFilter m_stampFilter{m_liveCounter, m_counter};
    QtTextFiles m_files;
    DesktopView m_view;
    QtMessageBox m_messageBox{[this] { return m_view.prepareMessageBox(); }};
    QtHelpViewer m_help;
    EventLoopEnd m_end;
    Platform m_platform;
    Program m_program;
};

} // namespace quillet
