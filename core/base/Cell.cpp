/*
 * Converts a cell's variant to text or to a number, according to the alternative it holds.
 */
#include "core/base/Cell.h"

#include "core/base/NumberText.h"

namespace quillet {

std::string Cell::text() const {
    if (const auto* text = std::get_if<std::string>(&m_value))
        return *text;
    if (const auto* integer = std::get_if<std::int16_t>(&m_value))
        return numberText(*integer);
    if (const auto* number = std::get_if<double>(&m_value))
        return numberText(*number);
    return {};
}

std::optional<double> Cell::number() const {
    // A string is parsed as number text, so a non-numeric string gives nothing, whereas an Empty
    // cell gives 0.
    if (const auto* text = std::get_if<std::string>(&m_value))
        return parseNumber(*text);
    if (const auto* integer = std::get_if<std::int16_t>(&m_value))
        return *integer;
    if (const auto* number = std::get_if<double>(&m_value))
        return *number;
    return 0.0;
}

} // namespace quillet
