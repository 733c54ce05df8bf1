/*
 * Runs a script line by line: SplitWords cuts a line into words, and Script::Run hands them to
 * Command::Run or, for an include, to a nested Script on the same driver. A standard exception
 * from a line becomes a DriveFailure that carries its place, which RunAndReport prints with a
 * diagnosis before it saves the screen.
 */
#include "programs/slingcart-drive/Script.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Diagnosis.h"

namespace {

Words SplitWords(std::string_view line) {
    Words words;
    while (true) {
        // When nothing but blanks is left the search gives npos, which min cuts down to the rest
        // of the line.
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t\r")));
        if (line.empty() || line.front() == '#') return words;

        const bool isQuoted = line.front() == '"' || line.front() == '\'';
        const std::size_t end = isQuoted ? line.find(line.front(), 1) : line.find_first_of(" \t\r");
        if (isQuoted && end == std::string_view::npos) throw DriveFailure("A quote is not closed");
        // `tap "a b"` gives the words tap and a b, without the quotes; a bare pair of quotes gives
        // an empty word.
        words.emplace_back(isQuoted ? line.substr(1, end - 1) : line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

} // namespace

bool Script::RunAndReport(Driver& driver) const {
    try {
        Run(driver);
        // Inside the try, so that a DriveFailure while finishing is reported like one from a
        // command.
        driver.Finish();
        return true;
    } catch (const DriveFailure& failure) {
        fmt::print(stderr, "FAILED {}\n{}", failure.what(), Diagnose(driver));
    }
    const std::string picture = Files::StemOf(m_path) + ".failed.png";
    driver.SaveScreenshot(picture);
    fmt::print(stderr, "The screen is in {}\n", picture);
    return false;
}

void Script::Run(Driver& driver) const {
    int lineNumber = 0;
    for (const std::string& line : Strings::Split(m_text, "\n")) {
        ++lineNumber;
        try {
            const Words words = SplitWords(line);
            if (words.size() == 2 && words[0] == "include") {
                const std::string path = Files::Join(Files::FolderOf(m_path), words[1]);
                Script(path, Files::Read(path)).Run(driver);
            } else if (!words.empty()) {
                Command::Run(driver, words);
            }
        } catch (const std::exception& error) {
            // A failure in an included script passes through here again for the including line, so
            // the message names both places.
            throw DriveFailure("{0}:{1}: {2}\n  {3}", m_path, lineNumber, Strings::Trim(line), error.what());
        }
    }
}
