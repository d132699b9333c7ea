/*
 * Builds the tree of statements with a stack of open blocks. An opening brace moves the latest
 * statement out of its block and onto the stack, where it gathers the statements that follow; a
 * closing brace puts it back as the last one of the block beneath. Every fault is thrown with the
 * line it was met on.
 */
#include "platform/model/ModelText.h"

#include <fmt/format.h>

#include <sstream>

ModelError::ModelError(std::string_view model, int line, std::string_view problem)
    : std::runtime_error(fmt::format("Model {}, line {}: {}", model, line, problem)) {}

std::vector<ModelStatement> ParseModelText(std::string_view model, std::string_view text) {
    // The file itself is the outermost open block.
    std::vector<ModelStatement> open(1);
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line.substr(0, line.find("//")));
        bool inStatement = false;
        for (std::string word; words >> word;) {
            // Looked up again for each word, because a brace grows or shrinks `open` and so
            // changes which block is innermost.
            std::vector<ModelStatement>& block = open.back().block;
            if (word == "{") {
                if (!inStatement) throw ModelError(model, number, "'{' must follow a statement on its line");
                ModelStatement opener = std::move(block.back());
                block.pop_back();
                open.push_back(std::move(opener));
                inStatement = false;
            } else if (word == "}") {
                if (open.size() == 1) throw ModelError(model, number, "'}' closes nothing");
                ModelStatement closed = std::move(open.back());
                open.pop_back();
                open.back().block.push_back(std::move(closed));
                inStatement = false;
            } else if (inStatement) {
                block.back().words.push_back(word);
            } else {
                block.push_back({std::string(model), number, word, {}, {}});
                inStatement = true;
            }
        }
    }
    // The innermost open statement is the one reported.
    if (open.size() > 1) throw ModelError(model, open.back().line, "'{' is never closed");
    return std::move(open.front().block);
}
