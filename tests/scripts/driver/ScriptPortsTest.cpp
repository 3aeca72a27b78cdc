/*
 * Checks the script versions of the program's ports, each writing what it does as one line to a
 * shared Transcript over a string stream. The message box writes its title, escaped text, buttons,
 * icon and answer, taking answers from a queue. The counter moves only when advanced. The help
 * viewer, program end and screen host each write lines of their own.
 */
#include "script/ScriptPorts.h"
#include "core/base/Form.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

using namespace quillet;
using namespace quillet::script;

namespace {

// Members are built in declaration order, so the transcript exists before the message box that
// writes to it.
class ScriptPortsTest : public testing::Test {
protected:
    std::ostringstream m_out;
    Transcript m_transcript{m_out};
    ScriptMessageBox m_messageBox{m_transcript};
};

// A minimal form with a fixed id, name and caption, whose click and close do nothing. It is enough
// to drive show, hide and unload through the host.
class PlainForm : public Form {
public:
    explicit PlainForm(ScreenHost& host) : Form(FormId::About, "frmAbout", "About \"Q\"", host) {}
    void click(Button&) override {}
    void close() override {}
};

} // namespace

// An OK box needs no queued answer. CR LF in the text is written as \r\n, so each box stays on one
// line.
TEST_F(ScriptPortsTest, WritesEachMessageBoxWithItsAnswer) {
    m_messageBox.queue(Answer::No);
    EXPECT_EQ(m_messageBox.show("Save?\r\nNow", Buttons::YesNo, Icon::None, "Saving"), Answer::No);
    EXPECT_EQ(m_messageBox.show("Too long. ", Buttons::OK, Icon::Exclamation, "Error"), Answer::OK);
    EXPECT_EQ(m_messageBox.show("Bye", Buttons::OK, Icon::Stop, "Alert"), Answer::OK);
    EXPECT_EQ(m_out.str(), "msgbox \"Saving\" \"Save?\\r\\nNow\" YesNo none -> No\n"
                           "msgbox \"Error\" \"Too long. \" OK exclamation -> OK\n"
                           "msgbox \"Alert\" \"Bye\" OK stop -> OK\n");
}

// The first box uses the queued OK. The second OK box answers OK by itself and leaves the queued
// Yes for the YesNo box.
TEST_F(ScriptPortsTest, AnOkBoxTakesOnlyAQueuedOk) {
    m_messageBox.queue(Answer::OK);
    m_messageBox.queue(Answer::Yes);
    m_messageBox.show("first", Buttons::OK, Icon::None, "t");
    m_messageBox.show("second", Buttons::OK, Icon::None, "t");
    EXPECT_EQ(m_messageBox.show("third", Buttons::YesNo, Icon::None, "t"), Answer::Yes);
}

// With nothing queued, a YesNo box throws UnansweredMessageBox; with OK queued, it throws
// ScriptError. Neither case writes anything.
TEST_F(ScriptPortsTest, AYesNoBoxNeedsAYesOrNoNext) {
    EXPECT_THROW(m_messageBox.show("q", Buttons::YesNo, Icon::None, "t"), UnansweredMessageBox);
    m_messageBox.queue(Answer::OK);
    EXPECT_THROW(m_messageBox.show("q", Buttons::YesNo, Icon::None, "t"), ScriptError);
    EXPECT_EQ(m_out.str(), "");
}

// Ten million ticks a second. An advance that would go past the largest int64 throws rather than
// wrapping.
TEST_F(ScriptPortsTest, CounterMovesOnlyWhenTold) {
    ManualCounter counter;
    EXPECT_EQ(counter.ticksPerSecond(), 10'000'000);
    EXPECT_EQ(counter.ticks(), 0);
    counter.advance(1'200'000);
    counter.advance(1);
    EXPECT_EQ(counter.ticks(), 1'200'001);
    EXPECT_THROW(counter.advance(std::numeric_limits<std::int64_t>::max()), ScriptError);
}

// Of the form's calls only show writes a line, with the quotes in the caption escaped; hide and
// unload write nothing.
TEST_F(ScriptPortsTest, WritesHelpEndAndShownScreensOnly) {
    ScriptHelpViewer help(m_transcript);
    ScriptProgramEnd programEnd(m_transcript);
    ScriptScreenHost host(m_transcript);
    PlainForm form(host);

    help.showHelp("Quillet.hlp", 11);
    form.show();
    form.hide();
    form.unload();
    programEnd.endProgram();
    EXPECT_EQ(m_out.str(), "help \"Quillet.hlp\" 11\nshow frmAbout \"About \\\"Q\\\"\"\nend\n");
}
