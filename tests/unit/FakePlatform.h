#pragma once

#include "shell/Platform.h"
#include "shell/Program.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace quillet::testing {

// Ports held in memory: message boxes answered from a queue and recorded,
// files that can be made to fail, a counter that moves only when told.
struct FakePlatform : MessageBox,
                      HighResolutionCounter,
                      SettingsStore,
                      TextFiles,
                      HelpViewer,
                      ProgramEnd,
                      ScreenHost {
    struct Shown {
        std::string title;
        std::string prompt;
    };

    Answer show(const std::string& prompt, Buttons buttons, Icon, const std::string& title) override {
        messages.push_back({title, prompt});
        if (buttons == Buttons::OK)
            return Answer::OK;
        const Answer answer = answers.empty() ? Answer::No : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::int64_t QueryPerformanceCounter() override { return now; }
    std::int64_t QueryPerformanceFrequency() override { return 10'000'000; }
    std::string read(const std::string&, const std::string& section, const std::string& key,
                     const std::string& defaultText) override {
        const auto found = settings.find(section + "/" + key);
        return found == settings.end() ? defaultText : found->second;
    }
    void save(const std::string&, const std::string& section, const std::string& key,
              const std::string& text) override {
        settings[section + "/" + key] = text;
    }
    ReadResult read(const std::string& fileName) override {
        const auto found = files.find(fileName);
        if (found == files.end())
            return {ReadResult::Status::Missing, {}, "missing"};
        return {ReadResult::Status::Ok, found->second, {}};
    }
    WriteResult replace(const std::string& fileName, const std::string& content) override {
        if (failingWrites.count(fileName) != 0)
            return {false, "No space left on device"};
        files[fileName] = content;
        return {true, {}};
    }
    bool exists(const std::string& fileName) override { return files.count(fileName) != 0; }
    void showHelp(const std::string&, int) override {}
    void endProgram() override { ended = true; }
    void shown(Form&) override {}
    void hidden(Form&) override {}
    void unloaded(Form&) override {}

    Platform platform() { return {*this, *this, *this, *this, *this, *this, *this}; }

    std::deque<Answer> answers;
    std::vector<Shown> messages;
    std::int64_t now = 0;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> files;
    std::map<std::string, bool> failingWrites;
    bool ended = false;
};

} // namespace quillet::testing
