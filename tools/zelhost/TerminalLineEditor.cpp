// The line-editing module: the terminal's lines through libedit.
#include "LineEditor.h"
#include "TextWrap.h"

#include <histedit.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace zelhost {

namespace {

// The most lines that the history keeps; libedit drops the oldest ones beyond it.
constexpr int kHistorySize = 1000;

// Starts from the first word and cuts it back at the first difference with each of the others, so
// "select" and "settings" leave "se". The list must not be empty; Complete returns before this
// call when nothing matches.
std::string CommonPrefix(const std::vector<std::string>& words) {
    std::string common = words.front();
    for (const std::string& word : words)
        common.erase(std::mismatch(common.begin(), common.end(), word.begin(), word.end()).first,
                     common.end());
    return common;
}

// Owns both libedit handles. Copying is ruled out because two objects would end the same handles,
// and because libedit keeps this object's address for its callbacks.
class TerminalLineEditor : public LineEditor {
public:
    explicit TerminalLineEditor(const std::string& historyPath);
    ~TerminalLineEditor() override;
    TerminalLineEditor(const TerminalLineEditor&) = delete;
    TerminalLineEditor& operator=(const TerminalLineEditor&) = delete;

    bool Read(const std::string& prompt, std::string& line, bool remember) override;
    void SetCompleter(Completer completer) override { completer_ = std::move(completer); }

private:
    static const char* Prompt(editline* editLine);
    static unsigned char OnInterrupt(editline* editLine, int key);
    static unsigned char OnComplete(editline* editLine, int key);
    unsigned char Complete(editline* editLine);
    void SaveHistory();

    editline* editLine_;
    History* history_;
    // Empty when no history file is kept, be it from the start or after a failed save.
    std::string historyPath_;
    // A member because Prompt hands libedit a pointer into it while el_gets is running.
    std::string prompt_;
    Completer completer_;
};

TerminalLineEditor::TerminalLineEditor(const std::string& historyPath)
    : editLine_(el_init("zelhost", stdin, stdout, stderr)), history_(history_init()),
      historyPath_(historyPath) {
    HistEvent event;
    history(history_, &event, H_SETSIZE, kHistorySize);
    history(history_, &event, H_SETUNIQUE, 1);
    // The result is not looked at: without a readable file the history just starts empty.
    if (!historyPath_.empty()) history(history_, &event, H_LOAD, historyPath_.c_str());
    // The static callbacks get back to this object through this pointer.
    el_set(editLine_, EL_CLIENTDATA, this);
    // Choosing the key map resets the bindings, so the ones below have to come after it.
    el_set(editLine_, EL_EDITOR, "emacs");
    el_set(editLine_, EL_PROMPT, &TerminalLineEditor::Prompt);
    el_set(editLine_, EL_HIST, history, history_);
    // Ctrl-C reaches the editor as a key while a line is edited, so that it clears the line instead of
    // ending the program.
    el_set(editLine_, EL_SETTY, "-d", "-isig", nullptr);
    // The wide form keeps the editor from copying the names, copies it never frees.
    el_wset(editLine_, EL_ADDFN, L"zelhost-interrupt", L"clear the line", &TerminalLineEditor::OnInterrupt);
    // Binding works by name, so the function must have been added under that name first.
    el_set(editLine_, EL_BIND, "^C", "zelhost-interrupt", nullptr);
    el_wset(editLine_, EL_ADDFN, L"zelhost-complete", L"complete the word", &TerminalLineEditor::OnComplete);
    el_set(editLine_, EL_BIND, "^I", "zelhost-complete", nullptr);
}

TerminalLineEditor::~TerminalLineEditor() {
    // The editor refers to the history, so it ends first.
    el_end(editLine_);
    history_end(history_);
}

// Answers false at the end of the input or on a read error, and then leaves line as it was.
// Otherwise line holds the text without its line end.
bool TerminalLineEditor::Read(const std::string& prompt, std::string& line, bool remember) {
    // libedit writes the prompt itself, so output still waiting in cout could otherwise appear
    // after it.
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

void TerminalLineEditor::SaveHistory() {
    if (historyPath_.empty()) return;
    std::error_code ignored;
    // A failure here needs no message of its own, since the save below then fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(historyPath_).parent_path(), ignored);
    HistEvent event;
    if (history(history_, &event, H_SAVE, historyPath_.c_str()) < 0) {
        std::cerr << "zelhost: cannot keep the history in " << historyPath_ << "\n";
        historyPath_.clear(); // said once
    }
}

const char* TerminalLineEditor::Prompt(editline* editLine) {
    TerminalLineEditor* self = nullptr;
    el_get(editLine, EL_CLIENTDATA, &self);
    return self->prompt_.c_str();
}

unsigned char TerminalLineEditor::OnInterrupt(editline* editLine, int) {
    const LineInfo* info = el_line(editLine);
    // el_deletestr deletes backwards from the cursor, so the cursor goes to the end first. With
    // "show --grid" and the cursor after "show", it moves 7 to the right and then deletes all 11
    // characters.
    el_cursor(editLine, static_cast<int>(info->lastchar - info->cursor));
    el_deletestr(editLine, static_cast<int>(info->lastchar - info->buffer));
    std::fputs("^C\n", stdout);
    return CC_REDISPLAY;
}

unsigned char TerminalLineEditor::OnComplete(editline* editLine, int) {
    TerminalLineEditor* self = nullptr;
    el_get(editLine, EL_CLIENTDATA, &self);
    // An exception must not travel through libedit's C code, so a failing completer only makes the
    // key an error.
    try {
        return self->Complete(editLine);
    } catch (...) {
        return CC_ERROR;
    }
}

// Splits the text before the cursor into finished words, which the completer gets, and the partial
// word that its candidates must begin with. For "press 3 a" the words are "press" and "3"; if only
// "apply" matches "a", "pply" and a blank are inserted.
unsigned char TerminalLineEditor::Complete(editline* editLine) {
    if (!completer_) return CC_REFRESH_BEEP;
    const LineInfo* info = el_line(editLine);
    const std::string before(info->buffer, info->cursor);
    std::vector<std::string> words;
    std::istringstream split(before);
    for (std::string word; split >> word;)
        words.push_back(word);
    std::string partial;
    // After a blank or on an empty line, partial stays empty and every candidate matches.
    if (!before.empty() && before.back() != ' ' && before.back() != '\t') {
        partial = words.back();
        words.pop_back();
    }
    std::vector<std::string> matches;
    for (const std::string& candidate : completer_(words))
        if (candidate.compare(0, partial.size(), partial) == 0) matches.push_back(candidate);
    // Sorting brings equal names together for unique. A name offered twice would otherwise count
    // as two matches and lose the blank that ends a sole match.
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

} // namespace

} // namespace zelhost

// C linkage keeps the symbol's name plain, so it can be looked up by that name. The caller owns
// the new object. historyPath must not be null, as it becomes a std::string; an empty one means no
// history file.
extern "C" __attribute__((visibility("default"))) zelhost::LineEditor*
zelhost_CreateLineEditor(const char* historyPath) {
    return new zelhost::TerminalLineEditor(historyPath);
}
