#pragma once

#include <stdexcept>
#include <string>

namespace quillet::script {

// A script line that cannot be carried out; the driver reports it with the line number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quillet::script
