#pragma once
// What the library's three editor factories share. Each is a class of its own, exported whole, that holds
// nothing beyond its ZELEditorFactory base: Support compares a name with its editor's class name, Create
// makes an editor and answers it through the interface named.
#include "ZELEditorFactory.h"
#include "ZELMetaClass.h"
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

// The class Factory, with every member the host calls or copies.
#define ZEL_DECLARE_HXN_EDITOR_FACTORY(Factory)                                                              \
    class Factory : public ZELEditorFactory {                                                                \
        ZEL_DECLARE_METAOBJECT()                                                                             \
        /* A new factory; the host makes one on the first use of the factory's interface. */                 \
        static ZELBaseUnknown* CreateItself();                                                               \
                                                                                                             \
        Factory();                                                                                           \
        Factory(const Factory& other);                                                                       \
        Factory& operator=(const Factory& other);                                                            \
        ~Factory() override;                                                                                 \
                                                                                                             \
        unsigned char Support(const ZELUnicodeString& editorName) const override;                            \
        ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const override;                        \
    };

// The members of Factory, which makes Editor and extends the host components listed after it.
#define ZEL_IMPLEMENT_HXN_EDITOR_FACTORY(Factory, Editor, ...)                                               \
    ZEL_IMPLEMENT_EXTENSION(Factory, ZELEditorFactory, "ZELImmHXNBaseUI", __VA_ARGS__)                       \
    ZELBaseUnknown* Factory::CreateItself() {                                                                \
        return new Factory;                                                                                  \
    }                                                                                                        \
    Factory::Factory() = default;                                                                            \
    Factory::Factory(const Factory& other) = default;                                                        \
    Factory& Factory::operator=(const Factory& other) = default;                                             \
    Factory::~Factory() = default;                                                                           \
    unsigned char Factory::Support(const ZELUnicodeString& editorName) const {                               \
        return SupportsEditor<Editor>(editorName);                                                           \
    }                                                                                                        \
    ZELBaseUnknown* Factory::Create(const ZELUnicodeString& interfaceName) const {                           \
        return CreateEditor<Editor>(interfaceName);                                                          \
    }
