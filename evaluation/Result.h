#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quillet::eval {

// A value, or the reason why there is none; the caller has to look.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result failure(std::string reason) { return Result(std::move(reason), 0); }

    explicit operator bool() const { return m_value.has_value(); }
    T& value() { return *m_value; }
    const T& value() const { return *m_value; }
    const std::string& error() const { return m_error; }

private:
    Result(std::string reason, int) : m_error(std::move(reason)) {}

    std::optional<T> m_value;
    std::string m_error;
};

} // namespace quillet::eval
