// Any bytes as the users file, through the screens: loaded at "Enter Program",
// then a log-in as each of its rows, a new user registered, the users saved at
// Exit Program and the saved file loaded by a second run. Every row loaded is
// found by its own names and password; a users file loads all its rows and
// anything else none; the saved file holds the rows loaded and the new user,
// (a standard deviation of 0 in a row logged in to becoming 0.001, as the log-in
// keeps it) and loads again with them; bytes that are not a users file are kept first.
#include "FuzzCheck.h"
#include "core/base/NumberText.h"
#include "core/capture/SignatureArithmetic.h"
#include "core/screens/Program.h"
#include "core/store/UsersFile.h"
#include "unit/FakePlatform.h"

#include <cctype>
#include <cstdint>
#include <string>

using namespace quillet;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Yes to every question, and a record of what was said.
class AnswerYes : public MessageBox {
public:
    Answer show(const std::string& prompt, Buttons buttons, Icon, const std::string&) override {
        prompts.push_back(prompt);
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::OK;
    }
    bool said(const std::string& prompt) const {
        for (const std::string& shown : prompts)
            if (shown == prompt)
                return true;
        return false;
    }
    std::vector<std::string> prompts;
};

struct Run {
    testing::FakePlatform fake;
    AnswerYes answers;
    Platform platform{answers, fake.counter, fake.settings, fake.files, fake.help, fake.end, fake.screens};
    Program program{platform};

    explicit Run(const std::string& usersFile) {
        fake.files.files[usersFileName] = usersFile;
        fake.settings.values["Form4.tries/Text"] = "2";
        // No rejected log-in may end the run before the save.
        fake.settings.values["Form4.warning/Text"] = "32767";
        fake.settings.values["Form4.shutdown/Text"] = "32767";
        program.start();
        program.click(program.form5(), program.form5().Enter);
    }

    int usersLoaded() { return program.form1().users().registered(); }

    // Back to the users menu from wherever a log-in or a registration left the run.
    void toUsersMenu() {
        if (program.form3().visible())
            program.click(program.form3(), program.form3().Command1);
        if (program.form4().visible())
            program.click(program.form4(), program.form4().Command1);
    }

    void logIn(const std::vector<std::string>& row) {
        toUsersMenu();
        program.click(program.form2(), program.form2().Login);
        Form1& form1 = program.form1();
        TextBox* boxes[] = {&form1.Text1, &form1.Text2, &form1.Text3};
        for (std::size_t word = 0; word < 3; ++word)
            program.setText(form1, *boxes[word], word < row.size() ? row[word] : std::string());
        program.click(form1, form1.AcceptBut);
    }

    void registerZed() {
        toUsersMenu();
        if (program.form2().visible())
            program.click(program.form2(), program.form2().Register);
        Form1& form1 = program.form1();
        if (!form1.visible())
            return;
        for (int entry = 0; entry < 4; ++entry) {
            for (TextBox* box : {&form1.Text1, &form1.Text2, &form1.Text3}) {
                for (char c : std::string(box == &form1.Text3   ? "pass11"
                                          : box == &form1.Text2 ? "Kay"
                                                                : "Zed")) {
                    fake.counter.advance(1'000'000 + 100'000 * entry);
                    program.keyDown(form1, *box, std::toupper(c), std::string(1, c));
                }
            }
            program.click(form1, form1.AcceptBut);
        }
    }

    void exitSaving() {
        toUsersMenu();
        program.click(program.form2(), program.form2().Exit);
    }
};

// A row that reached the end of the file without its marker is saved with all
// its cells, the ones never read being empty.
Rows withoutTrailingEmptyCells(Rows rows) {
    for (std::vector<std::string>& row : rows)
        while (!row.empty() && row.back().empty())
            row.pop_back();
    return rows;
}

// A log-in turns a standard deviation of 0 in the row it validates into 0.001,
// where it stays (as a registration does): the one change a row may show.
bool sameRowsButForZeroDeviations(const Rows& saved, const Rows& loaded) {
    if (saved.size() != loaded.size())
        return false;
    for (std::size_t row = 0; row < saved.size(); ++row) {
        if (saved[row].size() != loaded[row].size())
            return false;
        for (std::size_t cell = 0; cell < saved[row].size(); ++cell) {
            const std::string& was = loaded[row][cell];
            const std::string& is = saved[row][cell];
            if (is != was && !(is == numberText(zeroReplacement) && parseNumber(was) == 0.0))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::optional<Rows> rows =
        size <= largestUsersFile ? usersfile::read(content) : std::optional<Rows>{};

    Run first(content);
    fuzzCheck(first.usersLoaded() == (rows ? static_cast<int>(rows->size()) : 0),
              "a users file loads all its rows, anything else none");
    fuzzCheck(first.answers.said("No previous file of users was available.") == !rows,
              "only what is not a users file is told as none");

    for (const std::vector<std::string>& row : rows ? *rows : Rows{}) {
        first.logIn(row);
        fuzzCheck(!first.answers.said("This User profile not found"),
                  "every loaded row is found by its words");
    }
    const Rows loaded = rows ? *rows : Rows{};
    bool mayRegister = loaded.size() < UserTable::rows;
    for (const std::vector<std::string>& row : loaded)
        mayRegister =
            mayRegister && !(row.size() >= 3 && row[0] == "Zed" && row[1] == "Kay" && row[2] == "pass11");
    first.registerZed();
    const bool registered = first.usersLoaded() == static_cast<int>(loaded.size()) + 1;
    fuzzCheck(registered == mayRegister, "a new user registers while a row is free and the words are new");
    first.exitSaving();
    fuzzCheck(first.fake.end.ended, "Exit Program ends the run");

    const std::string saved = first.fake.files.files[usersFileName];
    const std::optional<Rows> savedRows = usersfile::read(saved);
    fuzzCheck(savedRows.has_value(), "the saved file is a users file");
    Rows expected = loaded;
    if (registered)
        expected.push_back(savedRows->back());
    fuzzCheck(sameRowsButForZeroDeviations(withoutTrailingEmptyCells(*savedRows),
                                           withoutTrailingEmptyCells(expected)),
              "the saved file holds the rows loaded and the new user");
    if (registered)
        fuzzCheck(savedRows->back().size() > 3 && savedRows->back()[0] == "Zed", "the new user is saved");
    if (!rows)
        fuzzCheck(first.fake.files.files.at("Users.quillet.bak") == content,
                  "what was not a users file is kept before it is replaced");

    Run second(saved);
    fuzzCheck(second.usersLoaded() == static_cast<int>(savedRows->size()),
              "the saved file loads again whole");
    return 0;
}
