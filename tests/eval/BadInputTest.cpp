/*
 * Runs the quillet-eval program through the shell on small CSV files and checks its exit status,
 * standard output and standard error. Each test works in its own folder under the temporary
 * directory, made in SetUp and removed in TearDown; run changes into it, so relative names such as
 * data.csv and r.csv land there. A table of bad inputs expects status 2 for a wrong command line
 * and 1 for bad data or files. Two further tests check that a subject short of typings is skipped
 * and named, and that a full disk is reported with the files already written.
 */
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Subjects a, b and c, sessions 1 and 2 of four repetitions; c has two in session 1 only.
std::string smallData() {
    // Subjects a and b give 2 sessions of 4 repetitions each, so 16 rows, plus c's 2, under the
    // header; for example a,1,3 becomes "a,1,3,0.31,0.21", since dd1 is "0." rep "1" and dd2 is
    // "0.2" session.
    std::ostringstream data;
    data << "subject,session,rep,dd1,dd2\n";
    for (const char* subject : {"a", "b"}) {
        for (int session = 1; session <= 2; ++session) {
            for (int rep = 1; rep <= 4; ++rep)
                data << subject << ',' << session << ',' << rep << ",0." << rep << "1,0.2" << session << '\n';
        }
    }
    // c has only 2 typings, both in session 1, so with --tries 3 it has 2 training typings where 3
    // are needed, as the second test expects.
    data << "c,1,1,0.1,0.2\nc,1,2,0.15,0.25\n";
    return data.str();
}

// status is the program's exit code, or -1 if it did not exit normally.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BadInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs and different tests apart; remove_all
        // first clears what an earlier run left if it stopped before TearDown.
        m_folder =
            fs::temp_directory_path() / ("quillet-eval-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Each call replaces the whole file; binary mode writes the text as given, "\r\n" included.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(m_folder / name, std::ios::binary) << text;
    }

    // Paths are single-quoted, but arguments are not, so they split on spaces as on a command
    // line; for example, run("data.csv") runs cd '<folder>' && '<program>' data.csv > out.txt 2>
    // err.txt, overwriting both files each time.
    Outcome run(const std::string& arguments) const {
        const std::string command = "cd '" + m_folder.string() + "' && '" + QUILLET_EVAL_PROGRAM + "' " +
                                    arguments + " > out.txt 2> err.txt";
        // std::system returns a wait status, which WIFEXITED and WEXITSTATUS turn into the exit
        // code.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(m_folder / "out.txt"),
                contents(m_folder / "err.txt")};
    }

    fs::path m_folder;
};

// Cells far longer than a message may quote.
const std::string hugeCell = "subject,session,rep,dd1\na,1,1," + std::string(100000, '7') + "x\n";
// 50 copies of é, two bytes each in UTF-8, so 100 bytes.
std::string accented() {
    std::string cell;
    for (int i = 0; i < 50; ++i)
        cell += "\u00e9";
    return cell;
}
const std::string accentedCell = "subject,session,rep,dd1\na,1,1," + accented() + "\n";
// The first 80 bytes are 40 whole é characters, so the expected quote cuts on a character boundary
// before the ellipsis, just as hugeCell's expects 40 sevens.
const std::string accentedQuoted =
    "data.csv:2: dd1 \"" + accented().substr(0, 80) + "\u2026\" is not a number";
const std::string longSubject = std::string(1000, 's');
const std::string typingTwice =
    "subject,session,rep,dd1\n" + longSubject + ",1,1,0.1\n" + longSubject + ",1,1,0.2\n";
const std::string typingTwiceQuoted = "data.csv:3: subject " + std::string(40, 's') + "\u2026, session 1";

// message is searched for after "quillet-eval: " anywhere in standard error, so it may be only the
// start of the full message.
struct Case {
    const char* what;
    const char* data; // written to data.csv; nullptr: the small data set
    const char* arguments;
    int status;
    const char* message; // on standard error
};

