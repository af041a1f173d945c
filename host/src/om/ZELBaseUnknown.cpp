#include "ZELBaseUnknown.h"

#include "ObjectModelerState.h"
#include "WeakBlock.h"
#include "ZELMetaClass.h"
#include "ZELOMDictionary.h"
#include "ZELOMExtensions.h"

#include <atomic>

namespace {

std::atomic<int> liveObjects{0};

// The root of every interface.
constexpr ZELIID IID_ZELBaseUnknown{
    0xA25AA0DA, 0x80E9, 0x49C1, {0xBA, 0x5A, 0x02, 0xC1, 0xED, 0x7B, 0x6E, 0xCA}};

} // namespace

int LiveObjectCount() {
    return liveObjects.load();
}

ZELBaseUnknown::ZELBaseUnknown() {
    ++liveObjects;
}

ZELBaseUnknown::ZELBaseUnknown(const ZELBaseUnknown&) {
    ++liveObjects;
}

ZELBaseUnknown& ZELBaseUnknown::operator=(const ZELBaseUnknown&) {
    return *this;
}

ZELBaseUnknown::~ZELBaseUnknown() {
    ForgetWeakReferences();
    delete extensions_;
    --liveObjects;
}

ZELMetaClass* ZELBaseUnknown::MetaObject() {
    static ZELMetaClass* meta = nullptr;
    const ZELOMGuard guard;
    if (!meta) meta = ZELMetaClass::NewInterface("ZELBaseUnknown", nullptr, "ZELHost", IID_ZELBaseUnknown);
    return meta;
}

const char* ZELBaseUnknown::ClassName() {
    return "ZELBaseUnknown";
}
const char* ZELBaseUnknown::ClassId() {
    return MetaObject()->GetClassId();
}
ZELMetaClass* ZELBaseUnknown::GetMetaObject() const {
    return MetaObject();
}
const char* ZELBaseUnknown::IsA() const {
    return ClassName();
}
int ZELBaseUnknown::IsAKindOf(const char* name) const {
    return GetMetaObject()->IsAKindOf(name);
}

unsigned long ZELBaseUnknown::AddRef() {
    return ++refCount_;
}

unsigned long ZELBaseUnknown::Release() {
    const unsigned long remaining = --refCount_;
    if (remaining == 0) {
        // Before the destructors run: a weak reference resolved meanwhile must not revive the object.
        ForgetWeakReferences();
        delete this;
    }
    return remaining;
}

void ZELBaseUnknown::ForgetWeakReferences() {
    if (!weak_) return;
    weak_->object = nullptr;
    if (--weak_->holders == 0) delete weak_;
    weak_ = nullptr;
}

ZELBaseUnknown* ZELBaseUnknown::QueryItself(const char* interfaceName) {
    if (!interfaceName) return nullptr;
    for (const ZELMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase())
        if (meta->GetKind() == ZELMetaClass::Kind::Interface &&
            std::string_view(meta->GetName()) == interfaceName) {
            AddRef();
            return this;
        }
    return nullptr;
}

ZELBaseUnknown* ZELBaseUnknown::QueryInterface(const char* interfaceName) {
    if (!interfaceName) return nullptr;
    if (ZELBaseUnknown* self = QueryItself(interfaceName)) return self;
    const ZELOMDictionary& dictionary = ZELOMDictionary::Get();
    // A tied object for the class or one of its bases.
    for (const ZELMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase())
        if (ZELFillDictionary::TieCreator creator = dictionary.FindTieCreator(meta->GetName(), interfaceName))
            if (ZELBaseUnknown* tie = creator(this)) return tie;
    // An extension of the class or of one of its bases, which answers for the component.
    for (const ZELMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase())
        for (const ZELMetaClass* extension : dictionary.ExtensionsOf(meta->GetName())) {
            if (!dictionary.Implements(extension, interfaceName)) continue;
            if (!extensions_) extensions_ = new ZELOMExtensions;
            if (ZELBaseUnknown* object = extensions_->Get(extension))
                if (ZELBaseUnknown* answer = object->QueryInterface(interfaceName)) return answer;
        }
    return nullptr;
}
