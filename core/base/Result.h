#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace quillet {

// What an operation that can fail gives back: its value, or the reason why there
// is none, worded for a message to the user ("No space left on device"). The
// caller has to look: a Result that is dropped unread is a compiler warning.
template <typename T> class [[nodiscard]] Result {
public:
    // A success, from anything that converts to a value: return rows; return std::nullopt;
    template <typename U = T, std::enable_if_t<std::is_convertible_v<U&&, T>, int> = 0>
    Result(U&& value) : m_value(std::in_place, std::forward<U>(value)) {}
    static Result failure(std::string reason) { return Result(Reason{std::move(reason)}); }

    explicit operator bool() const { return m_value.has_value(); }
    // The value of a success. Asking a failure for its value is a fault of the
    // caller: the program stops there, with the reason, rather than go on with none.
    T& value() {
        check();
        return *m_value;
    }
    const T& value() const {
        check();
        return *m_value;
    }
    // Why it failed; empty for a success.
    const std::string& reason() const { return m_reason; }

private:
    struct Reason {
        std::string text;
    };
    explicit Result(Reason reason) : m_reason(std::move(reason.text)) {}
    void check() const {
        if (!m_value) {
            std::fprintf(stderr, "a failure has no value: %s\n", m_reason.c_str());
            std::abort();
        }
    }

    std::optional<T> m_value;
    std::string m_reason;
};

// An operation that gives back nothing but whether it was done.
template <> class [[nodiscard]] Result<void> {
public:
    // Done.
    Result() = default;
    static Result failure(std::string reason) {
        Result result;
        result.m_failed = true;
        result.m_reason = std::move(reason);
        return result;
    }

    explicit operator bool() const { return !m_failed; }
    // Why it failed; empty for a success.
    const std::string& reason() const { return m_reason; }

private:
    bool m_failed = false;
    std::string m_reason;
};

} // namespace quillet
