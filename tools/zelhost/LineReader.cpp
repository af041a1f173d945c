#include "LineReader.h"

#include "TextWrap.h"

#include <histedit.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace zelhost {

namespace {

constexpr int kHistorySize = 1000;

std::string CommonPrefix(const std::vector<std::string>& words) {
    assert(!words.empty());
    std::string common = words.front();
    for (const std::string& word : words)
        common.erase(std::mismatch(common.begin(), common.end(), word.begin(), word.end()).first,
                     common.end());
    return common;
}

} // namespace

LineReader::LineReader(const std::string& historyPath) : fromTerminal_(isatty(STDIN_FILENO)) {
    if (!fromTerminal_ || !isatty(STDOUT_FILENO)) return;
    historyPath_ = historyPath;
    editLine_ = el_init("zelhost", stdin, stdout, stderr);
    history_ = history_init();
    HistEvent event;
    history(history_, &event, H_SETSIZE, kHistorySize);
    history(history_, &event, H_SETUNIQUE, 1);
    if (!historyPath_.empty()) history(history_, &event, H_LOAD, historyPath_.c_str());
    el_set(editLine_, EL_CLIENTDATA, this);
    el_set(editLine_, EL_EDITOR, "emacs");
    el_set(editLine_, EL_PROMPT, &LineReader::Prompt);
    el_set(editLine_, EL_HIST, history, history_);
    // Ctrl-C reaches the editor as a key while a line is edited, so that it clears the line instead of
    // ending the program.
    el_set(editLine_, EL_SETTY, "-d", "-isig", nullptr);
    // The wide form keeps the editor from copying the names, copies it never frees.
    el_wset(editLine_, EL_ADDFN, L"zelhost-interrupt", L"clear the line", &LineReader::OnInterrupt);
    el_set(editLine_, EL_BIND, "^C", "zelhost-interrupt", nullptr);
    el_wset(editLine_, EL_ADDFN, L"zelhost-complete", L"complete the word", &LineReader::OnComplete);
    el_set(editLine_, EL_BIND, "^I", "zelhost-complete", nullptr);
}

LineReader::~LineReader() {
    if (editLine_) el_end(editLine_);
    if (history_) history_end(history_);
}

std::string LineReader::DefaultHistoryPath() {
    // A relative XDG_STATE_HOME is to be ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (state && state[0] == '/')
        folder = state;
    else if (home && *home)
        folder = std::string(home) + "/.local/state";
    else
        return {};
    return folder + "/zelhost/history";
}

bool LineReader::Read(const std::string& prompt, std::string& line, bool remember) {
    if (!editLine_) {
        std::cout << prompt << std::flush;
        if (!std::getline(std::cin, line)) {
            std::cout << "\n";
            // A terminal's end of input is a key, after which it may give more.
            if (fromTerminal_) std::cin.clear();
            return false;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!fromTerminal_) std::cout << line << "\n";
        return true;
    }
    std::cout.flush();
    prompt_ = prompt;
    int count = 0;
    const char* read = el_gets(editLine_, &count);
    if (!read || count <= 0) {
        std::cout << "\n";
        return false;
    }
    line.assign(read, count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (remember && line.find_first_not_of(" \t") != std::string::npos) {
        HistEvent event;
        history(history_, &event, H_ENTER, line.c_str());
        SaveHistory();
    }
    return true;
}

void LineReader::SaveHistory() {
    if (historyPath_.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(historyPath_).parent_path(), ignored);
    HistEvent event;
    if (history(history_, &event, H_SAVE, historyPath_.c_str()) < 0) {
        std::cerr << "zelhost: cannot keep the history in " << historyPath_ << "\n";
        historyPath_.clear(); // said once
    }
}

const char* LineReader::Prompt(editline* editLine) {
    LineReader* self = nullptr;
    el_get(editLine, EL_CLIENTDATA, &self);
    return self->prompt_.c_str();
}

unsigned char LineReader::OnInterrupt(editline* editLine, int) {
    const LineInfo* info = el_line(editLine);
    el_cursor(editLine, static_cast<int>(info->lastchar - info->cursor));
    el_deletestr(editLine, static_cast<int>(info->lastchar - info->buffer));
    std::fputs("^C\n", stdout);
    return CC_REDISPLAY;
}

unsigned char LineReader::OnComplete(editline* editLine, int) {
    LineReader* self = nullptr;
    el_get(editLine, EL_CLIENTDATA, &self);
    try {
        return self->Complete(editLine);
    } catch (...) {
        return CC_ERROR;
    }
}

unsigned char LineReader::Complete(editline* editLine) {
    if (!completer_) return CC_REFRESH_BEEP;
    const LineInfo* info = el_line(editLine);
    const std::string before(info->buffer, info->cursor);
    std::vector<std::string> words;
    std::istringstream split(before);
    for (std::string word; split >> word;)
        words.push_back(word);
    std::string partial;
    // The stream splits at every kind of white space, so a line ending in any of them has no partial word.
    if (!before.empty() && !std::isspace(static_cast<unsigned char>(before.back()))) {
        assert(!words.empty());
        partial = words.back();
        words.pop_back();
    }
    std::vector<std::string> matches;
    for (const std::string& candidate : completer_(words))
        if (candidate.compare(0, partial.size(), partial) == 0) matches.push_back(candidate);
    std::sort(matches.begin(), matches.end());
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    if (matches.empty()) return CC_REFRESH_BEEP;
    const std::string common = CommonPrefix(matches);
    const std::string completion = common.substr(partial.size()) + (matches.size() == 1 ? " " : "");
    if (!completion.empty()) {
        el_insertstr(editLine, completion.c_str());
        return CC_REFRESH;
    }
    // Several ways on: show them under the line, which is drawn again below.
    std::string all;
    for (const std::string& match : matches)
        all += match + " ";
    std::fputs("\n", stdout);
    for (const std::string& shown : WrapWords(all, 78))
        std::fputs((shown + "\n").c_str(), stdout);
    return CC_REDISPLAY;
}

} // namespace zelhost
