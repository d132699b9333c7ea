#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a model file. Its text begins with the model's name and the line.
class ModelError : public std::runtime_error {
public:
    ModelError(std::string_view model, int line, std::string_view problem);
};

/// One line of a model file, `keyword argument option=value flag`, and the block that it opens.
struct ModelStatement {
    std::string model;
    int line = 0;
    std::string keyword;
    std::vector<std::string> words;
    std::vector<ModelStatement> block;
};

/// The values of `$name` that a file sees, by name.
using ModelVariables = std::map<std::string, std::string, std::less<>>;

/// Splits a model file into statements; what they mean is the builder's business. Throws ModelError.
std::vector<ModelStatement> ParseModelText(std::string_view model, std::string_view text);
