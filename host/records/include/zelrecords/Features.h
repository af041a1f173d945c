#pragma once
// The record of the host's feature switches (ZELQuenbyLevel::NewTyping, ZELPLMNewUILevel::NewPLMNewUI) that
// the host and its bench share.

namespace zelrecords {

// Every field may be changed at any time; the switches answer what it holds when they are asked.
struct FeatureState {
    bool newTyping = false;
    bool newPLMNewUI = false;
};

} // namespace zelrecords
