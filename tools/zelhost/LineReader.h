#pragma once
// The interactive dialog's input: line editing with history on a terminal, plain lines from anything else
// (a pipe or a file), so that a person and a script drive it alike.
#include <string>

namespace zelhost {

class LineReader {
public:
    LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, without its end; false at the end of the input. A remembered line joins the history.
    // Off a terminal, the prompt and the line are echoed so that a transcript reads as a session.
    bool Read(const std::string& prompt, std::string& line, bool remember = true);
    bool Interactive() const { return interactive_; }

private:
    bool interactive_;
};

} // namespace zelhost