// Namespace-scope objects in one file are initialised in the order written, so this table must
// stay below hugeCell, accentedCell and the other strings whose c_str() it stores.
const Case cases[] = {
    {"no data file", nullptr, "", 2, "the data file is missing"},
    {"unknown option", nullptr, "--fast data.csv", 2, "--fast: unknown option"},
    {"option without its value", nullptr, "data.csv --csv", 2, "--csv: a value is missing"},
    {"two data files", nullptr, "data.csv other.csv", 2, "other.csv: one data file only"},
    {"tries below 2", nullptr, "--tries 1 data.csv", 2, "--tries: \"1\" is not a whole number from 2 to 15"},
    {"tries above 15", nullptr, "--tries 16 data.csv", 2,
     "--tries: \"16\" is not a whole number from 2 to 15"},
    {"no threads", nullptr, "--threads 0 data.csv", 2,
     "--threads: \"0\" is not a whole number from 1 to 1024"},
    {"threads that are not a number", nullptr, "--threads many data.csv", 2,
     "--threads: \"many\" is not a whole number from 1 to 1024"},
    {"selection that is no range", nullptr, "--train 1:some data.csv", 2,
     "--train: \"1:some\" is not SESSIONS"},
    {"range the wrong way round", nullptr, "--genuine 3-1 data.csv", 2, "--genuine: \"3-1\" is not SESSIONS"},
    {"session 0", nullptr, "--impostor 0 data.csv", 2, "--impostor: \"0\" is not SESSIONS"},
    {"a sweep of a fixed training", nullptr, "--train 1 --sweep data.csv", 2,
     "--sweep: the training typings --train 1 do not depend on N"},
    {"a replay with no later typings", nullptr, "--replay --train 1-8 data.csv", 2,
     "--replay: --genuine 2-8 leaves no typing after the training typings --train 1-8"},
    {"a replay's log-ins before its training", nullptr, "--replay --train 2:first --genuine 1 data.csv", 2,
     "--replay: --genuine 1 leaves no typing after the training typings --train 2:first"},
    {"a sweep with a replay", nullptr, "--replay --sweep data.csv", 2,
     "--sweep cannot be combined with --replay"},
    {"learning without a replay", nullptr, "--learn data.csv", 2, "--learn: learning needs a replay"},
    {"missing file", nullptr, "missing.csv", 1, "missing.csv: cannot be opened: No such file or directory"},
    {"a folder", nullptr, ".", 1, ".: is a folder, not a file"},
    {"empty file", "", "data.csv", 1, "data.csv: the file is empty"},
    {"header of neither format", "subject,session,rep,interval1\n", "data.csv", 1,
     "data.csv:1: the header is neither the CMU keystroke benchmark's"},
    {"no typings", "subject,session,rep,dd1\n\n", "data.csv", 1, "data.csv: no typings after the header"},
    {"row with too few cells", "subject,session,rep,dd1,dd2\na,1,1,0.1,0.2\na,1,2,0.1\n", "data.csv", 1,
     "data.csv:3: 4 cells, but the header has 5"},
    {"cell that is no number", "subject,session,rep,dd1,dd2\na,1,1,0.1,fast\n", "data.csv", 1,
     "data.csv:2: dd2 \"fast\" is not a number"},
    {"zero interval", "subject,session,rep,dd1,dd2\na,1,1,0,0.2\n", "data.csv", 1,
     "data.csv:2: dd1 is 0: an interval between two key-downs must be longer than 0 s"},
    {"negative interval", "subject,session,rep,dd1\r\na,1,1,0.1\r\na,1,2,-0.1\r\n", "data.csv", 1,
     "data.csv:3: dd1 is -0.1: an interval"},
    {"session that is no whole number", "subject,session,rep,dd1\na,1.5,1,0.1\n", "data.csv", 1,
     "data.csv:2: session \"1.5\" is not a whole number from 1 up"},
    {"a typing twice", "subject,session,rep,dd1\na,1,1,0.1\nb,1,1,0.1\na,1,1,0.2\n", "data.csv", 1,
     "data.csv:4: subject a, session 1, repetition 1 was already on line 2"},
    {"a range that selects nothing", nullptr, "--tries 3 --genuine 9 data.csv", 1,
     "--genuine 9: selects no typing of any subject in data.csv"},
    {"a typing that trains and is tested", nullptr, "--train 1 --genuine 1:4 data.csv", 1,
     "--train 1 and --genuine 1:4 both take subject a, session 1, repetition 4 (line 5)"},
    {"no subject with enough typings", nullptr, "--tries 5 --genuine 2 data.csv", 1,
     "no subject in data.csv has the typings that the protocol needs: 4 training typings in --train 1:first, "
     "5 needed"},
    {"a CSV file that cannot be written", nullptr, "--tries 3 --genuine 2 --csv no-folder/r.csv data.csv", 1,
     "--csv no-folder/r.csv: cannot be written"},
    {"plots into a file", nullptr, "--tries 3 --genuine 2 --plot data.csv data.csv", 1,
     "--plot data.csv: data.csv: the folder cannot be made"},
    {"plots into a file, with a CSV file", nullptr,
     "--tries 3 --genuine 2 --csv r.csv --plot data.csv data.csv", 1,
     "--plot data.csv: data.csv: the folder cannot be made"},
    {"a cell of 100,000 characters", hugeCell.c_str(), "data.csv", 1,
     "data.csv:2: dd1 \"7777777777777777777777777777777777777777\u2026\" is not a number"},
    {"a long cell of two-byte characters", accentedCell.c_str(), "data.csv", 1, accentedQuoted.c_str()},
    {"a long subject twice", typingTwice.c_str(), "data.csv", 1, typingTwiceQuoted.c_str()},
};

} // namespace

