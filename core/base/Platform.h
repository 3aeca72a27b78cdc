#pragma once

#include "core/base/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class Form;

enum class Buttons { OK, YesNo };
enum class Icon { None, Exclamation, Stop };
enum class Answer { OK, Yes, No };

// Lines of a message box prompt are joined by carriage return and line feed.
inline constexpr const char* lineBreak = "\r\n";

// A modal message box: returns the button that closed it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual Answer show(const std::string& prompt, Buttons buttons, Icon icon, const std::string& title) = 0;
};

// A steady counter: its reading in ticks, and how many ticks make a second.
class TickCounter {
public:
    virtual ~TickCounter() = default;
    virtual std::int64_t ticks() = 0;
    virtual std::int64_t ticksPerSecond() = 0;
};

// One text of the settings store.
struct SettingsEntry {
    std::string section;
    std::string key;
    std::string text;
};

// The per-user settings store of text values.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The text as it stands in the store at this moment: other copies of the
    // program may share the store and save while this one runs.
    virtual std::string read(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& defaultText) = 0;
    // Stores the entries together: afterwards the store holds all of them or, when
    // the save failed, the texts it held before.
    virtual Result<void> save(const std::string& application, const std::vector<SettingsEntry>& entries) = 0;
    // Where the store keeps the settings, for a message.
    virtual std::string location() const = 0;
};

// Whole files in the current folder, read as bytes and replaced atomically:
// a failed replacement leaves the previous file whole.
class TextFiles {
public:
    // The bytes of a file, or no value when no file has the name.
    using Content = std::optional<std::string>;
    // Whether keep found a file to keep.
    enum class Keeping { Kept, NoFile };

    virtual ~TextFiles() = default;
    // Reads a regular file of at most maxBytes bytes. A folder, device, pipe or
    // socket (never opened in a way that could wait) and a larger file are
    // failures, with what they are as the reason.
    virtual Result<Content> read(const std::string& fileName, std::size_t maxBytes) = 0;
    virtual Result<void> replace(const std::string& fileName, const std::string& content) = 0;
    // Keeps the file as it is now under copyName, a name not yet taken, readable
    // by no one who cannot read the file itself; whatever its size.
    virtual Result<Keeping> keep(const std::string& fileName, const std::string& copyName) = 0;
    virtual bool exists(const std::string& fileName) = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showHelp(const std::string& helpFile, int command) = 0;
};

// Stops the program: after it no handler of any screen runs.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
};

// Where the screens appear: told whenever one is shown, hidden or unloaded.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    virtual void shown(Form& form) = 0;
    virtual void hidden(Form& form) = 0;
    virtual void unloaded(Form& form) = 0;
};

struct Platform {
    MessageBox& messageBox;
    TickCounter& counter;
    SettingsStore& settings;
    TextFiles& files;
    HelpViewer& help;
    ProgramEnd& programEnd;
    ScreenHost& screens;
};

} // namespace quillet
