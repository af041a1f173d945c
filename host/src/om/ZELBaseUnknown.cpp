#include "ZELBaseUnknown.h"

#include "Dictionary.h"
#include "Extensions.h"
#include "ObjectModelerState.h"
#include "WeakBlock.h"
#include "ZELMetaClass.h"

#include <atomic>
#include <cassert>

namespace {

std::atomic<int> liveObjects{0};

// The root of every interface.
constexpr ZELIID IID_ZELBaseUnknown{
    0xA25AA0DA, 0x80E9, 0x49C1, {0xBA, 0x5A, 0x02, 0xC1, 0xED, 0x7B, 0x6E, 0xCA}};

} // namespace

int standin::om::LiveObjectCount() {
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
    const int live = --liveObjects;
    assert(live >= 0);
    (void)live;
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
    assert(refCount_ > 0); // a destroyed object
    return ++refCount_;
}

unsigned long ZELBaseUnknown::Release() {
    // One Release too many would wrap the count round and never destroy the object, or destroy it twice.
    assert(refCount_ > 0);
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
    const standin::om::Dictionary& dictionary = standin::om::TheDictionary();
    // A tied object for the class or one of its bases.
    for (const ZELMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase())
        if (ZELFillDictionary::TieCreator creator = dictionary.FindTieCreator(meta->GetName(), interfaceName))
            if (ZELBaseUnknown* tie = creator(this)) return tie;
    // An extension of the class or of one of its bases, which answers for the component.
    for (const ZELMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase())
        for (const ZELMetaClass* extension : dictionary.ExtensionsOf(meta->GetName())) {
            if (!dictionary.Implements(extension, interfaceName)) continue;
            if (!extensions_) extensions_ = new Extensions;
            if (ZELBaseUnknown* object = extensions_->Get(extension))
                if (ZELBaseUnknown* answer = object->QueryInterface(interfaceName)) return answer;
        }
    return nullptr;
}