TEST_F(BadInput, EachCaseIsToldWithItsFileLineOrOptionAndItsStatus) {
    for (const Case& bad : cases) {
        // data.csv is rewritten for each case, so no case sees another's data.
        write("data.csv", bad.data ? bad.data : smallData());
        const Outcome result = run(bad.arguments);
        EXPECT_EQ(result.status, bad.status) << bad.what << "\n" << result.err;
        // Every message must carry the program's name as its prefix.
        EXPECT_NE(result.err.find(std::string("quillet-eval: ") + bad.message), std::string::npos)
            << bad.what << ": " << result.err;
        EXPECT_EQ(result.out, "") << bad.what;
        // Nothing is replaced by a run that fails, and its message is one short line.
        EXPECT_FALSE(fs::exists(m_folder / "r.csv")) << bad.what;
        EXPECT_LT(result.err.size(), 400u) << bad.what;
        // Command-line errors, status 2, must also point to the help.
        if (bad.status == 2) {
            EXPECT_NE(result.err.find("Try quillet-eval --help"), std::string::npos) << bad.what;
        }
    }
}

// Subject c has two typings in session 1 and none in session 2: it is named and
// skipped, and the other two are measured.
TEST_F(BadInput, SubjectWithoutEnoughTypingsIsSkippedAndNamed) {
    write("data.csv", smallData());
    // --tries 3 needs 3 training typings; c has 2, while a and b have 4 each in session 1.
    const Outcome result = run("--tries 3 --genuine 2 --csv results.csv --plot plots data.csv");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(
                  "Skipped, for lack of typings:\n  c: 2 training typings in --train 1:first, 3 needed"),
              std::string::npos)
        << result.out;
    // Only a and b are measured once c is skipped.
    EXPECT_NE(result.out.find("mean (SD) over 2 subjects"), std::string::npos) << result.out;
    EXPECT_NE(contents(m_folder / "results.csv").find("3,mean,Quillet signature distance,program,EER,,,,"),
              std::string::npos);
    // A plot of more than 1000 bytes is taken as a drawn image rather than an empty or cut-off
    // file.
    for (const char* plot : {"far-frr.png", "far-frr.svg", "det.png", "det.svg"})
        EXPECT_GT(fs::file_size(m_folder / "plots" / plot), 1000u) << plot;

    // A second run in the same folder, with its plots going to a separate folder, replay.
    const Outcome replay = run("--replay --learn --tries 3 --genuine 2 --plot replay data.csv");
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_NE(replay.out.find("Protocol: replay with learning"), std::string::npos) << replay.out;
    // The replay protocol skips c for the same reason.
    EXPECT_NE(replay.out.find("c: 2 training typings in --train 1:first, 3 needed"), std::string::npos);
    for (const char* plot : {"replay-sessions.png", "replay-sessions.svg"})
        EXPECT_GT(fs::file_size(m_folder / "replay" / plot), 1000u) << plot;
}

// A disk that fills up while the plots are written: the run says which files it
// wrote before the one that did not fit.
TEST_F(BadInput, APlotThatDoesNotFitSaysWhichFilesWereWritten) {
    // A 64 KB file system; where it cannot be mounted, the test is skipped with the reason.
    quillet::testing::TinyDisk disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot;
    write("data.csv", smallData());
    // The CSV on the small disk fits, and the disk fills up at the first plot, far-frr.png.
    const std::string csv = disk.path + "/r.csv";
    const Outcome result =
        run("--tries 3 --genuine 2 --csv " + csv + " --plot " + disk.path + "/plots data.csv");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("quillet-eval: --plot " + disk.path + "/plots: " + disk.path +
                              "/plots/far-frr.png: cannot be written: No space left on device"),
              std::string::npos)
        << result.err;
    // The failure message names the CSV file that was written before the plot that did not fit.
    EXPECT_NE(result.err.find("--csv " + csv + " was written"), std::string::npos) << result.err;
    // The written CSV is kept, not removed, after the failure.
    EXPECT_GT(fs::file_size(csv), 0u);
    // A failed run reports only on standard error.
    EXPECT_EQ(result.out, "");
}
