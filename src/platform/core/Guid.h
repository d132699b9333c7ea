#pragma once

#include <string>

/// A random GUID as 8-4-4-4-12 lower-case hexadecimal digits. It does not draw from the rules' random source.
std::string NewGuid();
