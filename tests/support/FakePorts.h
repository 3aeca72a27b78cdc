#pragma once

#include "core/base/Platform.h"
#include "script/ScriptPorts.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Ports held in memory, for tests of the core and of the desktop adapter. Where
// the scripted driver has the same port, they take its rules.
namespace quillet::testing {

// Message boxes answered as the driver answers them, and recorded.
class QueuedAnswers : public MessageBox {
public:
    struct Shown {
        std::string prompt;
        Buttons buttons;
        Icon icon;
        std::string title;
    };

    void queue(Answer answer) { m_answers.queue(answer); }
    Answer show(const std::string& prompt, Buttons buttons, Icon icon, const std::string& title) override {
        shown.push_back({prompt, buttons, icon, title});
        return m_answers.take(buttons, prompt, title);
    }

    std::vector<Shown> shown;

private:
    script::AnswerQueue m_answers;
};

// A counter that moves only when told.
using script::ManualCounter;

// Settings in memory; with a failure set, a save changes nothing and reports it.
class MemorySettings : public SettingsStore {
public:
    std::string read(const std::string&, const std::string& section, const std::string& key,
                     const std::string& defaultText) override {
        const auto found = values.find(section + "/" + key);
        return found == values.end() ? defaultText : found->second;
    }
    SaveResult save(const std::string&, const std::vector<SettingsEntry>& entries) override {
        ++saves;
        if (!failure.empty())
            return {false, location, failure};
        for (const SettingsEntry& entry : entries)
            values[entry.section + "/" + entry.key] = entry.text;
        return {true, location, {}};
    }
    std::map<std::string, std::string> values;
    std::string location = "settings.ini";
    std::string failure;
    int saves = 0;
};

// Files in memory; a file named in failingWrites cannot be replaced nor kept
// under that name, as on a full disk; one named in unreadable exists but cannot
// be read, as without permission; one named in notFiles is a folder, device or
// pipe, as the text there says ("a pipe").
class MemoryFiles : public TextFiles {
public:
    ReadResult read(const std::string& fileName, std::size_t maxBytes) override {
        if (unreadable.count(fileName) != 0)
            return {ReadResult::Status::Failed, {}, "Permission denied"};
        if (const auto kind = notFiles.find(fileName); kind != notFiles.end())
            return {ReadResult::Status::NotAFile, {}, "it is " + kind->second + ", not a regular file"};
        const auto found = files.find(fileName);
        if (found == files.end())
            return {ReadResult::Status::Missing, {}, "the file does not exist"};
        if (found->second.size() > maxBytes)
            return {
                ReadResult::Status::TooLarge, {}, "it is larger than " + std::to_string(maxBytes) + " bytes"};
        return {ReadResult::Status::Ok, found->second, {}};
    }
    WriteResult replace(const std::string& fileName, const std::string& content) override {
        if (failingWrites.count(fileName) != 0)
            return {false, "No space left on device"};
        files[fileName] = content;
        return {true, {}};
    }
    KeepResult keep(const std::string& fileName, const std::string& copyName) override {
        if (unreadable.count(fileName) != 0)
            return {KeepResult::Status::Failed, "Permission denied"};
        if (const auto kind = notFiles.find(fileName); kind != notFiles.end())
            return {KeepResult::Status::Failed, "it is " + kind->second + ", not a regular file"};
        const auto found = files.find(fileName);
        if (found == files.end())
            return {KeepResult::Status::Missing, {}};
        if (failingWrites.count(copyName) != 0 || exists(copyName))
            return {KeepResult::Status::Failed, "No space left on device"};
        files[copyName] = found->second;
        return {KeepResult::Status::Kept, {}};
    }
    bool exists(const std::string& fileName) override {
        return files.count(fileName) != 0 || notFiles.count(fileName) != 0;
    }

    std::map<std::string, std::string> files;
    std::map<std::string, std::string> notFiles;
    std::set<std::string> failingWrites;
    std::set<std::string> unreadable;
};

class RecordingHelp : public HelpViewer {
public:
    void showHelp(const std::string& helpFile, int command) override {
        requests.push_back({helpFile, command});
    }
    std::vector<std::pair<std::string, int>> requests;
};

class RecordingEnd : public ProgramEnd {
public:
    void endProgram() override { ended = true; }
    bool ended = false;
};

class NoScreens : public ScreenHost {
public:
    void shown(Form&) override {}
    void hidden(Form&) override {}
    void unloaded(Form&) override {}
};

// The ports in memory that every test's platform shares; the counter and the
// screen host are each test's own.
struct MemoryPorts {
    Platform platformWith(TickCounter& counter, ScreenHost& screens) {
        return {answers, counter, settings, files, help, end, screens};
    }

    QueuedAnswers answers;
    MemorySettings settings;
    MemoryFiles files;
    RecordingHelp help;
    RecordingEnd end;
};

} // namespace quillet::testing
