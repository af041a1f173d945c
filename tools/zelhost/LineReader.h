#pragma once
// The interactive dialog's input: line editing on a terminal (history kept from one run to the next, Tab
// completion, Ctrl-C clearing the line), plain lines from anything else (a pipe or a file), so that a
// person and a script drive it alike.
#include <functional>
#include <string>
#include <vector>

struct editline;
struct history;

namespace zelhost {

class LineReader {
public:
    // What may follow the words before the cursor; those that begin with the word being typed complete it.
    using Completer = std::function<std::vector<std::string>(const std::vector<std::string>& before)>;

    // historyPath: where the history is kept on a terminal (folders made on first save); empty keeps none.
    explicit LineReader(const std::string& historyPath);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, without its end; false at the end of the input (Ctrl-D on a terminal, after which
    // reading may go on). A remembered line joins the history. Off a terminal, the prompt and the line are
    // echoed so that a transcript reads as a session.
    bool Read(const std::string& prompt, std::string& line, bool remember = true);
    // Whether the lines come from a terminal: a person types them.
    bool FromTerminal() const { return fromTerminal_; }
    void SetCompleter(Completer completer) { completer_ = std::move(completer); }

    // $XDG_STATE_HOME/zelhost/history, else ~/.local/state/zelhost/history; empty without either.
    static std::string DefaultHistoryPath();

private:
    static const char* Prompt(editline* editLine);
    static unsigned char OnInterrupt(editline* editLine, int key);
    static unsigned char OnComplete(editline* editLine, int key);
    unsigned char Complete(editline* editLine);
    void SaveHistory();

    bool fromTerminal_;
    editline* editLine_ = nullptr; // only when both input and output are terminals
    history* history_ = nullptr;
    std::string historyPath_;
    std::string prompt_;
    Completer completer_;
};

} // namespace zelhost
