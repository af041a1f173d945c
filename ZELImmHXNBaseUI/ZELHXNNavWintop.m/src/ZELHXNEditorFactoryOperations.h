#pragma once
// What the library's editor factories share: Support compares a name with the editor's class name,
// Create makes an editor and answers it through the interface named.
#include "ZELBaseUnknown.h"
#include "ZELString.h"
#include "ZELUnicodeString.h"

// 1 when editorName is exactly the class name of Editor: no trimming, no case folding.
template <class Editor> unsigned char SupportsEditor(const ZELUnicodeString& editorName) {
    return ZELUnicodeString(Editor::ClassName()) == editorName ? 1 : 0;
}

// The new editor seen through interfaceName, or null; in both cases the creation reference is released,
// so an editor that answers no such interface is destroyed at once.
template <class Editor> ZELBaseUnknown* CreateEditor(const ZELUnicodeString& interfaceName) {
    Editor* const editor = new Editor;
    const ZELString narrowName = ZELString::FromUnicode(interfaceName);
    ZELBaseUnknown* const answer = editor->QueryInterface(narrowName.CastToCharPtr());
    editor->Release();
    return answer;
}
