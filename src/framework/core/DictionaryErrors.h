#pragma once

#include <stdexcept>

// What `SerializableDictionary` throws. The first two carry the parameter's name, unless there is more to tell.

struct ArgumentNullError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct ArgumentOutOfRangeError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};
