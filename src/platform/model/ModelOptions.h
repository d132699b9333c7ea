#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/model/ModelText.h"

/// Reads the words of one statement, with its variables filled in. Each word can be taken once, so
/// whatever is left at the end is a misspelling. Every reader throws ModelError on a bad value.
/// It refers to the statement, which must outlive it.
class ModelOptions {
public:
    ModelOptions(const ModelStatement& statement, const ModelVariables& variables);

    /// The next word that is not `name=value`; `meaning` names it in the error when there is none.
    std::string Argument(std::string_view meaning);
    int CountArgument();
    bool Flag(std::string_view name);
    std::optional<std::string> Text(std::string_view name);
    float Number(std::string_view name, float fallback);
    int Count(std::string_view name, int fallback);
    /// Three numbers, or one that stands for all three.
    Vec3 Vector(std::string_view name, Vec3 fallback);
    /// Red, green and blue, each 0 to 1. Empty when the option is absent.
    std::vector<Vec3> Colors(std::string_view name);
    /// Takes every bare word that is a point of `dimensions` numbers; there must be `least` of them.
    std::vector<Vec4> Points(size_t dimensions, size_t least);
    /// Takes every `$name=value`.
    ModelVariables Variables();

    void ExpectAllTaken() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string Substitute(std::string word, const ModelVariables& variables) const;
    std::vector<float> Numbers(std::string_view name);
    float ToNumber(std::string_view text) const;
    int ToCount(std::string_view text) const;
    std::vector<float> ToNumbers(std::string_view text) const;
    Vec3 ToColor(std::string_view text) const;

    const ModelStatement& statement;
    std::vector<std::string> words;
};
