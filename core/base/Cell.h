#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quillet {

// One variant cell of the user table or a timing table: Empty (never written),
// a string, a 16-bit integer or a double.
class Cell {
public:
    Cell() = default;
    Cell(std::string text) : m_value(std::move(text)) {}
    Cell(const char* text) : m_value(std::string(text)) {}
    Cell(std::int16_t number) : m_value(number) {}
    Cell(double number) : m_value(number) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isInteger() const { return std::holds_alternative<std::int16_t>(m_value); }
    bool isDouble() const { return std::holds_alternative<double>(m_value); }

    // The cell's text: a string as it is, a number as its number text, Empty as "".
    std::string text() const;

    // The cell's numeric value; Empty reads as 0, a string by its number text
    // (nothing when the string is not a number).
    std::optional<double> number() const;

    const std::string* string() const { return std::get_if<std::string>(&m_value); }

    bool operator==(const Cell&) const = default;

private:
    std::variant<std::monostate, std::string, std::int16_t, double> m_value;
};

} // namespace quillet
