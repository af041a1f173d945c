#pragma once
// Line editing on a terminal (history kept from one run to the next, Tab completion, Ctrl-C clearing the
// line), built as a module of its own that LineReader loads only when the dialog reads from a terminal, so
// that no other command loads the editing library.
#include <functional>
#include <string>
#include <vector>

namespace zelhost {

class LineEditor {
public:
    // What may follow the words before the cursor; those that begin with the word being typed complete it.
    using Completer = std::function<std::vector<std::string>(const std::vector<std::string>& before)>;

    virtual ~LineEditor() = default;
    // The next line, without its end; false at the end of the input (Ctrl-D). A remembered line joins the
    // history.
    virtual bool Read(const std::string& prompt, std::string& line, bool remember) = 0;
    virtual void SetCompleter(Completer completer) = 0;
};

// The module's entry, by this name: a new editor on the terminal of the standard input and output, keeping
// its history in historyPath (folders made on first save; empty keeps none).
using CreateLineEditorFn = LineEditor* (*)(const char* historyPath);
constexpr const char* kCreateLineEditor = "zelhost_CreateLineEditor";

} // namespace zelhost
