#pragma once
// SQLite's file access for store paths as long as the system takes (PATH_MAX). SQLite's own for this
// system takes paths of 512 bytes at most, and copies the name of a store's log or journal into a buffer of
// that size when it creates one; this one takes every path the system takes, and hands SQLite's own a
// short name for such a log or journal: its folder, held open, reached through /proc/self/fd.
namespace standin::settings {

// The name of the access to open store files with, made known to SQLite on first use; null (SQLite's own)
// where SQLite has no access for this system to build on.
const char* LongPathVfs();

} // namespace standin::settings
