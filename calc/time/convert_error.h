#pragma once

#include <stdexcept>
#include <string>

namespace nuvelta {

// The one error kind the calculations raise: a typed number or a date that
// cannot be converted. Its message is shown to the user as it stands.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

} // namespace nuvelta
