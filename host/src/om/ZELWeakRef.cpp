/*
 * Implements weak references through a counted record that outlives the object for as long as a
 * reference holds it.
 */
#include "ZELWeakRef.h"

#include "WeakBlock.h"
#include "ZELMetaClass.h"

ZELWeakRef::ZELWeakRef(const ZELWeakRef& other) : block_(other.block_) {
    if (block_) ++block_->holders;
}

ZELWeakRef& ZELWeakRef::operator=(const ZELWeakRef& other) {
    // Counts the new holder before dropping the old one; in a self-assignment, Drop could
    // otherwise delete the record about to be kept.
    if (other.block_) ++other.block_->holders;
    Drop();
    block_ = other.block_;
    return *this;
}

ZELWeakRef::~ZELWeakRef() {
    Drop();
}

void ZELWeakRef::Drop() {
    if (block_ && --block_->holders == 0) delete block_;
    block_ = nullptr;
}

bool ZELWeakRef::Take(ZELBaseUnknown* object) {
    // Comes first, so a refused object leaves the reference empty.
    Drop();
    if (!object) return false;
    // A tied object or an extension answers for another object, whose life is not its own.
    const ZELMetaClass::Kind kind = object->GetMetaObject()->GetKind();
    if (kind == ZELMetaClass::Kind::Tie || kind == ZELMetaClass::Kind::Extension) return false;
    // Starts at 1 for the object itself; this reference then makes it 2.
    if (!object->weak_) object->weak_ = new ZELBaseUnknown::WeakBlock{object, 1};
    block_ = object->weak_;
    ++block_->holders;
    return true;
}

// The caller receives a counted reference and must Release it.
ZELBaseUnknown* ZELWeakRef::Resolve() const {
    if (!block_ || !block_->object) return nullptr;
    block_->object->AddRef();
    return block_->object;
}

bool ZELWeakRef::IsEmpty() const {
    return !block_ || !block_->object;
}
