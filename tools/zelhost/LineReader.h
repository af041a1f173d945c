#pragma once
// The interactive dialog's input: line editing on a terminal (LineEditor.h, a module loaded only then),
// plain lines from anything else (a pipe or a file), so that a person and a script drive it alike.
#include "LineEditor.h"

#include <memory>
#include <string>

namespace zelhost {

class LineReader {
public:
    using Completer = LineEditor::Completer;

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
    void SetCompleter(Completer completer);

    // $XDG_STATE_HOME/zelhost/history, else ~/.local/state/zelhost/history; empty without either.
    static std::string DefaultHistoryPath();

private:
    bool fromTerminal_;
    // Made by the line-editing module, loaded when both input and output are terminals; without it, plain
    // lines.
    std::unique_ptr<LineEditor> editor_;
};

} // namespace zelhost
