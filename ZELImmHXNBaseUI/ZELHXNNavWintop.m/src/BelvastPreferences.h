#pragma once
// The library's script preference functions: nine globals of the host's script kernel that the script-driven
// preference pages call when the user changes an open or editability preference.
namespace ES {
class NamespaceProvider;
class World;
} // namespace ES

// The kernel's entry (the descriptor's initialise): keeps world, in which every function creates its
// result, and declares the nine functions. A null world declares nothing. Always true.
bool InitBelvastPreferences(ES::World* world);

// Declares the nine functions, in order, in a new namespace of provider and commits it; the commit's answer.
bool RegisterBelvastPreferences(ES::NamespaceProvider* provider);
