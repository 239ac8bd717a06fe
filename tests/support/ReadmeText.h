// README.md, the project's guide for players, as the tests read it: one
// section's lines, and the words a sentence of it names, so that a test
// checks the game against what the README tells a player and fails when
// either of the two changes.
#ifndef TREVALDER_TEST_README_TEXT_H
#define TREVALDER_TEST_README_TEXT_H

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace Trevalder
{

// The lines under the heading "## NAME", up to the next heading of that
// level; none when the README or the section is missing.
inline std::vector<std::string> ReadmeSection(const std::string& name)
{
    std::ifstream readme(std::string(VORN_SOURCE_DIR) + "/README.md");
    std::vector<std::string> lines;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);)
    {
        if (line.compare(0, 3, "## ") == 0)
        {
            inSection = line == "## " + name;
        }
        else if (inSection)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

// The groups of the pattern's first match in the section's text, read with
// every run of white space (line ends included) as one space, so that a
// sentence reads the same however it is wrapped; none without a match.
inline std::vector<std::string> ReadmeWords(const std::string& section, const std::string& pattern)
{
    std::string text;
    for (const std::string& line : ReadmeSection(section))
    {
        text += line + " ";
    }
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    std::smatch match;
    std::vector<std::string> words;
    if (std::regex_search(text, match, std::regex(pattern)))
    {
        for (size_t i = 1; i < match.size(); ++i)
        {
            words.push_back(match[i]);
        }
    }
    return words;
}

} // namespace Trevalder

#endif
