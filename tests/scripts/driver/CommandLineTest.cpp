/*
 * Checks parseCommandLine: an optional --settings with its file, at most one script, and the help
 * and version flags. When no script is given the script is "-". Anything else gives no command
 * line at all.
 */
#include "script/CommandLine.h"

#include <gtest/gtest.h>

using namespace quillet::script;
using Arguments = std::vector<std::string>;

// The --settings pair may come before or after the script. Without a script the result still
// carries "-".
TEST(CommandLine, TakesAnOptionalSettingsFileAndScript) {
    struct Case {
        Arguments arguments;
        std::optional<std::string> settingsFile;
        std::string script;
    };
    const Case cases[] = {
        {{}, std::nullopt, "-"},
        {{"run.qs"}, std::nullopt, "run.qs"},
        {{"-"}, std::nullopt, "-"},
        {{"--settings", "s.ini"}, "s.ini", "-"},
        {{"--settings", "s.ini", "run.qs"}, "s.ini", "run.qs"},
        {{"run.qs", "--settings", "s.ini"}, "s.ini", "run.qs"},
    };
    for (const Case& c : cases) {
        const std::optional<CommandLine> commandLine = parseCommandLine(c.arguments);
        ASSERT_TRUE(commandLine) << testing::PrintToString(c.arguments);
        EXPECT_EQ(commandLine->settingsFile, c.settingsFile);
        EXPECT_EQ(commandLine->script, c.script);
    }
}

// Help wins over version in either order. Version wins over a run even when it follows a full
// run's arguments.
TEST(CommandLine, HelpComesBeforeTheVersionAndBeforeAnyRun) {
    using Action = CommandLine::Action;
    const std::pair<Arguments, Action> cases[] = {
        {{"run.qs"}, Action::Run},
        {{"--help"}, Action::ShowHelp},
        {{"-h"}, Action::ShowHelp},
        {{"--version"}, Action::ShowVersion},
        {{"--version", "--help"}, Action::ShowHelp},
        {{"--help", "--version"}, Action::ShowHelp},
        {{"--settings", "s.ini", "run.qs", "--version"}, Action::ShowVersion},
    };
    for (const auto& [arguments, action] : cases) {
        const std::optional<CommandLine> commandLine = parseCommandLine(arguments);
        ASSERT_TRUE(commandLine) << testing::PrintToString(arguments);
        EXPECT_EQ(commandLine->action, action) << testing::PrintToString(arguments);
    }
}

// Refused: --settings with no file or given twice, two scripts (including "-" beside a named one),
// a short flag other than -h, an unknown flag even next to --help, and a near miss of --version.
TEST(CommandLine, RefusesAnythingElse) {
    const Arguments cases[] = {
        {"--settings"},   {"run.qs", "--settings"}, {"--settings", "a.ini", "--settings", "b.ini"},
        {"a.qs", "b.qs"}, {"-", "run.qs"},          {"-s"},
        {"--help", "-x"}, {"--versions"},
    };
    for (const Arguments& arguments : cases)
        EXPECT_FALSE(parseCommandLine(arguments)) << testing::PrintToString(arguments);
}
