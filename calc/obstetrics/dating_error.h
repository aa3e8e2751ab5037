#pragma once

#include <stdexcept>

namespace nuvelta::dating {

// An input no rule can date; the message is Turkish and shown as it stands.
class DatingError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace nuvelta::dating
