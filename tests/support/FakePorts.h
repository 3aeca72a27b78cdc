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
    Result<void> save(const std::string&, const std::vector<SettingsEntry>& entries) override {
        ++saves;
        if (!failure.empty())
            return Result<void>::failure(failure);
        for (const SettingsEntry& entry : entries)
            values[entry.section + "/" + entry.key] = entry.text;
        return {};
    }
    std::string location() const override { return "settings.ini"; }
    std::map<std::string, std::string> values;
    std::string failure;
    int saves = 0;
};

// Files in memory; a file named in failingWrites cannot be replaced nor kept
// under that name, as on a full disk; one named in unreadable exists but cannot
// be read, as without permission; one named in notFiles is a folder, device or
// pipe, as the text there says ("a pipe").
class MemoryFiles : public TextFiles {
public:
    Result<Content> read(const std::string& fileName, std::size_t maxBytes) override {
        if (unreadable.count(fileName) != 0)
            return Result<Content>::failure("Permission denied");
        if (const auto kind = notFiles.find(fileName); kind != notFiles.end())
            return Result<Content>::failure("it is " + kind->second + ", not a regular file");
        const auto found = files.find(fileName);
        if (found == files.end())
            return std::nullopt;
        if (found->second.size() > maxBytes)
            return Result<Content>::failure("it is larger than " + std::to_string(maxBytes) + " bytes");
        return found->second;
    }
    Result<void> replace(const std::string& fileName, const std::string& content) override {
        if (failingWrites.count(fileName) != 0)
            return Result<void>::failure("No space left on device");
        files[fileName] = content;
        return {};
    }
    Result<Keeping> keep(const std::string& fileName, const std::string& copyName) override {
        if (unreadable.count(fileName) != 0)
            return Result<Keeping>::failure("Permission denied");
        if (const auto kind = notFiles.find(fileName); kind != notFiles.end())
            return Result<Keeping>::failure("it is " + kind->second + ", not a regular file");
        const auto found = files.find(fileName);
        if (found == files.end())
            return Keeping::NoFile;
        if (failingWrites.count(copyName) != 0 || exists(copyName))
            return Result<Keeping>::failure("No space left on device");
        files[copyName] = found->second;
        return Keeping::Kept;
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
