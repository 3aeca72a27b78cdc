// Where quillet-eval writes its CSV: a regular file is replaced whole; "-" and
// /dev/stdout are standard output, written to as it is; a device, a pipe or a
// link to one is never replaced but refused with the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* data =
    "subject,session,rep,dd1,dd2\n"
    "a,1,1,0.11,0.21\na,1,2,0.21,0.21\na,1,3,0.31,0.21\na,2,1,0.11,0.22\na,2,2,0.21,0.22\n"
    "b,1,1,0.11,0.21\nb,1,2,0.21,0.21\nb,1,3,0.31,0.21\nb,2,1,0.11,0.22\nb,2,2,0.21,0.22\n";
constexpr const char* csvHeader =
    "tries,subject,detector,features,statistic,position,column,security,value\n";

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CsvOutput : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("quillet-eval-csv-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "data.csv") << data;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs quillet-eval in the folder with its standard output sent to output
    // (a file, or a pipe): its exit status.
    int run(const std::string& csv, const std::string& output = "> out.txt") const {
        const std::string command = "cd '" + folder.string() + "' && { '" + QUILLET_EVAL_PROGRAM +
                                    "' --tries 2 --genuine 2 --csv " + csv +
                                    " data.csv 2> err.txt; echo $? > status.txt; } " + output;
        if (std::system(command.c_str()) != 0)
            return -1;
        return std::stoi(contents(folder / "status.txt"));
    }

    fs::path folder;
};

} // namespace

TEST_F(CsvOutput, DashAndDevStdoutAreStandardOutputWrittenToAsItIs) {
    for (const char* name : {"-", "/dev/stdout"}) {
        ASSERT_EQ(run(name), 0) << name << ": " << contents(folder / "err.txt");
        const std::string out = contents(folder / "out.txt");
        EXPECT_EQ(out.rfind(csvHeader, 0), 0u) << name << ": the CSV comes first";
        EXPECT_NE(out.find("Quillet"), std::string::npos) << name << ": then the report";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "out.txt")));
    }
    // Through a pipe, which no file may replace.
    ASSERT_EQ(run("/dev/stdout", "| head -c 100000 > piped.txt"), 0) << contents(folder / "err.txt");
    EXPECT_EQ(contents(folder / "piped.txt").rfind(csvHeader, 0), 0u);
    // Standard output that cannot take it is a failure, told.
    EXPECT_EQ(run("-", "> /dev/full"), 1);
    EXPECT_NE(contents(folder / "err.txt")
                  .find("quillet-eval: --csv -: cannot be written: No space left on device"),
              std::string::npos)
        << contents(folder / "err.txt");
}

TEST_F(CsvOutput, ADeviceOrALinkToOneIsRefusedAndLeftAsItIs) {
    fs::create_symlink("/dev/null", folder / "null-link.csv");
    fs::create_symlink("/proc/self/fd/1", folder / "output-link.csv");
    ASSERT_EQ(::mkfifo((folder / "pipe.csv").c_str(), 0600), 0);
    const bool deviceMade = ::mknod((folder / "device.csv").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const std::pair<const char*, const char*> cases[] = {
        {"null-link.csv", "it is a link to \"/dev/null\", which leads to a device, not to a regular file"},
        {"output-link.csv",
         "it is a link to \"/proc/self/fd/1\", which leads to a pipe, not to a regular file"},
        {"pipe.csv", "it is a pipe, not a regular file"},
        {"device.csv", "it is a device, not a regular file"},
    };
    for (const auto& [name, reason] : cases) {
        if (std::string(name) == "device.csv" && !deviceMade)
            continue;
        // Standard output is a pipe here, as /proc/self/fd/1 then leads to one.
        EXPECT_EQ(run(name, "| cat > out.txt"), 1) << name;
        EXPECT_NE(contents(folder / "err.txt")
                      .find(std::string("--csv ") + name + ": cannot be written: " + reason),
                  std::string::npos)
            << contents(folder / "err.txt");
    }
    EXPECT_TRUE(fs::is_symlink(folder / "null-link.csv"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(folder / "output-link.csv"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.csv"));
    if (deviceMade) {
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(folder / "device.csv")));
    }
}
