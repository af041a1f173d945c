/* What the host's script kernel adds to the engine: operations that need the engine's own view of a value. */
#pragma once
#include <duktape.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* When object (a heap pointer of the engine) is an object that holds its element index as a plain value in
 * its array part, pushes that value and returns 1; otherwise pushes nothing and returns 0. It is the first
 * step of the engine's own property read, so a pushed value is what duk_get_prop_index gives. It meets no
 * getter, proxy trap or allocation, and so never throws; the caller makes sure of one free entry of the value
 * stack. */
duk_bool_t zelduk_get_plain_element(duk_context* ctx, void* object, duk_uarridx_t index);

/* When value (a heap pointer of the engine, or null) is a string, its bytes as duk_get_lstring gives them,
 * with their count in *length; otherwise null. Valid while the string lives. */
const char* zelduk_get_string(void* value, duk_size_t* length);

#if defined(__cplusplus)
}
#endif
